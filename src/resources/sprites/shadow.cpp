/*
 * Draws shadows as quads on the ground, whose direction and colour are held by the material and so
 * are shared by the quads drawn with it.
 */
#include "resources/sprites/shadow.h"

#include "core/maths/angle.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace brisel {

int CShadow::initialize(std::shared_ptr<engine::Material> material) {
    const int result = CSpriteBase::initialize(std::move(material));
    // Runs after the base call because it takes the material from the renderer; the argument has
    // been moved away by then.
    setShadowSetting(Angle::Deg2Ang(225), engine::COLOR_BLACK.withAlpha(0.5f));
    return result;
}

void CShadow::setShadowSetting(int ang, const Color& color) {
    const auto* renderer = node().component<engine::Renderer>();
    if (!renderer) return log::error("renderer == null");
    const auto material = renderer->material();
    if (!material) return log::error("material == null");
    const float sin = Angle::Sin(ang);
    const float cos = Angle::Cos(ang);
    // Both axes have a y of 0, which keeps the quads level. For a quarter turn sin is 1 and cos is
    // 0, giving (0, 0, 1) and (-1, 0, 0).
    material->setVector("_X", {cos, 0.0f, sin, 0.0f});
    material->setVector("_Y", {-sin, 0.0f, cos, 0.0f});
    material->setColor("_Color", color);
}

void CShadow::request(const One& one) {
    // The rotation is 0 because the turn comes from the material's axes.
    if (m_mesh) addBillboard(one.eOrigin, one.pos, one.uv, 0, one.size);
}

Vec4 CShadow::getUVOffset(e_BillboardOrigin eOrigin) const {
    switch (eOrigin) {
    case e_BillboardOrigin::Top: return {-0.5f, 0.2f, 0.5f, -0.8f};
    case e_BillboardOrigin::Bottom: return {-0.5f, 0.8f, 0.5f, 0.2f};
    default: return {-0.5f, 0.5f, 0.5f, -0.5f};
    }
}

}  // namespace brisel
