/*
 * Finds where a moving sphere, or a ray when the radius is 0, first meets a triangle or another
 * sphere. `clip` comes first in a cast: it cuts the sweep down to the part near a collider, which
 * keeps the numbers small and the length finite. A triangle is tried by its face, then by its
 * edges and corners. Edges, corners and spheres all reduce to one question: when a moving point
 * first comes within a given distance of zero. Distances are along the sweep, whose direction is a
 * unit vector or zero.
 */
#include "engine/physics/sweep.h"

#include <algorithm>

namespace engine::physics {
namespace {

/// Keeps a ray along the edge between two triangles from slipping through both.
constexpr float EDGE_TOLERANCE = 1e-4f;
// Wider than the touch tolerance of the queries, so a collider touched at the start is not clipped
// away. It also leaves a short run-up before the surface.
constexpr float CLIP_MARGIN = 0.125f;

Vec3 faceNormal(const Triangle& t) {
    const Vec3 normal = cross(t[1] - t[0], t[2] - t[0]);
    const float size = length(normal);
    // A triangle without area gets a zero normal, which the callers take as having no face.
    return size > 1e-12f ? normal / size : Vec3();
}

/// For a point in the triangle's plane.
bool liesInside(const Triangle& t, const Vec3& normal, const Vec3& point) {
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = t[(i + 1) % 3] - t[i];
        // The product is the distance from the edge times the edge's length. Scaling the tolerance
        // by that length makes it a plain distance and saves a division.
        if (dot(cross(edge, point - t[i]), normal) < -EDGE_TOLERANCE * length(edge)) return false;
    }
    return true;
}

Vec3 nearestOnSegment(const Vec3& from, const Vec3& to, const Vec3& point) {
    const float squared = lengthSquared(to - from);
    // `lerp` clamps its factor, so a point beyond an end gives that end.
    return squared > 0.0f ? lerp(from, to, dot(point - from, to - from) / squared) : from;
}

/// When `offset + velocity * t` first comes within `reach` of zero.
std::optional<float> firstApproach(const Vec3& offset, const Vec3& velocity, float reach) {
    const float speedSquared = lengthSquared(velocity);
    if (speedSquared < 1e-12f) return {};
    const float nearestAt = -dot(offset, velocity) / speedSquared;
    // What the reach leaves over at the nearest moment, squared. For offset (-5, 0.6, 0), velocity
    // (1, 0, 0) and reach 1, the nearest moment is 5, the slack is 1 - 0.36 = 0.64, and contact
    // comes at 5 - 0.8 = 4.2.
    const float slack = reach * reach - lengthSquared(offset + velocity * nearestAt);
    // A point that is moving away has no approach, even within reach. One within reach and still
    // closing in answers 0.
    if (nearestAt < 0.0f || slack < 0.0f) return {};
    return std::max(0.0f, nearestAt - std::sqrt(slack / speedSquared));
}

std::optional<Contact> faceContact(const Sweep& sweep, const Triangle& triangle) {
    const Vec3 normal = faceNormal(triangle);
    const float height = dot(sweep.origin - triangle[0], normal);
    const Vec3 towardsSweep = height < 0.0f ? -normal : normal;
    const float approach = -dot(sweep.direction, towardsSweep);
    const float gap = std::abs(height) - sweep.radius;
    // The first test drops sweeps that run along the plane or away from it, and triangles without
    // area. A negative gap means that the sphere already cuts the plane, so only an edge or corner
    // can come first.
    if (approach < 1e-6f || gap < 0.0f) return {};

    // At height 3 with radius 1 the gap is 2; a sweep that closes in at 0.5 per unit travels 4.
    const float distance = gap / approach;
    Vec3 point = sweep.at(distance) - towardsSweep * sweep.radius;
    if (!liesInside(triangle, normal, point)) return {};
    // Level ground answers its own height, free of rounding.
    if (triangle[0].y == triangle[1].y && triangle[0].y == triangle[2].y) point.y = triangle[0].y;
    return Contact{distance, point};
}

std::optional<Contact> edgeContact(const Sweep& sweep, const Vec3& from, const Vec3& to) {
    const Vec3 axis = normalized(to - from);
    // Without the part along the edge, the edge shrinks to a point and the sphere to a circle
    // around its centre. The time found still counts along the whole sweep.
    const auto across = [&](const Vec3& v) { return v - axis * dot(v, axis); };
    const auto distance = firstApproach(across(sweep.origin - from), across(sweep.direction), sweep.radius);
    if (!distance) return {};
    const float along = dot(sweep.at(*distance) - from, axis);
    // Contacts past either end belong to the corners, which `firstContact` tests separately.
    if (along < 0.0f || along > length(to - from)) return {};
    return Contact{*distance, from + axis * along};
}

}  // namespace

