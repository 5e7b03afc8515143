#pragma once

#include <memory>

#include "engine/maths/color.h"
#include "engine/maths/shapes.h"
#include "engine/scene/node.h"

namespace engine {

class Material;
class Texture;
struct Shader;

/// `Sky` and `Color` clear the depth too. A clear stays inside the viewport.
enum class ClearMode { Sky, Color, Nothing };

struct CameraSettings {
    /// Cameras draw from the lowest depth to the highest.
    float depth = -1.0f;
    LayerMask layers = ALL_LAYERS;
    ClearMode clearMode = ClearMode::Sky;
    Color clearColor = COLOR_BLACK;
    /// Vertical, in degrees.
    float fieldOfView = 60.0f;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    /// Width over height; 0 takes the viewport's.
    float fixedAspect = 0.0f;
    /// As fractions of the target, from its bottom left.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// A render target; null draws to the screen.
    std::shared_ptr<Texture> target;
    /// Another render target, of the same size, whose depth buffer serves in place of the target's own.
    std::shared_ptr<Texture> depthTarget;
    /// Draws everything with this shader, which reads each material's values.
    const Shader* replacementShader = nullptr;
};

/// A camera's placement and projection at one moment, for converting many points without working them out for each.
struct CameraView {
    Mat4 worldToView;
    Mat4 projection;
    Rect pixels;
    Vec3 position;
    Quat rotation;
    Vec3 forward;
    float aspect = 1.0f;
    /// Half the height of the near plane, or of an orthographic view.
    float halfHeight = 1.0f;
    float nearPlane = 0.3f;
    bool orthographic = false;

    Vec3 worldToViewport(const Vec3& point) const;
    Vec3 worldToScreen(const Vec3& point) const;
    Ray screenRay(const Vec2& pixel) const;
};

/// Looks along its node's +z. Screen points are in pixels from the bottom left.
class Camera : public Component, public CameraSettings {
public:
    /// The first running camera that is marked `isMain`; null when there is none.
    static Camera* main();

    void copySettings(const Camera& other) { static_cast<CameraSettings&>(*this) = other; }

    Rect pixelViewport() const;
    /// Set the target first.
    void setPixelViewport(const Rect& pixels);
    float aspect() const;

    /// Into the view, which looks down -z: rows 0 and 1 are right and up, row 2 points backward.
    Mat4 worldToView() const;
    Mat4 projection() const;
    /// As the camera stands now.
    CameraView view() const;
    /// z is the distance in front of the camera; negative behind it.
    Vec3 worldToScreen(const Vec3& point) const { return view().worldToScreen(point); }
    /// The same with x and y in 0..1.
    Vec3 worldToViewport(const Vec3& point) const { return view().worldToViewport(point); }
    /// From the near plane, with a unit direction.
    Ray screenRay(const Vec2& pixel) const { return view().screenRay(pixel); }

    /// Draws at once, whether the camera runs or not. Nothing happens in a run without drawing.
    void renderNow();

    void activated() override;
    void deactivated() override;
    void copyFrom(const Component& source, const NodeMap& nodes) override;

    bool isMain = false;
};

/// For `afterDraw`: covers the screen with `source`, drawn as the "_MainTex" of `material`.
void blitToScreen(const std::shared_ptr<Texture>& source, Material& material);
/// Fills a render target with one colour and leaves its depth.
void clearTarget(Texture& target, const Color& color);

}  // namespace engine
