/*
 * Sends the effect layer to its own render target, tested against the scene's depth, and lays it
 * over the scene's picture on the way to the screen. setColor() has to come before initialize(),
 * which takes the depth target from it.
 */
#include "effects/camera/effect_camera.h"

#include "effects/camera/light_effect_camera.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace brisel {

void CEffectCamera::initialize(engine::Camera& camera) {
    becomeInstance("already exist CEffectCamera");
    m_rtEffect = engine::Texture::createRenderTarget(engine::screen::width(), engine::screen::height(),
                                                     engine::PixelFormat::Rgba4, false);
    CLightEffectCamera::showEffectsOnly(camera);
    camera.clearColor = engine::COLOR_CLEAR;
    camera.target = m_rtEffect;
    camera.depthTarget = m_rtColor;

    m_matPostRender = engine::Material::create("Custom/CompositeEffect");
    m_matPostRender->setTexture("_EffectTex", m_rtEffect);
}

void CEffectCamera::afterDraw() {
    if (!m_rtEffect) return;
    if (m_rtColor) engine::blitToScreen(m_rtColor, *m_matPostRender);
    // The camera itself clears nothing, so the effects are wiped here, after they have been shown,
    // to leave an empty target for the next frame.
    engine::clearTarget(*m_rtEffect, engine::COLOR_CLEAR);
}

}  // namespace brisel
