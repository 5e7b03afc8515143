#pragma once

#include "core/maths/angle.h"

namespace brisel {

/// Turns `angle` on by one frame and answers its sine.
inline float advancePulse(int& angle, float degreesPerSecond) {
    angle = Angle::Normalize(angle + Angle::Deg2Ang(deltaTime() * degreesPerSecond));
    return Angle::Sin(angle);
}

}  // namespace brisel
