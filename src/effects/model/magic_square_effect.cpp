/*
 * Finds a material once at creation, then blends its colour each tick along a sine wave.
 */
#include "effects/model/magic_square_effect.h"

#include "core/maths/angle.h"
#include "effects/effect_maths.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/values.h"

namespace brisel {

void CMagicSquareEffect::readValues(const engine::Values& values) {
    values.read("color0", color0);
    values.read("color1", color1);
    values.read("speed", speed);
}

void CMagicSquareEffect::created() {
    if (const auto* renderer = node().componentInTree<engine::Renderer>()) m_material = renderer->material();
}

void CMagicSquareEffect::tick() {
    if (!m_material) return;
    // At speed 2, a frame of 0.25 seconds adds 180 degrees.
    m_angAnim = turned(m_angAnim, Angle::Deg2Ang(speed * deltaTime() * 360.0f));
    // Maps the sine from -1..1 to 0..1, so the first blend starts near the middle.
    m_material->setColor("_Color0", engine::lerp(color0, color1, (Angle::Sin(m_angAnim) + 1.0f) * 0.5f));
}

}  // namespace brisel
