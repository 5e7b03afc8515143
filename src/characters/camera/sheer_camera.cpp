/*
 * Sets up a pass that clears nothing and draws two character layers over the existing picture with
 * a replacement shader, and sets a global shader colour.
 */
#include "characters/camera/sheer_camera.h"

#include "core/config/layers.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"

namespace brisel {

void CSheerCamera::initialize(engine::Camera& camera) {
    engine::setGlobalColor("_SheerColor", {0.1f, 0.1f, 0.1f, 1.0f});
    camera.depth = -0.5f;
    camera.clearMode = engine::ClearMode::Nothing;
    camera.layers = e_Layer::Player | e_Layer::NpcSheer;
    camera.replacementShader = engine::Shader::find("Custom/Sheer");
}

}  // namespace brisel
