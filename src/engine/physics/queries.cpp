/*
 * Answers overlap and cast queries by testing each running collider in turn. Every query becomes a
 * sweep, a sphere moved along a line: a ray has radius 0, an overlap has length 0. `cast` does the
 * work for one collider: it checks the layer, clips the sweep to the collider's bounds, looks for
 * a touch at the start, and only then searches along the way. Spheres are solved directly; boxes
 * and meshes are turned into world triangles. The public functions differ in how they treat a
 * touch at the start and in which hits they keep.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/sweep.h"
#include "engine/scene/running.h"

namespace engine::physics {
namespace {

/// A sphere that rests exactly on the ground touches it, whichever way the rounding goes.
constexpr float TOUCH_TOLERANCE = 1e-4f;

// What a touch at the start means: `Hit` reports it at distance 0, `PassSolids` ignores a sphere
// or box altogether but still reports a mesh.
enum class AtStart { Hit, PassSolids };

bool touches(const Sweep& sweep, const Vec3& point) {
    return distance(sweep.origin, point) <= sweep.radius + TOUCH_TOLERANCE;
}

void appendBox(const BoxCollider& box, std::vector<Triangle>& triangles) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            // Fixes one axis at the side and lets `u` and `v` run over the next two in cyclic
            // order. For axis 1 and side 0.5 this is the top face, with `u` along z and `v` along
            // x. Both sides of an axis wind the same way, so the winding does not tell outside
            // from inside.
            const auto corner = [&](float u, float v) {
                Vec3 offset;
                offset[axis] = side;
                offset[(axis + 1) % 3] = u;
                offset[(axis + 2) % 3] = v;
                return box.center + offset * box.size;
            };
            triangles.push_back({corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f)});
            triangles.push_back({corner(-0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f)});
        }
    }
}

/// The triangles of a box or mesh that a sweep might touch, in the world. Valid until the next call.
const std::vector<Triangle>& trianglesNear(const Collider& collider, const Sweep& sweep) {
    // Kept between calls to reuse its memory. A caller must finish its loop before anything calls
    // this again.
    static std::vector<Triangle> triangles;
    triangles.clear();
    const Node& node = collider.node();
    if (collider.shape() == Collider::Shape::Box) {
        appendBox(static_cast<const BoxCollider&>(collider), triangles);
    } else if (const TriangleTree* tree = static_cast<const MeshCollider&>(collider).triangles()) {
        Bounds path{sweep.origin, sweep.origin};
        // Needs a finite length, which `clip` provides even for an unlimited cast.
        path.include(sweep.at(sweep.length));
        // The margin is wider than the touch tolerance, so that rounding in the change of space
        // does not lose a triangle that just touches.
        Bounds region = path.grown(sweep.radius + 2.0f * TOUCH_TOLERANCE).transformed(node.worldToLocal());
        // A mesh that is scaled flat lies in the world with its whole depth.
        const Vec3 scale = node.worldScale();
        for (int axis = 0; axis < 3; ++axis) {
            if (scale[axis] > 1e-6f) continue;
            // The way back from world to node space says nothing useful along a flattened axis, so
            // the region takes the tree's full extent there.
            region.min[axis] = tree->bounds().min[axis];
            region.max[axis] = tree->bounds().max[axis];
        }
        tree->collect(region, triangles);
    }
    // Contacts are solved in the world, because under an uneven scale the swept sphere would not
    // be round in the node's space.
    for (Triangle& triangle : triangles)
        for (Vec3& corner : triangle) corner = node.toWorld(corner);
    return triangles;
}

/// The point of a collider, inside or on it, that is nearest to the start of a sweep, if the sweep touches it there.
std::optional<Vec3> touchAtStart(const Collider& collider, const Sweep& sweep) {
    std::optional<Vec3> nearest;
    if (collider.shape() == Collider::Shape::Sphere) {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        const Vec3 offset = sweep.origin - sphere.worldCenter();
        // Capping the offset at the radius leaves a start inside the sphere where it is. With
        // radius 2, a start 5 away gives the surface point 2 from the centre, and a start 1 away
        // gives itself.
        nearest = sphere.worldCenter() + normalized(offset) * std::min(length(offset), sphere.worldRadius());
    } else if (collider.shape() == Collider::Shape::Box) {
        const auto& box = static_cast<const BoxCollider&>(collider);
        const Vec3 half = glm::abs(box.size) * 0.5f;
        // In the node's space the box lies along the axes, so clamping each coordinate gives the
        // nearest point, or the start itself when that is inside.
        nearest =
            box.node().toWorld(glm::clamp(box.node().toLocal(sweep.origin), box.center - half, box.center + half));
    } else {
        for (const Triangle& triangle : trianglesNear(collider, {sweep.origin, {}, sweep.radius})) {
            const Vec3 point = nearestPoint(triangle, sweep.origin);
            if (!nearest || distance(point, sweep.origin) < distance(*nearest, sweep.origin)) nearest = point;
        }
    }
    return nearest && touches(sweep, *nearest) ? nearest : std::nullopt;
}

std::optional<Hit> hitOnTheWay(Collider& collider, const Sweep& sweep) {
    std::optional<Contact> first;
    Vec3 normal;
    if (collider.shape() == Collider::Shape::Sphere) {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        first = firstContact(sweep, sphere.worldCenter(), sphere.worldRadius());
        if (first) normal = sweep.at(first->distance) - sphere.worldCenter();
    } else {
        for (const Triangle& triangle : trianglesNear(collider, sweep)) {
            const auto contact = firstContact(sweep, triangle);
            // On equal distances the earlier triangle stays.
            if (!contact || (first && first->distance <= contact->distance)) continue;
            first = contact;
            const Vec3 face = cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
            // Faces count from both sides, so the normal is turned to point against the sweep.
            const Vec3 against = dot(face, sweep.direction) > 0.0f ? -face : face;
            // A sphere's normal runs from the contact to its centre, which also suits edges and
            // corners. A ray's centre lies on the contact, so it has to use the face.
            normal = sweep.radius > 0.0f ? sweep.at(first->distance) - first->point : against;
        }
    }
    if (!first) return {};
    return Hit{&collider, first->point, normalized(normal), first->distance};
}

std::optional<Hit> cast(Collider& collider, const Sweep& whole, LayerMask layers, AtStart atStart) {
    if (!(layers & layerBit(collider.node().layer()))) return {};
    float skipped = 0.0f;
    const std::optional<Sweep> sweep = clip(whole, collider.bounds(), skipped);
    if (!sweep) return {};

    // If `clip` skipped anything, the true start lay outside the grown bounds and cannot touch.
    // The moved start must not be tested in its place, or a hit on the way would pass for one at
    // the start.
    if (const auto point = skipped > 0.0f ? std::nullopt : touchAtStart(collider, *sweep)) {
        // Leaving here also means that the far wall of the box or sphere is not reported.
        if (atStart == AtStart::PassSolids && collider.shape() != Collider::Shape::Mesh) return {};
        const Vec3 away = normalized(sweep->origin - *point);
        // When the centre lies on or in the shape there is no direction away from the point, so
        // the normal faces back along the sweep.
        return Hit{&collider, *point, away == Vec3() ? -sweep->direction : away, 0.0f};
    }
    std::optional<Hit> hit = sweep->length > 0.0f ? hitOnTheWay(collider, *sweep) : std::nullopt;
    // The contact was measured from the clipped start. A ray that meets a box face 100 away skips
    // 99.875, finds the face after 0.125 and reports 100.
    if (hit) hit->distance += skipped;
    return hit;
}

Sweep makeSweep(const Vec3& origin, float radius, const Vec3& direction, float maxDistance) {
    const Vec3 unit = normalized(direction);
    // A zero direction or a distance that is not positive gives length 0, which leaves only the
    // test at the start.
    return {origin, unit, radius, unit != Vec3() && maxDistance > 0.0f ? maxDistance : 0.0f};
}

}  // namespace

std::vector<Collider*> overlapSphere(const Vec3& center, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    for (Collider* collider : Running<Collider>::all())
        if (cast(*collider, {center, {}, radius}, layers, AtStart::Hit)) found.push_back(collider);
    return found;
}

bool checkSphere(const Vec3& center, float radius, LayerMask layers) {
    return std::ranges::any_of(Running<Collider>::all(), [&](Collider* collider) {
        return cast(*collider, {center, {}, radius}, layers, AtStart::Hit).has_value();
    });
}

std::optional<Hit> rayCast(const Ray& ray, float maxDistance, LayerMask layers) {
    return sphereCast(ray.origin, 0.0f, ray.direction, maxDistance, layers);
}

std::optional<Hit> lineCast(const Vec3& from, const Vec3& to, LayerMask layers) {
    // Equal ends give a zero direction, so then only a mesh touched at that point can be hit.
    return rayCast({from, to - from}, distance(from, to), layers);
}

std::optional<Hit> sphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              LayerMask layers) {
    const Sweep sweep = makeSweep(origin, radius, direction, maxDistance);
    std::optional<Hit> nearest;
    for (Collider* collider : Running<Collider>::all()) {
        const auto hit = cast(*collider, sweep, layers, AtStart::PassSolids);
        // On equal distances the collider that comes first in the running list wins.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

void sphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, LayerMask layers,
                   std::vector<Hit>& hits) {
    const Sweep sweep = makeSweep(origin, radius, direction, maxDistance);
    hits.clear();
    // Each hit is inserted behind those of equal distance, so the list stays sorted and ties keep
    // the running order.
    for (Collider* collider : Running<Collider>::all())
        if (const auto hit = cast(*collider, sweep, layers, AtStart::Hit))
            hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &Hit::distance), *hit);
}

}  // namespace engine::physics
