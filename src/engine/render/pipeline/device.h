#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// The lights that reach one layer. A directional light's colour holds its intensity.
struct LightSet {
    Vec3 ambient;
    /// Towards the light. The sun is the one that casts shadows; the fill softens what it leaves dark.
    Vec3 sunDirection, sunColor;
    Vec3 fillDirection, fillColor;
    /// The position and one over the range.
    Vec4 pointPlaces[2];
    Vec3 pointColors[2];
    int pointCount = 0;
    float shadowStrength = 0.0f;
};

/// What all drawing through one eye shares.
struct ViewUniforms {
    Mat4 viewProjection;
    Vec3 eye;
    Vec3 forward;
    float time = 0.0f;
    /// Into the shadow map, and the size of its texels in the world.
    Mat4 worldToShadow;
    float shadowTexel = 0.0f;
    bool softShadows = false;
};

struct DrawCall {
    /// A figure marks the pixels where it shows; its silhouette is drawn later where it is hidden and unmarked.
    enum class Special { None, MarkVisible, WhereHidden };

    const Shader* shader = nullptr;
    const Material* material = nullptr;
    Mesh* mesh = nullptr;
    SubMesh range;
    Mat4 model;
    const LightSet* lights = nullptr;
    bool shadowed = false;
    Special special = Special::None;
};

/// The only class that speaks OpenGL. It needs a current context for as long as it lives.
class Device {
public:
    Device();
    ~Device();

    /// Draws into a part of a render target from now on.
    void beginPass(Texture& target, Texture* depthTarget, const Rect& viewport);
    void beginShadowPass(int size);
    /// In pixels of the target. A pass begins confined to its viewport.
    void confineTo(const Rect& area);
    void clear(std::optional<Color> color, bool depth);
    /// Keeps what the target shows now, for the water to look through.
    void copyBackdrop();
    void draw(const ViewUniforms& view, const DrawCall& call);

    Image readPixels(Texture& target);
    /// Shows a render target in a part of the window.
    void present(Texture& picture, const Rect& area);
    /// Waits until the driver has drawn all that it was given.
    void finish();

    DrawStats stats;

private:
    struct Program;
    struct GpuMesh;
    struct GpuTexture;
    struct SpareTarget;

    Program& program(const Shader& shader, const std::string& variant);
    GpuMesh& upload(Mesh& mesh, bool withHull);
    GpuTexture& upload(Texture& texture);
    void makeTargetStorage(GpuTexture& gpu, const Texture& target);
    void bindTexture(int unit, Texture* texture, bool repeat);
    void setProperties(const Program& program, const DrawCall& call);

    /// Lets a mesh or texture that outlives this device know that its copy went with the context.
    std::shared_ptr<const bool> m_alive = std::make_shared<bool>(true);
    std::shared_ptr<std::vector<SpareTarget>> m_spareTargets;
    std::map<std::pair<const Shader*, std::string>, std::unique_ptr<Program>> m_programs;
    Texture m_white;
    std::shared_ptr<Texture> m_backdrop;
    std::unique_ptr<GpuTexture> m_shadowMap;
    int m_shadowMapSize = 0;
    glm::ivec2 m_targetSize;
    unsigned m_framebuffer = 0;
};

}  // namespace engine
