#pragma once

#include <memory>

#include "engine/maths/shapes.h"
#include "engine/scene/node.h"

namespace engine {

class Mesh;
class TriangleTree;

/// A shape that queries can find while it runs. It follows its node at once and lies on its node's layer.
class Collider : public Component {
public:
    enum class Shape { Sphere, Box, Mesh };

    virtual Shape shape() const = 0;
    /// In the world.
    virtual Bounds bounds() const = 0;

    void activated() override;
    void deactivated() override;
};

class SphereCollider : public Collider {
public:
    Shape shape() const override { return Shape::Sphere; }
    Bounds bounds() const override;
    Vec3 worldCenter() const { return node().toWorld(center); }
    /// The radius times the largest of the node's scales.
    float worldRadius() const;

    void readValues(const Values& values) override;
    void copyFrom(const Component& source, const NodeMap& nodes) override;

    Vec3 center;
    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    Shape shape() const override { return Shape::Box; }
    Bounds bounds() const override;

    void readValues(const Values& values) override;
    void copyFrom(const Component& source, const NodeMap& nodes) override;

    Vec3 center;
    Vec3 size = VEC3_ONE;
};

/// Triangles, solid from both sides. In a template it takes the mesh of the renderer on its node.
class MeshCollider : public Collider {
public:
    Shape shape() const override { return Shape::Mesh; }
    Bounds bounds() const override;

    /// Takes the triangles as they are now; call it again after a change.
    void setMesh(const std::shared_ptr<Mesh>& mesh);
    /// Null without triangles.
    const TriangleTree* triangles() const { return m_triangles.get(); }

    void readValues(const Values& values) override;
    void copyFrom(const Component& source, const NodeMap& nodes) override;

private:
    std::shared_ptr<const TriangleTree> m_triangles;
};

}  // namespace engine
