/*
 * Gives sphere, box and mesh shapes their world bounds, their values and their copies. A collider
 * enters the list of running ones when activated and leaves it when deactivated, and the physics
 * queries walk that list. Bounds are worked out from the node at each call, so they need no update
 * when it moves.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/triangle_tree.h"
#include "engine/render/renderer.h"
#include "engine/scene/running.h"
#include "engine/scene/values.h"

namespace engine {

void Collider::activated() {
    Running<Collider>::add(this);
}

void Collider::deactivated() {
    Running<Collider>::remove(this);
}

float SphereCollider::worldRadius() const {
    const Vec3 scale = node().worldScale();
    return radius * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::bounds() const {
    return Bounds::around(worldCenter(), Vec3(worldRadius()));
}

void SphereCollider::readValues(const Values& values) {
    values.read("center", center);
    values.read("radius", radius);
}

void SphereCollider::copyFrom(const Component& source, const NodeMap&) {
    const auto& original = static_cast<const SphereCollider&>(source);
    center = original.center;
    radius = original.radius;
}

Bounds BoxCollider::bounds() const {
    // A negative size would swap the corners, hence the absolute value. The box is built in the
    // node's space, so a rotation widens the result.
    return Bounds::around(center, glm::abs(size) * 0.5f).transformed(node().localToWorld());
}

void BoxCollider::readValues(const Values& values) {
    values.read("center", center);
    values.read("size", size);
}

void BoxCollider::copyFrom(const Component& source, const NodeMap&) {
    const auto& original = static_cast<const BoxCollider&>(source);
    center = original.center;
    size = original.size;
}

Bounds MeshCollider::bounds() const {
    return (m_triangles ? m_triangles->bounds() : Bounds()).transformed(node().localToWorld());
}

void MeshCollider::setMesh(const std::shared_ptr<Mesh>& mesh) {
    // Fewer than three indices make no triangle, and the null tree then stands for an empty shape.
    m_triangles = mesh && mesh->indices.size() >= 3 ? std::make_shared<TriangleTree>(*mesh) : nullptr;
}

void MeshCollider::readValues(const Values&) {
    const Renderer* renderer = node().component<Renderer>();
    // The tree is built once in the template; copies share it through `copyFrom`.
    if (renderer && node().isTemplate()) setMesh(renderer->mesh);
}

void MeshCollider::copyFrom(const Component& source, const NodeMap&) {
    m_triangles = static_cast<const MeshCollider&>(source).m_triangles;
}

}  // namespace engine
