/*
 * Runs the title screen: it tints and sways the background and turns the buttons into a new game,
 * a resumed one or the settings window. A new game clears the own data before restoring it, while
 * continuing restores it after a successful load.
 */
#include "screens/system/win_title.h"

#include "core/maths/angle.h"
#include "core/save/own_data.h"
#include "core/system/bg.h"
#include "core/system/main_system.h"
#include "core/util/brisel_utility.h"
#include "engine/platform/services.h"
#include "engine/render/material.h"
#include "screens/system/win_config.h"
#include "ui/message_box.h"

namespace brisel {
namespace {

constexpr MulId MSG_OVERWRITE_SAVE(100, 0, 30);
constexpr MulId MSG_SAVE_UNREADABLE(200, 0, 500);
constexpr float TITLE_FADE_SECONDS = 2.0f;
constexpr float SWAY_DEGREES_PER_SECOND = 10.0f;
constexpr Color BACKGROUND_TINT{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void CWinTitle::onCreate() {
    setFadespeed(TITLE_FADE_SECONDS);
    m_cBG = BriselUtility::getGameComponent<CBG>("BG");
    if (m_cBG) m_cBG->setMaterialColor(BACKGROUND_TINT);
    // Continue is offered only if a save file exists when the window is created.
    setCtrlHide(BUTTON_Continue, !COwnData::Instance()->isExistSaveFile());
    setCtrlCaption(TEXT_Version, "ver." + engine::applicationVersion());
}

void CWinTitle::startFade(e_FadeState state) {
    CWindowBase::startFade(state);
    m_bFadeLoaded = true;
}

void CWinTitle::onUpdate() {
    // The 16-bit angle wraps around by itself instead of growing. At 10 degrees a second, a full
    // sway takes about 36 seconds.
    m_ang = static_cast<uint16_t>(m_ang + Angle::Deg2Ang(deltaTime() * SWAY_DEGREES_PER_SECOND));
    if (m_cBG && m_cBG->material()) m_cBG->material()->setVector("_UVOffset", {0.0f, Angle::Sin(m_ang), 0.0f, 0.0f});
}

void CWinTitle::onClick(CWinCtrlBase& cCtrl) {
    // While a warp is under way a second click must not start or load a game again.
    if (CMainSystem::Instance()->isWarp()) return;
    switch (cCtrl.id()) {
    case BUTTON_Start:
        // With a save file present the player is asked first; otherwise there is nothing to
        // overwrite and the game starts at once.
        if (COwnData::Instance()->isExistSaveFile()) {
            CMessageBox::create(MSG_OVERWRITE_SAVE, CMessageBox::e_Type::YesNo, 0, btnStart);
        } else {
            start();
        }
        break;
    case BUTTON_Continue: resume(); break;
    case BUTTON_Config: CWinConfig::create(); break;
    }
}

bool CWinTitle::btnStart(e_MessageBoxKind eKind, int) {
    if (eKind == e_MessageBoxKind::Yes) start();
    return true;
}

void CWinTitle::start() {
    COwnData::Instance()->clear();
    COwnData::Instance()->restore();
}

void CWinTitle::resume() {
    // Here 0 means that the load succeeded. With another result restore is not called, and a
    // message is shown instead.
    if (COwnData::Instance()->load() == 0) {
        COwnData::Instance()->restore();
    } else {
        CMessageBox::create(MSG_SAVE_UNREADABLE, CMessageBox::e_Type::Ok);
    }
}

}  // namespace brisel
