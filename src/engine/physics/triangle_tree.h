#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/maths/shapes.h"

namespace engine {

struct MeshData;

using Triangle = std::array<Vec3, 3>;

/// A mesh's triangles in Bullet's bounding-volume tree.
class TriangleTree {
public:
    /// The mesh has at least one triangle.
    explicit TriangleTree(const MeshData& mesh);
    ~TriangleTree();

    const Bounds& bounds() const { return m_bounds; }
    /// Appends the triangles whose bounds touch a box. Everything is in the mesh's own space.
    void collect(const Bounds& region, std::vector<Triangle>& triangles) const;

private:
    struct Shape;

    Bounds m_bounds;
    std::unique_ptr<Shape> m_shape;
};

}  // namespace engine
