/*
 * Sets up an outline pass over the character layers and works out the outline width each tick. A
 * shrink started by change takes precedence over the regular sine pulse.
 */
#include "characters/camera/target_camera.h"

#include "core/config/layers.h"
#include "core/maths/angle.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"

namespace brisel {

void CTargetCamera::created() {
    if (m_instance) log::error("already exist instance");
    m_instance = this;
}

void CTargetCamera::destroyed() {
    // Another camera may have registered since; its entry must survive.
    if (m_instance == this) m_instance = nullptr;
}

void CTargetCamera::initialize(engine::Camera& camera) {
    camera.depth = -0.7f;
    camera.clearMode = engine::ClearMode::Nothing;
    camera.layers = e_Layer::Player | e_Layer::NpcSheer | e_Layer::NpcNoSheer;
    camera.replacementShader = engine::Shader::find("Custom/Outline");
}

void CTargetCamera::change() {
    m_angChange = Angle::InitLerpFactor();
}

void CTargetCamera::tick() {
    constexpr float CHANGE_SECONDS = 1.0f;
    constexpr float PULSE_DEGREES_PER_SECOND = 360.0f;
    if (m_angChange > 0) {
        m_width = (1.0f - Angle::LerpFactor(m_angChange, CHANGE_SECONDS)) * kOutlineWidthChanged;
        return;
    }
    m_angAnim = Angle::Normalize(m_angAnim + Angle::Deg2Ang(deltaTime() * PULSE_DEGREES_PER_SECOND));
    // The shifted sine runs from 0 to 2, so the width swings between 0 and 0.004.
    m_width = (Angle::Sin(m_angAnim) + 1.0f) * kOutlineWidth;
}

}  // namespace brisel
