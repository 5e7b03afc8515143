#pragma once

#include <cstdint>

namespace brisel {

/// The player's fixed numbers. Speeds are units per second, times are seconds.
struct PlayerDefault {
    static constexpr float Stop = 0.0f;
    static constexpr float Walk = 1.1f;
    static constexpr float Run = 6.0f;
    static constexpr float Step = 8.0f;
    static constexpr float Hook = 12.0f;
    static constexpr float DropSpeed = 9.0f;

    /// A dodge's length and the recovery after it, for each point of the statuses of these names.
    static constexpr float StepLength = 3.0f;
    static constexpr float StepRisingTime = 0.5f;
    static constexpr float StepMotionLength = 0.4f;

    static constexpr float HardDamageTime = 0.5f;
    static constexpr float FallOverTime = 0.6f;
    static constexpr float GetUpTime = 0.6f;
    static constexpr float DeadTime = 2.0f;
    static constexpr float ResurrectionTime = 3.0f;
    static constexpr float ParryTime = 0.2f;
    static constexpr float ChargeTime = 2.5f;

    static constexpr uint16_t LevelCap = 60;
    static constexpr uint16_t EquipCapacityBase = 20;
    static constexpr int8_t EquipSetMax = 9;
    static constexpr float ExpPow = 2.4f;
    static constexpr float ExpMag = 32.0f;
    static constexpr float ExpFix = 100.0f;
};

struct Recovery {
    /// Hit points per second.
    static constexpr float HPRecover = 0.0f;
};

}  // namespace brisel
