/*
 * Builds an abnormal state from its record and rolls the linked magic effect at the record's fixed
 * rate.
 */
#include "combat/magic/abnormal_state_src.h"

#include "combat/magic/magic_effect_src_mgr.h"

namespace brisel {

CAbnormalStateSrcOne::CAbnormalStateSrcOne(const t_AbnormalState& tState) : m_tState(tState) {
    // An id of 0 means no magic effect, which is no error.
    if (tState.m_mMagicEffect == 0) return;
    const CMagicEffectSrcMgr* table = CMagicEffectSrcMgr::Instance();
    if (const t_MagicEffectSrc* source = table ? table->find(tState.m_mMagicEffect) : nullptr) {
        m_cMES.emplace(*source, tState.m_rate);
    } else {
        log::error("can't find magic effect:{}", tState.m_mMagicEffect);
    }
}

}  // namespace brisel