std::optional<Sweep> clip(const Sweep& sweep, const Bounds& bounds, float& skipped) {
    const Bounds reach = bounds.grown(sweep.radius + CLIP_MARGIN);
    // Doubles keep the small remainder exact enough when the start is far away.
    double enter = 0.0;
    double leave = sweep.length;
    for (int axis = 0; axis < 3; ++axis) {
        const double low = double{reach.min[axis]} - sweep.origin[axis];
        const double high = double{reach.max[axis]} - sweep.origin[axis];
        const double speed = sweep.direction[axis];
        // A sweep that does not move along this axis is inside the slab throughout or never;
        // dividing by 0 would not tell which.
        if (speed == 0.0) {
            if (!(low <= 0.0 && high >= 0.0)) return {};
            continue;
        }
        enter = std::max(enter, (speed > 0.0 ? low : high) / speed);
        // Any axis with movement makes an infinite length finite here.
        leave = std::min(leave, (speed > 0.0 ? high : low) / speed);
    }
    if (!(enter <= leave)) return {};

    skipped = static_cast<float>(enter);
    const Vec3 origin(glm::dvec3(sweep.origin) + glm::dvec3(sweep.direction) * enter);
    return Sweep{origin, sweep.direction, sweep.radius, static_cast<float>(leave - enter)};
}

Vec3 nearestPoint(const Triangle& triangle, const Vec3& point) {
    const Vec3 normal = faceNormal(triangle);
    Vec3 inPlane = point - normal * dot(point - triangle[0], normal);
    // A level triangle gives back its own height exactly, as in `faceContact`.
    if (normal.x == 0.0f && normal.z == 0.0f) inPlane.y = triangle[0].y;
    if (normal != Vec3() && liesInside(triangle, normal, inPlane)) return inPlane;

    // Reached when the projection falls outside or there is no face. Starting from a corner gives
    // an answer even if all three coincide.
    Vec3 nearest = triangle[0];
    for (int i = 0; i < 3; ++i) {
        const Vec3 candidate = nearestOnSegment(triangle[i], triangle[(i + 1) % 3], point);
        if (lengthSquared(candidate - point) < lengthSquared(nearest - point)) nearest = candidate;
    }
    return nearest;
}

std::optional<Contact> firstContact(const Sweep& sweep, const Triangle& triangle) {
    std::optional<Contact> first = faceContact(sweep, triangle);
    // A contact inside the face needs no further search, since the sphere cannot reach an edge or
    // corner before the plane. A ray has no thickness to catch an edge with.
    if (!first && sweep.radius > 0.0f) {
        for (int i = 0; i < 3; ++i)
            for (const auto& contact :
                 {edgeContact(sweep, triangle[i], triangle[(i + 1) % 3]), firstContact(sweep, triangle[i], 0.0f)})
                if (contact && (!first || contact->distance < first->distance)) first = contact;
    }
    // The helpers ignore the sweep's length, so it is checked here.
    return first && first->distance <= sweep.length ? first : std::nullopt;
}

std::optional<Contact> firstContact(const Sweep& sweep, const Vec3& center, float radius) {
    // Adding the radii turns two spheres into a point and one larger sphere. Radius 0 serves for a
    // triangle's corner.
    const auto distance = firstApproach(sweep.origin - center, sweep.direction, sweep.radius + radius);
    if (!distance || *distance > sweep.length) return {};
    return Contact{*distance, center + normalized(sweep.at(*distance) - center) * radius};
}

}  // namespace engine::physics
