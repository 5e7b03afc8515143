#pragma once

#include <span>

#include "core/prelude.h"

namespace brisel {

struct CatmullRomSpline {
    /// Fills the array with evenly spaced points of the curve from `p1`, which is left out, to `p2`.
    static void divide(std::span<Vec3> posArray, const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
        const Vec3 a0 = 2.0f * p1;
        const Vec3 a1 = p2 - p0;
        const Vec3 a2 = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
        const Vec3 a3 = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
        for (size_t i = 0; i < posArray.size(); ++i) {
            const float t = static_cast<float>(i + 1) / static_cast<float>(posArray.size());
            posArray[i] = 0.5f * (a0 + (a1 + (a2 + a3 * t) * t) * t);
        }
    }
};

}  // namespace brisel
