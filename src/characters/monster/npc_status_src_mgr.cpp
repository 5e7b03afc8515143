/*
 * Reads the tables of monsters, town people and shapes into three maps by id, from which the
 * lookups answer; further files add to the same maps.
 */
#include "characters/monster/npc_status_src_mgr.h"

#include "combat/table_loading.h"
#include "core/save/own_data.h"

namespace brisel {

// A second manager logs an error and leaves the first in place as the instance.
CNpcStatusSrcMgr::CNpcStatusSrcMgr() {
    if (Instance()) {
        log::error("already exist char shape data manager");
    } else {
        becomeInstance();
    }
}

bool CNpcStatusSrcMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    return loadTables(*this, aAB);
}

bool CNpcStatusSrcMgr::load(std::span<const uint8_t> buffer) {
    t_NpcSrcDataHeader file;
    // The outcome is held back until the rows have been stored, so a damaged file still
    // contributes what could be read.
    const bool whole = file.read(buffer);
    storeRows(m_dicNSDO, file.m_aData, &t_NpcSrcDataOne::m_mId);
    storeRows(m_dicTown, file.m_aTown, &t_NpcTown::m_mId);
    storeRows(m_dicShape, file.m_aShape, &t_NpcShape::m_mId);
    return whole;
}

const t_NpcSrcDataOne* CNpcStatusSrcMgr::find(uint32_t id) const {
    return findRow(m_dicNSDO, id);
}

const t_NpcShape* CNpcStatusSrcMgr::findShape(uint32_t id) const {
    return findRow(m_dicShape, id);
}

const t_NpcTown* CNpcStatusSrcMgr::findTown(uint32_t id) const {
    return findRow(m_dicTown, id);
}

// The order of the talks is their priority. Null means no person, no save data or no talk that
// fits.
const t_NpcTalk* CNpcStatusSrcMgr::getTalk(const t_NpcTown* tTown) {
    const COwnData* own = COwnData::Instance();
    if (!tTown || !own) return nullptr;
    for (const t_NpcTalk& talk : tTown->m_aTalk) {
        if (own->checkFlags(talk.m_idxFlags)) return &talk;
    }
    return nullptr;
}

}  // namespace brisel
