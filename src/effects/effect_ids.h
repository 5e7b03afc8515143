#pragma once

#include <cstdint>

#include "core/records/mul_id.h"

namespace brisel {

/// The effects that the code plays by name.
struct c_Effect {
    static constexpr uint32_t FallWater = MulId::Id(9, 0, 20);
    static constexpr uint32_t Hit = MulId::Id(4, 2, 0);
    static constexpr uint32_t CriticalHit = MulId::Id(4, 2, 0);
    static constexpr uint32_t Block = MulId::Id(6, 4, 0);
    static constexpr uint32_t Parry = MulId::Id(6, 4, 10);
    static constexpr uint32_t ChargeS = MulId::Id(6, 4, 100);
    static constexpr uint32_t ChargeL = MulId::Id(6, 4, 110);
    static constexpr uint32_t HammerBreak = MulId::Id(5, 1, 30);
};

/// The bits of `m_flag` in the records of billboards, particles and model effects.
struct e_EffectFlag {
    static constexpr uint32_t Loop_Once = 0;
    static constexpr uint32_t Loop_Loop = 1;       ///< plays until released; only these give a handle
    static constexpr uint32_t Loop_Animation = 2;  ///< plays once, or until the emitter's animation changes
    static constexpr uint32_t Loop_Mask = 3;

    static constexpr uint32_t Bind = 0x10;          ///< follows the bone instead of staying where it started
    static constexpr uint32_t NotBindAngle = 0x20;  ///< particles leave in world directions
    static constexpr uint32_t Collision = 0x40;     ///< starts only while the bone's collider is off

    static constexpr uint32_t Normal = 0;
    static constexpr uint32_t Billboard = 0x100;
    static constexpr uint32_t YBillboard = 0x200;
    static constexpr uint32_t Trajectory = 0x300;      ///< a trail between two bones
    static constexpr uint32_t TrajectoryAxis = 0x400;  ///< a trail between a bone and a point on its axes
    static constexpr uint32_t Gather = 0x700;          ///< particles are pulled into the emitter
    static constexpr uint32_t CameraShake = 0x800;
    static constexpr uint32_t Type_Mask = 0xFF00;

    static constexpr uint32_t loopOf(uint32_t flag) { return flag & Loop_Mask; }
    static constexpr uint32_t typeOf(uint32_t flag) { return flag & Type_Mask; }
    static constexpr bool isLoop(uint32_t flag) { return loopOf(flag) == Loop_Loop; }
};

}  // namespace brisel
