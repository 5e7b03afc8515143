/*
 * Starts the title scene by playing its music, fading in over one second and opening its window; a
 * missing sound manager or fade screen is skipped.
 */
#include "core/system/title.h"

#include "core/system/main_system.h"
#include "resources/sound/sound_effect_mgr.h"
#include "screens/system/win_title.h"

namespace brisel {

void CTitle::started() {
    constexpr float FADE_IN_SECONDS = 1.0f;
    if (auto* sound = CSoundEffectMgr::Instance()) sound->playBgm(c_BGM::Title, true, 1.0f);
    if (auto* system = CMainSystem::Instance(); system && system->fadeScreen()) {
        system->fadeScreen()->startFadeIn(FADE_IN_SECONDS);
    }
    CWinTitleBase::create(nullptr);
}

}  // namespace brisel
