#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/pipeline/device.h"
#include "engine/render/pipeline/frustum.h"
#include "engine/system.h"

namespace engine {

class DebugOverlay;
class Window;

/// Owns the window and the device, and draws the cameras. Without a window on the display, neither is created before
/// something really has to be drawn.
class Graphics : public System<Graphics> {
public:
    /// Throws `PlatformError`.
    Graphics();
    ~Graphics();

    void pumpEvents();
    /// The end of a step: the debug interface, the cameras' `beforeDraw`, and what they see.
    void prepare();
    bool isInView(const std::optional<Bounds>& bounds, int layer) const;

    /// Draws every camera into the screen's picture.
    void drawFrame();
    /// Shows that picture in the window, if there is one.
    void present();
    Image readScreen();
    void renderNow(const Camera& camera);
    /// Covers the screen through a material.
    void blit(const Material& material);

    Device& device();

    Lighting lighting;
    std::vector<std::pair<PropertyId, Vec4>> globals;
    DrawStats lastFrame;

private:
    struct View {
        Frustum frustum;
        LayerMask layers;
    };

    Texture& screenPicture();
    void sortCameras();
    void drawCamera(const Camera& camera);

    std::unique_ptr<Window> m_window;
    std::unique_ptr<Device> m_device;
    std::shared_ptr<Texture> m_screen;
    std::unique_ptr<DebugOverlay> m_debugOverlay;
    Mesh m_screenQuad;
    std::vector<Camera*> m_cameras;
    std::vector<View> m_views;
    uint64_t m_drawNumber = 0;
};

}  // namespace engine
