/*
 * Sets the ending scene up in one pass: a black background, the music, a fade in and then the
 * credits window. A camera, sound manager or fade screen that is absent is skipped, and the window
 * is created regardless.
 */
#include "story/ending/ending.h"

#include "core/system/main_system.h"
#include "engine/render/camera.h"
#include "resources/sound/sound_effect_mgr.h"
#include "story/ending/win_ending.h"

namespace brisel {

void CEnding::started() {
    constexpr float FADE_IN_SECONDS = 1.0f;
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->clearMode = engine::ClearMode::Color;
        camera->clearColor = engine::COLOR_BLACK;
    }
    if (auto* sound = CSoundEffectMgr::Instance()) sound->playBgm(c_BGM::Ending, false, 1.0f);
    if (auto* system = CMainSystem::Instance(); system && system->fadeScreen()) {
        system->fadeScreen()->startFadeIn(FADE_IN_SECONDS);
    }
    CWinEndingBase::create();
}

}  // namespace brisel
