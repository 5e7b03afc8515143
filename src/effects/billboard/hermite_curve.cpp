/*
 * Samples a cubic Hermite curve, either into the caller's buffer or into a new vector, and finds a
 * normal to a tangent.
 */
#include "effects/billboard/hermite_curve.h"

#include <algorithm>

namespace brisel {

void HermiteCurve::divide(std::span<Vec3> aResult, const Vec3& p0, const Vec3& v0, const Vec3& p1, const Vec3& v1) {
    for (size_t i = 0; i < aResult.size(); ++i) {
        // Four points fall at 0.2, 0.4, 0.6 and 0.8, so neither end is repeated.
        const float t = static_cast<float>(i + 1) / static_cast<float>(aResult.size() + 1);
        const float t2 = t * t;
        const float t3 = t2 * t;
        aResult[i] = (2.0f * t3 - 3.0f * t2 + 1.0f) * p0 + (t3 - 2.0f * t2 + t) * v0 + (3.0f * t2 - 2.0f * t3) * p1 +
                     (t3 - t2) * v1;
    }
}

std::vector<Vec3> HermiteCurve::divide(const Vec3& p0, const Vec3& v0, const Vec3& p1, const Vec3& v1, int nDivide) {
    std::vector<Vec3> points(static_cast<size_t>(std::max(nDivide, 0)));
    divide(points, p0, v0, p1, v1);
    return points;
}

Vec3 HermiteCurve::normal(const Vec3& v0, const Vec3& v1) {
    // For v0 along x and v1 along y the inner product is z, and z cross x gives y. Parallel
    // vectors have a zero product and so name no side.
    return engine::normalized(cross(engine::normalized(cross(v0, v1)), v0));
}

}  // namespace brisel
