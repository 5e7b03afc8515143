/*
 * Fills one table of skill rows and looks rows up in it: `initialize` has `loadTables` call `load`
 * back for each script of the first package, and a repeated identifier keeps the row loaded last.
 */
#include "combat/skill_mgr.h"

#include "combat/table_loading.h"

namespace brisel {

CSkillMgr::CSkillMgr() {
    if (Instance()) {
        log::error("already exist skill manager");
    } else {
        becomeInstance();
    }
}

bool CSkillMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    return loadTables(*this, aAB);
}

bool CSkillMgr::load(std::span<const uint8_t> buffer) {
    t_SkillSrcDataHeader file;
    const bool whole = file.read(buffer);
    storeRows(m_dicSSD, file.m_aData, &t_SkillSrcData::m_id);
    return whole;
}

const t_SkillSrcData* CSkillMgr::find(uint32_t id) const {
    return findRow(m_dicSSD, id);
}

}  // namespace brisel
