#pragma once

#include <span>
#include <vector>

#include "core/prelude.h"

namespace brisel {

/// The cubic curve that leaves `p0` with the tangent `v0` and reaches `p1` with the tangent `v1`.
struct HermiteCurve {
    /// Points at even steps of the parameter, without the two ends.
    static void divide(std::span<Vec3> aResult, const Vec3& p0, const Vec3& v0, const Vec3& p1, const Vec3& v1);
    static std::vector<Vec3> divide(const Vec3& p0, const Vec3& v0, const Vec3& p1, const Vec3& v1, int nDivide);
    /// The unit vector at a right angle to `v0`, on the side of `v1`.
    static Vec3 normal(const Vec3& v0, const Vec3& v1);
};

}  // namespace brisel
