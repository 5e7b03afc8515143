#pragma once

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x east, y up, z north. Angles are in degrees. Blend factors clamp to 0..1.
namespace engine {

// A new vector is zero; a new rotation or matrix is the identity. `dot`, `cross`, `length`, `distance` and `inverse`
// are GLM's and need no prefix.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

inline constexpr Vec3 VEC3_ONE{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 VEC3_RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 VEC3_UP{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 VEC3_DOWN{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 VEC3_FORWARD{0.0f, 0.0f, 1.0f};

/// NaN gives 0.
constexpr float clamp01(float value) {
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}
constexpr float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec3 lerp(const Vec3& from, const Vec3& to, float t) {
    return from + (to - from) * clamp01(t);
}
/// Wraps a value into 0..period.
float repeat(float value, float period);
/// The shortest turn from one angle to another, in -180..180.
float deltaAngle(float from, float to);
/// Blends two angles the shortest way round.
float lerpAngle(float from, float to, float t);
/// Rounds to the nearest whole number, halves to the even neighbour.
inline float roundEven(float value) {
    return std::nearbyint(value);
}

inline float lengthSquared(const Vec2& v) {
    return v.x * v.x + v.y * v.y;
}
inline float lengthSquared(const Vec3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
/// The unit vector, or zero for a vector shorter than 1e-5.
Vec2 normalized(const Vec2& v);
Vec3 normalized(const Vec3& v);
/// The vector without its height.
inline Vec3 flattened(const Vec3& v) {
    return {v.x, 0.0f, v.z};
}
/// Closer together than 1e-5.
bool nearlyEqual(const Vec2& a, const Vec2& b);
bool nearlyEqual(const Vec3& a, const Vec3& b);
/// In 0..180; 0 when either vector is zero.
float angleBetween(const Vec2& a, const Vec2& b);
float angleBetween(const Vec3& a, const Vec3& b);
/// Turns the direction along an arc and blends the length.
Vec3 slerp(const Vec3& from, const Vec3& to, float t);

/// Rotates about z, then x, then y. Yaw 90 turns +z into +x; a positive pitch looks down.
Quat fromEuler(float pitch, float yaw, float roll);
inline Quat fromEuler(const Vec3& degrees) {
    return fromEuler(degrees.x, degrees.y, degrees.z);
}
/// The inverse of `fromEuler`, each angle in 0..360.
Vec3 toEuler(const Quat& rotation);
Quat fromAngleAxis(float degrees, const Vec3& axis);
/// The shortest rotation that turns one direction into another.
Quat fromToRotation(const Vec3& from, const Vec3& to);
/// The rotation that turns +z into `forward`; the identity for a zero direction.
Quat lookRotation(const Vec3& forward, const Vec3& up = VEC3_UP);
/// The dot product is above 0.999999.
bool nearlyEqual(const Quat& a, const Quat& b);
float angleBetween(const Quat& a, const Quat& b);
/// A straight blend the shortest way, normalised.
Quat nlerp(const Quat& from, const Quat& to, float t);
Quat slerp(const Quat& from, const Quat& to, float t);

/// Scales, then rotates, then moves.
Mat4 composeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);
inline Vec3 transformPoint(const Mat4& m, const Vec3& point) {
    return Vec3(m[0]) * point.x + Vec3(m[1]) * point.y + Vec3(m[2]) * point.z + Vec3(m[3]);
}
inline Vec3 transformVector(const Mat4& m, const Vec3& vector) {
    return Vec3(m[0]) * vector.x + Vec3(m[1]) * vector.y + Vec3(m[2]) * vector.z;
}

}  // namespace engine
