/*
 * Keeps the attack chains by identifier: `initialize` hands the asset bundles to `loadTables`,
 * `load` adds the rows of one table, and `find` looks a chain up.
 */
#include "combat/combination_attack.h"

#include "combat/table_loading.h"

namespace brisel {

CCombinationAttackMgr::CCombinationAttackMgr() {
    if (Instance()) {
        // The earlier manager stays the instance.
        log::error("already exist combination attack manager");
    } else {
        becomeInstance();
    }
}

bool CCombinationAttackMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    return loadTables(*this, aAB);
}

bool CCombinationAttackMgr::load(std::span<const uint8_t> buffer) {
    t_CombinationAttackHeader file;
    const bool whole = file.read(buffer);
    storeRows(m_dicCA, file.m_aData, &t_CombinationAttack::m_mId);
    return whole;
}

const t_CombinationAttack* CCombinationAttackMgr::find(uint32_t id) const {
    return findRow(m_dicCA, id);
}

}  // namespace brisel
