/*
 * Sets up interface cameras, changes the resolution, places markers for world positions and finds
 * what lies under a touch. The ranged `setResolution` clamps the current size and leaves the rest
 * to the plain one, which also rescales the safe area. The shorter `getCollider` calls the longer
 * one and drops the hit point.
 */
#include <algorithm>

#include "core/config/brisel_config.h"
#include "core/util/brisel_utility.h"
#include "engine/physics/queries.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace brisel {

engine::Camera& BriselUtility::addUICamera(Node& go, uint32_t eLayer, float depth) {
    auto& camera = go.addComponent<engine::Camera>();
    camera.clearMode = engine::ClearMode::Nothing;
    camera.layers = eLayer;
    camera.orthographic = true;
    camera.orthographicSize = uiCameraSize();
    camera.nearPlane = 0.1f;
    camera.farPlane = 1000.0f;
    camera.depth = depth;
    return camera;
}

float BriselUtility::uiCameraSize() {
    // Half the height, since an orthographic size counts from the centre to the edge: 1080 pixels
    // give 540. The division is in integers, so 1081 gives 540 as well.
    return static_cast<float>(engine::screen::height() / 2);
}

void BriselUtility::setResolution(int w, int h, bool /*bFullscreen*/, e_ResolutionPriority ePriority) {
    // Multiplying first matters in integers, as 1080 / 1920 alone would be 0.
    const int heightForWidth = w * engine::screen::height() / engine::screen::width();
    const int widthForHeight = h * engine::screen::width() / engine::screen::height();
    // `Auto` takes the candidate with the larger area. On a 1920 x 1080 screen a wish for 1280 x
    // 800 offers 1280 x 720 or 1422 x 800; the second is larger, so the height stays and the width
    // becomes 1422.
    const bool keepsWidth = ePriority == e_ResolutionPriority::Auto ? w * heightForWidth > widthForHeight * h
                                                                    : ePriority == e_ResolutionPriority::Width;
    if (keepsWidth) {
        h = heightForWidth;
    } else {
        w = widthForHeight;
    }
    engine::screen::setResolution(w, h);
    log::info("x:{}  y:{}:{}", w, h, nameOf(ePriority));

    const Rect safe = engine::screen::safeArea();
    const Vec2 display = engine::screen::displaySize();
    const Vec2 size(w, h);
    // The safe area is taken as a share of the display and applied to the new size: a left edge at
    // 100 of 2000 pixels lands at 50 when `w` is 1000.
    BriselConfigBase::setSafeArea({size.x * safe.x / display.x, size.y * safe.y / display.y,
                                   size.x * safe.width / display.x, size.y * safe.height / display.y});
}

void BriselUtility::setResolution(int minW, int maxW, int minH, int maxH, bool bFullscreen,
                                  e_ResolutionPriority ePriority) {
    // `std::clamp` requires that neither minimum exceeds its maximum.
    setResolution(std::clamp(engine::screen::width(), minW, maxW), std::clamp(engine::screen::height(), minH, maxH),
                  bFullscreen, ePriority);
}

bool BriselUtility::calcOutsidePosition(Vec3& res, const Vec3& pos, const engine::Camera& camera, float frameWidth) {
    const Vec3 inView = camera.worldToViewport(pos);
    const bool isBehind = inView.z < 0.0f;
    // From the centre, with the border at 1 and y downward. The projection mirrors what lies behind the camera.
    Vec2 point = Vec2(inView.x - 0.5f, 0.5f - inView.y) * (isBehind ? -2.0f : 2.0f);
    // The larger axis decides, so dividing by it moves the point along its line onto the border:
    // (2, 0.5) becomes (1, 0.25).
    const float reach = std::max(std::abs(point.x), std::abs(point.y));
    const bool isOutside = isBehind || reach > 1.0f;
    // A reach of 0 gets here only for a point straight behind the camera. It has no direction to
    // divide out, so it goes to the middle of the bottom edge.
    if (isOutside) point = reach > 0.0f ? point / reach : Vec2(0.0f, 1.0f);

    const Rect viewport = camera.pixelViewport();
    const Vec2 half = Vec2(viewport.width, viewport.height) / 2.0f;
    // In an 800 x 600 view with a frame of 20, (1, 0.25) lands at 400 + 380 = 780 and 300 + 0.25 *
    // 280 = 370.
    res = Vec3(half + point * (isOutside ? half - frameWidth : half), inView.z);
    return isOutside;
}

void BriselUtility::screenShot(engine::Texture& rt, const std::string& path) {
    if (const auto problem = engine::writeFile(path, engine::encodePng(rt.readBack()))) log::error("{}", *problem);
}

engine::Collider* BriselUtility::getCollider(const Vec2& posTouch, uint32_t layerMask) {
    Vec3 point;
    return getCollider(point, posTouch, layerMask);
}

engine::Collider* BriselUtility::getCollider(Vec3& rPos, const Vec2& posTouch, uint32_t layerMask) {
    // Reset first, so a miss or an absent main camera leaves zero instead of an old point.
    rPos = Vec3();
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    // Maps -1 to 1 onto the screen: on a width of 800, 0 gives 400 and 0.5 gives 600.
    const Vec2 pixel = (posTouch + 1.0f) * Vec2(engine::screen::width(), engine::screen::height()) / 2.0f;
    const auto hit = engine::physics::rayCast(camera->screenRay(pixel), engine::physics::UNLIMITED, layerMask);
    if (!hit) return nullptr;
    rPos = hit->point;
    return hit->collider;
}

}  // namespace brisel
