#pragma once

#include <cstdint>

#include "core/records/enum_names.h"

namespace brisel {

/// The kind of a character, or of another mover that touches map objects.
enum class e_ObjectType : int32_t { None = -1, Player, Npc, Event, Town, Hook, Bomb, Missile, Num };
BRISEL_ENUM_NAMES(e_ObjectType, None, Player, Npc, Event, Town, Hook, Bomb, Missile);

/// The side a character fights on. `Middle` is nobody's enemy.
enum class e_Relation : int32_t { SideA, SideB, SideC, SideD, Middle, Enemy, Num };

/// How a character moves; also an index into its speed table, where monsters keep their inertia in the drop entries.
enum class e_MoveType : int32_t {
    Stop,
    Walk,
    Run,
    Step,
    FlyStop,
    FlyMove,
    Turn45,
    Turn90,
    Turn180,
    Knockback,
    Hook,
    Jump,
    Drop,
    DropWater,
    DropLast,
    Num,

    DropTop = Drop,
    InertiaWalkAccel = Drop,
    InertiaRunAccel = DropWater,
    InertiaR = DropLast,
};
BRISEL_ENUM_NAMES(e_MoveType, Stop, Walk, Run, Step, FlyStop, FlyMove, Turn45, Turn90, Turn180, Knockback, Hook, Jump,
                  Drop, DropWater, DropLast, InertiaWalkAccel, InertiaRunAccel, InertiaR);

/// The reaction to a hit. The values sit in bits 8 to 10 of the damage flags.
enum class e_DamageKind : uint16_t {
    None = 0,
    Broken = 0x100,
    Hard = 0x200,
    Down = 0x300,
    Dead = 0x400,
    Block = 0x500,
    Parry = 0x600,
};

/// What holding a finger still has built up to: a guard with a shield, a charge with a two-handed sword.
enum class e_ChargeType : int8_t {
    None,
    ParryStart,
    Parry,
    Block,
    ChargeStart,
    ChargeAtkS,
    ChargeAtkM,
    ChargeAtkL,
    ChargeNone,
    Miss,
};

}  // namespace brisel
