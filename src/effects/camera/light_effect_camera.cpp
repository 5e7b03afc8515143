/*
 * Sets a camera up to draw the effect layer alone, after the scene and without clearing, so that
 * what is already in the target stays beneath the effects.
 */
#include "effects/camera/light_effect_camera.h"

#include "core/config/layers.h"
#include "engine/render/camera.h"

namespace brisel {

void CLightEffectCamera::showEffectsOnly(engine::Camera& camera) {
    constexpr float AFTER_THE_SCENE = 0.5f;
    camera.layers = e_Layer::Effect;
    camera.depth = AFTER_THE_SCENE;
    camera.clearMode = engine::ClearMode::Nothing;
}

void CLightEffectCamera::initialize(engine::Camera& camera) {
    becomeInstance("already exist CEffectCamera");
    showEffectsOnly(camera);
}

}  // namespace brisel
