/*
 * Draws the running cameras into one picture of the screen's size, which the window then shows or
 * `readScreen` reads back. `prepare` closes a step and stores the views that `isInView` tests
 * against, so those answers are as old as the last `prepare`. `drawFrame` sorts the cameras anew
 * and fills the picture, and `present` comes after it. Window and device are made together, at
 * once for a display window and otherwise on the first call of `device()`.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/platform/host.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/debug_overlay.h"
#include "engine/render/pipeline/camera_pass.h"
#include "engine/scene/running.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Display display() {
    return Host::get().options.display;
}

Rect wholeOf(const Texture& target) {
    return {0.0f, 0.0f, static_cast<float>(target.width()), static_cast<float>(target.height())};
}

/// By index, and without a copy of the list: this runs in every step.
void callOnNode(const Camera& camera, void (Component::*hook)()) {
    const Node& node = camera.node();
    for (size_t i = 0; i < node.componentCount(); ++i)
        if (Component& component = node.componentAt(i); component.isRunning()) (component.*hook)();
}

}  // namespace

Graphics::Graphics() : m_screenQuad(makeScreenQuad()) {
    if (display() == Display::Window) device();
}

// Defined here, where `Window` and `DebugOverlay` are complete, as `unique_ptr` needs. Members go
// in reverse order, so the device is destroyed before the window that holds its context.
Graphics::~Graphics() = default;

Device& Graphics::device() {
    if (!m_device) {
        // The window comes first, since it brings the OpenGL context that the device works in.
        m_window = std::make_unique<Window>(Host::get().options.title, display() == Display::Window);
        m_device = std::make_unique<Device>();
    }
    return *m_device;
}

void Graphics::pumpEvents() {
    if (display() == Display::Window) m_window->pumpEvents();
}

Texture& Graphics::screenPicture() {
    if (!m_screen || m_screen->width() != screen::width() || m_screen->height() != screen::height())
        m_screen = Texture::createRenderTarget(screen::width(), screen::height());
    return *m_screen;
}

void Graphics::sortCameras() {
    m_cameras.clear();
    // Inserting behind equal depths keeps such cameras in their running order: depths 1, -1, 1 of
    // cameras a, b, c give b, a, c.
    for (Camera* camera : Running<Camera>::all())
        m_cameras.insert(std::ranges::upper_bound(m_cameras, camera->depth, {}, &Camera::depth), camera);
}

void Graphics::prepare() {
    if (!World::get().hasDebugUi()) {
        m_debugOverlay.reset();
    } else {
        if (!m_debugOverlay) m_debugOverlay = std::make_unique<DebugOverlay>();
        m_debugOverlay->step();
    }

    sortCameras();
    m_views.clear();
    for (const Camera* camera : m_cameras) {
        // The hook runs before the frustum is taken, so a camera that it moves is culled from its
        // new place.
        callOnNode(*camera, &Component::beforeDraw);
        m_views.push_back({Frustum(camera->projection() * camera->worldToView()), camera->layers});
    }
}

bool Graphics::isInView(const std::optional<Bounds>& bounds, int layer) const {
    return std::ranges::any_of(m_views, [&](const View& view) {
        // Something without bounds can't be culled by place, so a matching layer is enough.
        return (view.layers & layerBit(layer)) && (!bounds || view.frustum.touches(*bounds));
    });
}

void Graphics::drawCamera(const Camera& camera) {
    if (camera.target && !camera.target->isRenderTarget()) return;
    CameraPass(device(), camera, m_screenQuad, m_drawNumber).draw(camera.target ? *camera.target : screenPicture());
}

void Graphics::drawFrame() {
    ++m_drawNumber;
    // `device()` must be called before the direct uses of `m_device` below, as it may be the call
    // that creates it.
    device().stats = {};
    Texture& picture = screenPicture();
    m_device->beginPass(picture, nullptr, wholeOf(picture));
    // Cameras that clear nothing, or only a part of the screen, would otherwise leave the last
    // frame showing.
    m_device->clear(COLOR_BLACK, true);

    // Pictures come first, whatever their cameras' depth, so that the screen never shows those of the last frame.
    sortCameras();
    // Both groups keep their order by depth. A camera with a `depthTarget` stays among the
    // screen's cameras, because it uses a depth buffer that it doesn't own.
    std::ranges::stable_partition(m_cameras,
                                  [](const Camera* camera) { return camera->target && !camera->depthTarget; });
    for (const Camera* camera : m_cameras) {
        drawCamera(*camera);
        callOnNode(*camera, &Component::afterDraw);
    }
    if (m_debugOverlay) {
        // The cameras and their hooks may have left another target or a smaller viewport in place.
        m_device->beginPass(picture, nullptr, wholeOf(picture));
        m_debugOverlay->draw(*m_device);
    }
    lastFrame = m_device->stats;
}

void Graphics::present() {
    if (display() != Display::Window) return;
    m_device->present(screenPicture(), m_window->pictureArea());
    m_window->swap();
}

Image Graphics::readScreen() {
    Image image = screenPicture().readBack();
    // Drawing may leave any alpha in the picture; the image handed out is opaque.
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Graphics::renderNow(const Camera& camera) {
    callOnNode(camera, &Component::beforeDraw);
    // The `beforeDraw` hooks have run by now, so their effects are the same with and without
    // drawing.
    if (display() == Display::None) return;
    ++m_drawNumber;
    drawCamera(camera);
    // With no frame shown, the driver would keep the work, and the memory that it takes, for as long as it liked. A
    // window hands the work over at each swap, and waiting here would stall every render icon of a menu.
    if (display() != Display::Window) m_device->finish();
}

void Graphics::blit(const Material& material) {
    if (!material.shader()) return;
    device().beginPass(screenPicture(), nullptr, wholeOf(screenPicture()));
    m_device->draw({}, {material.shader(), &material, &m_screenQuad, m_screenQuad.subMesh(0)});
}

void blitToScreen(const std::shared_ptr<Texture>& source, Material& material) {
    material.setMainTexture(source);
    Graphics::get().blit(material);
}

void clearTarget(Texture& target, const Color& color) {
    Device& device = Graphics::get().device();
    device.beginPass(target, nullptr, wholeOf(target));
    device.clear(color, false);
}

}  // namespace engine
