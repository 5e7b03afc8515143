#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/pipeline/device.h"
#include "engine/render/pipeline/frustum.h"
#include "engine/render/renderer.h"

namespace engine {

/// Two triangles that cover the viewport, for the shaders that take positions as they are.
Mesh makeScreenQuad();

/// The drawing of one camera, once: its shadow map, its clear and all that it sees.
class CameraPass {
public:
    /// Skinned meshes are posed once for each `drawNumber`.
    CameraPass(Device& device, const Camera& camera, Mesh& screenQuad, uint64_t drawNumber);

    void draw(Texture& target);

private:
    struct Item {
        Renderer* renderer;
        const Material* material;
        SubMesh range;
        const Shader* shader;
        DrawCall::Special special = DrawCall::Special::None;
        /// Along the view. Windows lie so close together that it takes a double.
        double depth = 0.0;
    };

    /// What the camera's layers hold inside a frustum.
    std::vector<Item> collect(const std::function<bool(const Bounds&)>& matters) const;
    void sortForDrawing(std::vector<Item>& items) const;
    DrawCall callFor(const Item& item);
    const LightSet& lightsOn(int layer);

    /// The part of the view, in the sun's own space, in which something can lie in shadow.
    std::optional<Bounds> shadowedRegion(const std::vector<Item>& seen, const Mat4& sunView) const;
    void drawShadowMap(const std::vector<Item>& seen);
    void drawItems(const std::vector<Item>& items);
    void drawSky();

    Device& m_device;
    const Camera& m_camera;
    Mesh& m_screenQuad;
    uint64_t m_drawNumber;
    ViewUniforms m_view;
    /// The light whose shadow map is ready, if any.
    const Light* m_shadowLight = nullptr;
    std::array<std::optional<LightSet>, 32> m_lights;
};

}  // namespace engine
