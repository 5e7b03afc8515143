/*
 * Turns a mesh's indexed corners into a Bullet triangle tree and answers box queries with plain
 * triangles. The constructor builds box and tree once; collect then walks that tree, and Bullet
 * hands each triangle it meets to a small callback that appends it to the caller's vector.
 */
#include "engine/physics/triangle_tree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <optional>

#include "engine/render/mesh.h"

namespace engine {
namespace {

btVector3 toBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

struct TriangleCollector : btTriangleCallback {
    explicit TriangleCollector(std::vector<Triangle>& into) : triangles(into) {}
    void processTriangle(btVector3* corners, int, int) override {
        triangles.push_back({fromBullet(corners[0]), fromBullet(corners[1]), fromBullet(corners[2])});
    }

    std::vector<Triangle>& triangles;
};

}  // namespace

// The tree refers to the triangles without owning them, so they are declared first and destroyed
// last.
struct TriangleTree::Shape {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> tree;
};

TriangleTree::TriangleTree(const MeshData& mesh) : m_shape(std::make_unique<Shape>()) {
    const auto corner = [&](size_t i) { return mesh.positions[mesh.indices[i]]; };
    // Starts from a real corner, since a box grown from zero would wrongly take in the origin.
    m_bounds = {corner(0), corner(0)};
    for (size_t i = 0; i < mesh.indices.size(); ++i) m_bounds.include(corner(i));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        m_shape->triangles.addTriangle(toBullet(corner(i)), toBullet(corner(i + 1)), toBullet(corner(i + 2)));
    // Built only after the last triangle is added, because Bullet computes the tree from what is
    // there now.
    m_shape->tree.emplace(&m_shape->triangles, /*useQuantizedAabbCompression=*/true);
}

TriangleTree::~TriangleTree() = default;

void TriangleTree::collect(const Bounds& region, std::vector<Triangle>& triangles) const {
    TriangleCollector collector(triangles);
    m_shape->tree->processAllTriangles(&collector, toBullet(region.min), toBullet(region.max));
}

}  // namespace engine
