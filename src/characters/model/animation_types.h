#pragma once

#include <cstdint>

#include "core/records/enum_names.h"

namespace brisel {

/// The ordinary actions that a motion list translates into a model's own clips.
enum class e_Animation : int32_t {
    None = -1,
    Stand,
    Idle,
    Walk,
    Run,
    StepF,
    StepB,
    StepL,
    StepR,
    Damage,
    HardDamage,
    HoldGround,
    Down,
    DownLoop,
    GetUp,
    Drop,
    Dead,
    TurnL45,
    TurnL90,
    TurnL180,
    TurnR45,
    TurnR90,
    TurnR180,
    Fly,
    FlyL45,
    FlyL90,
    FlyL180,
    FlyR45,
    FlyR90,
    FlyR180,
    FlyDrop,
    DirectId,  ///< a clip asked for by its code
    Num,
};
BRISEL_ENUM_NAMES(e_Animation, None, Stand, Idle, Walk, Run, StepF, StepB, StepL, StepR, Damage, HardDamage, HoldGround,
                  Down, DownLoop, GetUp, Drop, Dead, TurnL45, TurnL90, TurnL180, TurnR45, TurnR90, TurnR180, Fly,
                  FlyL45, FlyL90, FlyL180, FlyR45, FlyR90, FlyR180, FlyDrop, DirectId);

enum class e_CharAnimLayer : int32_t { Normal, Damage, Dead, Turn, FlyTurn, DirectId, Num };

inline constexpr int ANIMATION_COUNT = static_cast<int>(e_Animation::Num);

/// As a cross-fade time: take the animation's own from the table.
inline constexpr float TABLE_CROSS_FADE = -1.0f;

}  // namespace brisel
