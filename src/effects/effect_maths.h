#pragma once

#include <algorithm>
#include <cstdint>

#include "core/maths/saturate.h"
#include "core/prelude.h"
#include "engine/render/camera.h"

namespace brisel {

/// Adds to a binary angle that is never normalised, and so must be free to overflow.
constexpr int turned(int angle, int step) {
    return static_cast<int>(static_cast<uint32_t>(angle) + static_cast<uint32_t>(step));
}

/// The angle after one frame at a speed per second. The fraction of a unit is lost.
constexpr int turnedOneFrame(int angle, int speed) {
    return turned(angle, saturate(static_cast<float>(speed) * deltaTime()));
}

/// How far a point lies in front of a camera; 0 without one.
inline float viewDepth(const engine::Camera* camera, const Vec3& point) {
    if (!camera) return 0.0f;
    const Mat4& pose = camera->node().localToWorld();
    return dot(point - Vec3(pose[3]), Vec3(pose[2]));
}

/// Sorts pointers nearest first. An insertion sort: stable, without allocation, and quick on last frame's order.
template <class Iterator>
void sortByDepth(Iterator first, Iterator last) {
    const auto isNearer = [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; };
    for (Iterator next = first; next != last; ++next) {
        if (next == first || !isNearer(*next, *(next - 1))) continue;
        std::rotate(std::upper_bound(first, next, *next, isNearer), next, next + 1);
    }
}

constexpr int compareDepth(float a, float b) {
    return a > b ? 1 : a == b ? 0 : -1;
}

}  // namespace brisel
