#pragma once

#include <optional>

#include "combat/magic/magic_effect_data.h"
#include "combat/magic/magic_effect_src.h"

namespace brisel {

/// An abnormal state of the table with its magic effect rolled. Running states are copies of it.
class CAbnormalStateSrcOne {
public:
    explicit CAbnormalStateSrcOne(const t_AbnormalState& tState);

    uint32_t id() const { return m_tState.m_mId; }
    /// Null for a state that changes no status.
    const CMagicEffectSrc* magiceffect() const { return m_cMES ? &*m_cMES : nullptr; }
    uint32_t effect() const { return m_tState.m_mEffect; }
    float length() const { return m_tState.m_length; }

private:
    t_AbnormalState m_tState;
    std::optional<CMagicEffectSrc> m_cMES;
};

}  // namespace brisel
