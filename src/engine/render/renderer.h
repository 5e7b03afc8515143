#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace engine {

enum class ShadowCasting { Off, On, TwoSided, ShadowsOnly };

/// Draws a mesh at its node. A copy of a renderer shares the mesh and has its own copies of the materials.
class Renderer : public Component {
public:
    /// The first material; null when there is none.
    std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
    /// Makes this very material, not a copy, the only one.
    void setMaterial(std::shared_ptr<Material> material) {
        materials.clear();
        materials.push_back(std::move(material));
    }

    /// In the world; none for a missing or unbounded mesh.
    virtual std::optional<Bounds> bounds() const;
    /// It runs and lies in the view of a camera, as the cameras stood at the end of the last step.
    bool isVisible() const;

    void activated() override;
    void deactivated() override;
    void copyFrom(const Component& source, const NodeMap& nodes) override;

    std::shared_ptr<Mesh> mesh;
    /// One for each sub-mesh; the last serves those that have none.
    std::vector<std::shared_ptr<Material>> materials;
    /// Only the lit shaders and the billboards can cast; billboards do so only when this is `TwoSided`.
    ShadowCasting shadowCasting = ShadowCasting::On;
    bool receivesShadows = true;
};

/// A renderer whose vertices follow bones: a vertex stands at bone.localToWorld * bindPose * position.
class SkinnedRenderer : public Renderer {
public:
    std::optional<Bounds> bounds() const override;
    void copyFrom(const Component& source, const NodeMap& nodes) override;

    /// The mesh in its present pose, in world space and with exact bounds. It is worked out once for all passes of a
    /// drawing.
    Mesh& posedMesh(uint64_t drawNumber);

    /// One for each of the mesh's bind poses.
    std::vector<Ref<Node>> bones;

private:
    Mesh m_posed;
    uint64_t m_posedDrawNumber = 0;
};

}  // namespace engine
