/*
 * Shakes the main camera while a billboard animation runs. The inherited update() keeps the clock
 * and the angle, and render() moves the camera instead of requesting a quad.
 */
#include "effects/billboard/camera_shake.h"

#include <cmath>

#include "core/maths/angle.h"
#include "core/system/main_system_base.h"
#include "effects/play_effect.h"
#include "engine/render/camera.h"

namespace brisel {

void CCameraShakeEffectOne::render() {
    if (!m_fmNow || !m_camera || areEffectsBlocked()) return;
    // Alpha scales the whole jolt: 51 gives 0.2, so a width of 0.5 shifts the view by up to 0.1
    // either way.
    const float strength = m_fmNow->color.a / 255.0f;
    const float widestRoll = strength * Angle::Ang2Rad(m_angle);

    const float sideways = CMainSystemBase::randf(-1.0f, 1.0f) * m_cBA->m_size.x * strength;
    const float upward = CMainSystemBase::randf(-1.0f, 1.0f) * m_cBA->m_size.y * strength;
    const float roll = CMainSystemBase::randf(-widestRoll, widestRoll);

    Node& eye = m_camera->node();
    const Vec3 right = eye.right();
    const Vec3 up = eye.up();
    eye.setPosition(eye.position() + right * sideways + up * upward);
    // Tilting the up vector towards the right rolls the view and keeps its direction; a roll of 0
    // leaves it upright.
    eye.setRotation(engine::lookRotation(eye.forward(), right * std::sin(roll) + up * std::cos(roll)));
}

}  // namespace brisel
