/*
 * Fades a full-screen quad by moving the tint that `CBG::lateTick` gives to the material.
 */
#include "core/system/fade_screen.h"

#include "core/maths/angle.h"
#include "core/system/main_system_base.h"

namespace brisel {

void CFadeScreen::created() {
    constexpr float ABOVE_THE_WINDOWS = 2.0f;
    // Layer and depth must be set before `CBG::created`, which reads both to make the camera.
    m_eLayerId = e_LayerId::Fade;
    m_depth = ABOVE_THE_WINDOWS;
    CBG::created();
    node().setActive(false);
}

void CFadeScreen::started() {
    constexpr float FADE_NODE_Z = -100.0f;
    node().setPosition({Vec2(node().position()), FADE_NODE_Z});
    startRoutine(joinMainSystem());
}

Routine CFadeScreen::joinMainSystem() {
    co_await until([] { return CMainSystemBase::Instance() != nullptr; });
    CMainSystemBase::Instance()->regist(node());
}

bool CFadeScreen::startFade(float alpha, float spd) {
    node().setActive(true);
    m_colFade = engine::COLOR_WHITE.withAlpha(alpha);
    // Two running fades would both write the tint, and the older one could switch the node off
    // under the newer.
    m_coFade.stop();
    m_bIsFade = true;
    m_coFade = startRoutine(fade(spd));
    return true;
}

Routine CFadeScreen::fade(float spd) {
    const Color from = m_colMaterial;
    for (int counter = Angle::InitLerpFactor(); counter > 0;) {
        m_colMaterial = engine::lerp(from, m_colFade, Angle::LerpFactor(counter, spd));
        co_await nextFrame();
    }
    m_colMaterial = m_colFade;
    m_bIsFade = false;
    // Only a finished fade to alpha 0 switches the node off; after a fade-out the quad goes on
    // covering the screen.
    if (isFadeIn()) node().setActive(false);
}

}  // namespace brisel
