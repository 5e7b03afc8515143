#pragma once

#include <optional>

#include "engine/physics/triangle_tree.h"

/// The exact geometry of a moving sphere. Heights and places of contact come straight from here into the game, which
/// compares them, so they are solved in closed form and not approached step by step.
namespace engine::physics {

/// A sphere that moves along a unit direction. With radius 0 it is a ray.
struct Sweep {
    Vec3 origin;
    Vec3 direction;
    float radius = 0.0f;
    float length = 0.0f;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Contact {
    float distance = 0.0f;
    Vec3 point;
};

/// The part of a sweep that can touch anything inside a box, and in `skipped` how much was cut from its beginning.
/// Floats are too coarse for a sweep that starts far away.
std::optional<Sweep> clip(const Sweep& sweep, const Bounds& bounds, float& skipped);

Vec3 nearestPoint(const Triangle& triangle, const Vec3& point);

// The first contact of a sweep that does not touch the thing at its start.
std::optional<Contact> firstContact(const Sweep& sweep, const Triangle& triangle);
std::optional<Contact> firstContact(const Sweep& sweep, const Vec3& center, float radius);

}  // namespace engine::physics
