#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

/// Collision is queries only. Directions need not be unit vectors. The colliders in a result stay in memory to the end
/// of the step; if a callback may have switched one off or destroyed it, ask its `isRunning`.
namespace engine::physics {

inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

struct Hit {
    Collider* collider = nullptr;
    /// The point of contact on the collider, and the normal there.
    Vec3 point;
    Vec3 normal;
    /// How far the ray or the sphere's centre went.
    float distance = 0.0f;
};

/// In the order in which the colliders began to run.
std::vector<Collider*> overlapSphere(const Vec3& center, float radius, LayerMask layers);
bool checkSphere(const Vec3& center, float radius, LayerMask layers);

// The nearest hit. These pass through a sphere or box that they start in; a mesh touched at the start is a hit.

std::optional<Hit> rayCast(const Ray& ray, float maxDistance, LayerMask layers);
std::optional<Hit> lineCast(const Vec3& from, const Vec3& to, LayerMask layers);
std::optional<Hit> sphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              LayerMask layers);

/// The first contact with each collider, nearest first. A collider touched at the start is a hit at distance 0 with
/// its nearest point; so the cast may have no length. `hits` is emptied first: keep it to avoid allocations.
void sphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, LayerMask layers,
                   std::vector<Hit>& hits);

}  // namespace engine::physics
