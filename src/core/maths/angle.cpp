/*
 * Does trigonometry, heading arithmetic and easing on integer binary angles. Angles are wrapped in
 * Ang2Rad before a sine or cosine is taken, so whole turns make no difference. Headings come from
 * Atan with x as the sine and z as the cosine, the reverse of LookVector. The easing functions
 * share one countdown: the caller holds the counter and passes it in once per frame.
 */
#include "core/maths/angle.h"

#include <algorithm>
#include <cmath>

namespace brisel {
namespace {

/// Moves an easing counter on by one frame and returns it.
int advanceEasing(int& counter, float seconds) {
    constexpr float SHORTEST_SECONDS = 0.001f;
    if (seconds < SHORTEST_SECONDS) return counter = 0;
    // A movement of 0.5 seconds at 1/60 second per frame steps by 546 of 16384 units. The fraction
    // is dropped, so it ends on the 31st frame, not the 30th.
    const int step = saturate(engine::deltaTime() * static_cast<float>(Angle::halfPI) / seconds);
    return counter = std::max(counter - step, 0);
}

}  // namespace

float Angle::Sin(int angle) {
    return std::sin(Ang2Rad(angle));
}

float Angle::Cos(int angle) {
    return std::cos(Ang2Rad(angle));
}

float Angle::Tan(int angle) {
    return std::tan(Ang2Rad(angle));
}

Vec2 Angle::SinCos(int angle) {
    return {Sin(angle), Cos(angle)};
}

void Angle::SinCos(Vec3& rV, int angle) {
    rV.x = Sin(angle);
    rV.z = Cos(angle);
}

int Angle::Atan(float y, float x) {
    return Rad2Ang(std::atan2(y, x));
}

int Angle::Atan(const Vec3& dir) {
    return Atan(dir.x, dir.z);
}

Vec3 Angle::LookVector(int angle) {
    return {Sin(angle), 0.0f, Cos(angle)};
}

Vec3 Angle::LookVector(const Quat& q) {
    return LookVector(getRotateY(q));
}

Quat Angle::LookRotation(int angle) {
    const float half = Ang2Rad(angle) * 0.5f;
    return {std::cos(half), 0.0f, std::sin(half), 0.0f};
}

int Angle::getRotateY(const Quat& q) {
    return Atan(2.0f * (q.x * q.z + q.y * q.w), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
}

Vec3 Angle::rotateY(const Vec3& src, int ang) {
    const float sin = Sin(ang);
    const float cos = Cos(ang);
    return {src.z * sin + src.x * cos, src.y, src.z * cos - src.x * sin};
}

int Angle::calcAngle(const Vec3& p0, const Vec3& p1, const Vec3& p2) {
    return deltaAngle(Atan(p2 - p0), Atan(p1 - p0));
}

float Angle::LerpDeg(float degOrg, float degTgt, float k) {
    float difference = degTgt - degOrg;
    // From 350 to 10 the difference -340 becomes 20, so half way gives 360: the result is not
    // wrapped.
    difference -= std::floor(difference / 360.0f) * 360.0f;
    if (difference > 180.0f) difference -= 360.0f;
    return degOrg + difference * std::clamp(k, 0.0f, 1.0f);
}

float Angle::LerpFactor(int& rAngle, float speed) {
    return Cos(advanceEasing(rAngle, speed));
}

float Angle::LerpFactorDelta(int& rAngle, float speed) {
    // Taken first, because LerpFactor changes the counter.
    const float before = Cos(rAngle);
    return LerpFactor(rAngle, speed) - before;
}

float Angle::LinearLerpFactor(int& rAngle, float speed) {
    return 1.0f - static_cast<float>(advanceEasing(rAngle, speed)) / static_cast<float>(halfPI);
}

float Angle::LerpFactor2(int& rAngle, float speed) {
    // The doubled counter runs from half a turn down to 0, so the cosine climbs from -1 to 1.
    return (Cos(2 * advanceEasing(rAngle, speed)) + 1.0f) * 0.5f;
}

float Angle::distancePointAndLine(const Vec3& point, const Vec3& p0, const Vec3& p1, bool isSegment) {
    const Vec3 line = p1 - p0;
    const Vec3 toPoint = point - p0;
    if (isSegment) {
        // This is the projection times the segment's length, so it is compared with the squared
        // length. Equal end points give 0 and take the first return.
        const float along = glm::dot(toPoint, line);
        if (along <= 0.0f) return glm::length(toPoint);
        if (along >= glm::dot(line, line)) return glm::length(point - p1);
    }
    const float length = glm::length(line);
    return length > 0.0f ? glm::length(glm::cross(line, toPoint)) / length : 0.0f;
}

}  // namespace brisel
