/*
 * Turns points between the world, a camera's view and the pixels of its target, and keeps running
 * cameras in the list that the renderer draws from. The viewport is stored as fractions and
 * becomes pixels only when asked for, so it follows a target that changes size. `view()` gathers
 * placement, projection and viewport into one `CameraView`, and the point conversions of `Camera`
 * go through such a view.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/running.h"

namespace engine {
namespace {

Vec2 targetSize(const Camera& camera) {
    return camera.target ? Vec2(camera.target->width(), camera.target->height())
                         : Vec2(screen::width(), screen::height());
}

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Running<Camera>::all())
        if (camera->isMain) return camera;
    return nullptr;
}

Rect Camera::pixelViewport() const {
    const Vec2 size = targetSize(*this);
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

void Camera::setPixelViewport(const Rect& pixels) {
    const Vec2 size = targetSize(*this);
    viewport = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

// A viewport without width or height answers 1, so that the projection never divides by zero.
float Camera::aspect() const {
    if (fixedAspect > 0.0f) return fixedAspect;
    const Rect pixels = pixelViewport();
    return pixels.width > 0.0f && pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Mat4 Camera::worldToView() const {
    return viewMatrix(node().position(), node().rotation());
}

Mat4 Camera::projection() const {
    if (!orthographic) return glm::perspective(fieldOfView * DEG_TO_RAD, aspect(), nearPlane, farPlane);
    const float halfWidth = orthographicSize * aspect();
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

// A snapshot: later moves of the node don't reach it. In perspective `halfHeight` is measured at
// the near plane, so the default 60 degrees and 0.3 give tan(30°) * 0.3, about 0.173.
CameraView Camera::view() const {
    const Quat turn = node().rotation();
    return {.worldToView = worldToView(),
            .projection = projection(),
            .pixels = pixelViewport(),
            .position = node().position(),
            .rotation = turn,
            .forward = turn * VEC3_FORWARD,
            .aspect = aspect(),
            .halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * DEG_TO_RAD * 0.5f) * nearPlane,
            .nearPlane = nearPlane,
            .orthographic = orthographic};
}

// A clip x of 2 with w 4 gives 0.5, which becomes 0.75 of the viewport. When w is almost 0 the
// division is skipped and the point lands in the middle, at 0.5.
Vec3 CameraView::worldToViewport(const Vec3& point) const {
    const Vec3 inView = transformPoint(worldToView, point);
    const Vec4 clip = projection * Vec4(inView, 1.0f);
    const Vec2 centered = std::abs(clip.w) > 1e-7f ? Vec2(clip) / clip.w : Vec2();
    return {centered * 0.5f + 0.5f, -inView.z};
}

Vec3 CameraView::worldToScreen(const Vec3& point) const {
    const Vec3 fraction = worldToViewport(point);
    return {pixels.x + fraction.x * pixels.width, pixels.y + fraction.y * pixels.height, fraction.z};
}

// Undoes the viewport mapping. In an 800 by 600 viewport at the origin, pixel (800, 300) becomes
// (1, 0), the middle of the right edge. In perspective the offset to the near plane is also the
// direction; orthographic rays are parallel and differ only in origin.
Ray CameraView::screenRay(const Vec2& pixel) const {
    const Vec2 centered = (pixel - Vec2(pixels.x, pixels.y)) / Vec2(pixels.width, pixels.height) * 2.0f - 1.0f;
    const Vec3 offset = rotation * Vec3(centered.x * halfHeight * aspect, centered.y * halfHeight, nearPlane);
    return {position + offset, orthographic ? forward : normalized(offset)};
}

void Camera::renderNow() {
    Graphics::get().renderNow(*this);
}

void Camera::activated() {
    Running<Camera>::add(this);
}

void Camera::deactivated() {
    Running<Camera>::remove(this);
}

void Camera::copyFrom(const Component& source, const NodeMap&) {
    copySettings(static_cast<const Camera&>(source));
}

}  // namespace engine
