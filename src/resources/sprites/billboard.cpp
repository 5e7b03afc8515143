/*
 * Places billboards for the main camera: a request shifts its point along the line of sight and
 * adds a quad, and buildMesh hands the camera's axes to the material.
 */
#include "resources/sprites/billboard.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace brisel {

void CBillboardBase::request(const One& one) {
    // The camera is looked up only when there is an offset to apply.
    request(one, one.zoffset == 0.0f ? std::nullopt : mainView());
}

void CBillboardBase::request(const One& one, const std::optional<engine::CameraView>& view) {
    if (m_mesh)
        addBillboard(one.eOrigin, calcZoffset(view, one.pos, one.zoffset), one.color, one.uv, one.rotate, one.size);
}

Vec3 CBillboardBase::calcZoffset(const Vec3& pos, float zoffset) {
    return calcZoffset(zoffset == 0.0f ? std::nullopt : mainView(), pos, zoffset);
}

Vec3 CBillboardBase::calcZoffset(const std::optional<engine::CameraView>& view, const Vec3& pos, float zoffset) {
    if (!view || zoffset == 0.0f) return pos;
    const Vec3 onScreen = view->worldToScreen(pos);
    // A point behind the camera stays where it is.
    if (onScreen.z < 0.0f) return pos;
    const engine::Ray ray = view->screenRay(Vec2(onScreen));
    // A point 10 away from the ray's origin with an offset of 2 lands at 12; with -12 it stops at
    // the origin.
    return ray.origin + ray.direction * std::max(0.0f, glm::distance(pos, ray.origin) + zoffset);
}

std::optional<engine::CameraView> CBillboardBase::mainView() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? std::optional(camera->view()) : std::nullopt;
}

bool CBillboardBase::buildMesh() {
    if (!CSpriteBase::buildMesh()) return false;
    const engine::Camera* camera = engine::Camera::main();
    // The base mesh is already built here, but without a camera there are no axes, so the result
    // is false.
    if (!camera) return false;
    m_axisX = camera->node().right();
    m_axisY = camera->node().up();
    m_material->setVector("_X", Vec4(m_axisX, 0.0f));
    m_material->setVector("_Y", Vec4(m_axisY, 0.0f));
    return true;
}

}  // namespace brisel
