#pragma once

#include <array>
#include <vector>

#include "characters/model/animation_types.h"
#include "core/records/record.h"

namespace brisel {

/// The clips of one family of models, and the effects of hitting one of them.
struct t_MotionList : Record<t_MotionList> {
    MulId m_mId;
    std::array<FiveCC, ANIMATION_COUNT> m_aMotionId{};  ///< by `e_Animation`; 0: the model has no clip for it
    std::vector<MulId> m_aHitEffect;                    ///< one is picked at random
    MulId m_mCriticalEffect;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_aMotionId", m_aMotionId);
        io.list("m_aHitEffect", m_aHitEffect, COUNT_8);
        io.value("m_mCriticalEffect", m_mCriticalEffect);
    }
};

/// One file of motion lists.
struct t_AnimationTable : Record<t_AnimationTable> {
    std::vector<t_MotionList> m_aMotionList;

    void fields(auto& io) { io.list("m_aMotionList", m_aMotionList, COUNT_16); }
};

/// The customary names of clips that a skill can ask for by code.
struct MotionId {
    static constexpr FiveCC Run{"run"};
    static constexpr FiveCC Stop{"stop"};
    static constexpr FiveCC Attack{"atk"};
    static constexpr FiveCC Damage{"damge"};
    static constexpr FiveCC Down{"down"};
    static constexpr FiveCC GetUp{"getup"};
};

}  // namespace brisel
