/*
 * Implements the engine's angle, vector, rotation and bounds helpers on top of glm. Angles are in
 * degrees at this interface and in radians inside. Input without a direction, such as a zero
 * vector, gets a defined answer instead of NaN: a zero vector, an angle of 0 or no rotation. Many
 * functions build on `normalized` and its zero result, so that result must stay exactly zero.
 */
#include "engine/maths/maths.h"

#include <algorithm>

#include "engine/maths/shapes.h"

namespace engine {
namespace {

constexpr float SHORTEST_LENGTH = 1e-5f;

template <class Vector>
Vector unitOrZero(const Vector& v) {
    const float size = std::sqrt(lengthSquared(v));
    return size >= SHORTEST_LENGTH ? v / size : Vector();
}

template <class Vector>
float degreesBetween(const Vector& a, const Vector& b) {
    const float sizes = std::sqrt(lengthSquared(a) * lengthSquared(b));
    if (sizes < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where `acos` gives NaN.
    return std::acos(std::clamp(dot(a, b) / sizes, -1.0f, 1.0f)) * RAD_TO_DEG;
}

Vec3 anyPerpendicular(const Vec3& unit) {
    // The cross product vanishes for parallel vectors, so a direction close to vertical is crossed
    // with the right axis instead.
    return normalized(cross(unit, std::abs(unit.y) < 0.9f ? VEC3_UP : VEC3_RIGHT));
}

/// A rounding error just below 0 must read as 0, not as 360.
float positiveDegrees(float radians) {
    const float degrees = radians * RAD_TO_DEG;
    return degrees < -1e-4f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

}  // namespace

float repeat(float value, float period) {
    // -30 with a period of 360 gives -30 + 360 = 330. The clamp catches rounding at either end;
    // the period must be positive.
    return std::clamp(value - std::floor(value / period) * period, 0.0f, period);
}

float deltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 becomes -20, the shorter way.
    const float turn = repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float lerpAngle(float from, float to, float t) {
    // The result is not wrapped: from 350 to 10 it ends at 370.
    return from + deltaAngle(from, to) * clamp01(t);
}

Vec2 normalized(const Vec2& v) {
    return unitOrZero(v);
}

Vec3 normalized(const Vec3& v) {
    return unitOrZero(v);
}

bool nearlyEqual(const Vec2& a, const Vec2& b) {
    return lengthSquared(a - b) < SHORTEST_LENGTH * SHORTEST_LENGTH;
}

bool nearlyEqual(const Vec3& a, const Vec3& b) {
    return lengthSquared(a - b) < SHORTEST_LENGTH * SHORTEST_LENGTH;
}

float angleBetween(const Vec2& a, const Vec2& b) {
    return degreesBetween(a, b);
}

float angleBetween(const Vec3& a, const Vec3& b) {
    return degreesBetween(a, b);
}

Vec3 slerp(const Vec3& from, const Vec3& to, float t) {
    const Vec3 start = normalized(from);
    if (start == Vec3() || normalized(to) == Vec3()) return lerp(from, to, t);
    // Direction and length are blended apart: the unit start is turned part of the way, then
    // scaled.
    return slerp(Quat(), fromToRotation(from, to), t) * start * lerp(length(from), length(to), t);
}

Quat fromEuler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first: roll, then pitch, then yaw. `toEuler` relies on this order.
    return glm::angleAxis(yaw * DEG_TO_RAD, VEC3_UP) * glm::angleAxis(pitch * DEG_TO_RAD, VEC3_RIGHT) *
           glm::angleAxis(roll * DEG_TO_RAD, VEC3_FORWARD);
}

Vec3 toEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // A positive pitch looks down, so looking 30 degrees up reads as 330.
    const float pitch = positiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-4f) return {pitch, positiveDegrees(std::atan2(-right.z, right.x)), 0.0f};
    return {pitch, positiveDegrees(std::atan2(forward.x, forward.z)), positiveDegrees(std::atan2(right.y, up.y))};
}

Quat fromAngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    const float cosine = dot(a, b);
    // For opposite directions the cross product gives no usable axis, so any perpendicular one
    // serves for the half turn.
    if (cosine < -0.999999f) return fromAngleAxis(180.0f, anyPerpendicular(a));
    // Normalizing halves the angle: for a right angle, w = 1 and an axis of length 1 become 0.707
    // each, the cosine and sine of 45 degrees. A zero input leaves w = 1 and no axis, which is no
    // rotation.
    return glm::normalize(Quat(1.0f + cosine, cross(a, b)));
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = normalized(cross(up, z));
    // `up` is parallel to `forward` or zero and can't settle the roll, so the shortest turn is
    // taken.
    if (x == Vec3()) return fromToRotation(VEC3_FORWARD, z);
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

bool nearlyEqual(const Quat& a, const Quat& b) {
    return dot(a, b) > 0.999999f;
}

float angleBetween(const Quat& a, const Quat& b) {
    const float cosine = std::abs(dot(a, b));
    // The dot product is the cosine of half the angle, hence the 2. Angles below about 0.16
    // degrees read as 0.
    return cosine > 0.999999f ? 0.0f : 2.0f * std::acos(cosine) * RAD_TO_DEG;
}

Quat nlerp(const Quat& from, const Quat& to, float t) {
    t = clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    return glm::normalize(from * (1.0f - t) + to * (dot(from, to) < 0.0f ? -t : t));
}

Quat slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Mat4 composeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 half = size() * 0.5f;
    // Absolute values add up each axis's furthest extent. Half sizes (1, 2, 0) turned 90 degrees
    // about z give (2, 1, 0). The result encloses the turned box and can be larger than it.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return around(transformPoint(matrix, center()), reach);
}

}  // namespace engine
