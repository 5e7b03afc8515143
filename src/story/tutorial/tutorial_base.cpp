/*
 * Gives tutorials their shared ground: the pointers to the game's managers, the overlay window,
 * the holds on input, camera and windows, and helpers that lock a window down to one control.
 * initialize must succeed before update does useful work, and release closes the overlay and hands
 * the holds back. CTutorialScript builds on this with a wait timer and a step number: update runs
 * the current step, and say, ask and onNext move the number on.
 */
#include "story/tutorial/tutorial_base.h"

#include <algorithm>
#include <utility>

#include "characters/camera/follow_camera.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/input/input.h"
#include "core/maths/angle.h"
#include "core/save/own_data.h"
#include "core/system/main.h"
#include "core/system/main_system_base.h"
#include "story/tutorial/tutorial_mgr.h"
#include "story/tutorial/windows/win_tutorial.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

template <class Test>
bool anyStickState(Test test) {
    return CInput::Instance() && std::ranges::any_of(CInput::Instance()->sticks(), test, &CStick::state);
}

/// The open window, with the flag set on all its controls.
CWindowBase* disableWhole(uint32_t id, bool disable) {
    CWindowBase* window = CWindowMgr::Instance() ? CWindowMgr::Instance()->find(id) : nullptr;
    if (window) window->setDisableRecursive(disable);
    return window;
}

}  // namespace

bool CTutorialBase::initialize() {
    m_own = COwnData::Instance();
    m_mgr = CTutorialMgr::Instance();
    m_winmgr = CWindowMgr::Instance();
    m_charmgr = CCharMgr::Instance();
    // The hero may not exist yet. The check below then answers false, and the manager asks again
    // in the next frame, with every pointer fetched afresh.
    m_player = m_charmgr ? m_charmgr->player() : nullptr;
    if (!m_own || !m_mgr || !m_winmgr || !m_player) return false;
    m_hp = m_player->hp();
    return true;
}

bool CTutorialBase::update() {
    // Writes back the health noted in initialize, so healing during the tutorial is undone just as
    // damage is.
    if (m_player) m_player->setHp(m_hp);
    return false;
}

void CTutorialBase::release() {
    if (m_cWinTutorial && !m_cWinTutorial->isClose()) m_cWinTutorial->close();
    m_cWinTutorial.reset();
    // A change of scene takes the field and its windows away, and all that was held of them.
    const CMainSystemBase* system = CMainSystemBase::Instance();
    if (system && !system->isChangingScene()) giveBack();
}

void CTutorialBase::hideWindow(CWindowBase* window, bool hide) {
    CMain::hideDisplay(window, hide, *this, name());
}

void CTutorialBase::hideCtrl(CWinCtrlBase* ctrl, bool hide) {
    CMain::hideDisplay(ctrl, hide, *this, name());
}

void CTutorialBase::blockInput(bool block) {
    if (m_player) m_player->setBlockInput(block, *this, name());
}

void CTutorialBase::blockCamera(bool block) {
    if (m_player) m_player->setBlockCamera(block, *this, name());
}

void CTutorialBase::giveBack() {
    CMain::giveBackDisplays(*this);
    // The holds are asked first, so that only a block which this tutorial itself still has is
    // lifted, and a second call changes nothing.
    if (m_player && m_player->inputHold().isHeldBy(*this)) blockInput(false);
    if (m_player && m_player->cameraHold().isHeldBy(*this)) blockCamera(false);
}

void CTutorialBase::opendTutorialWindow() {
    m_cWinTutorial = findWindow<CWinTutorial>();
    if (!m_cWinTutorial) m_cWinTutorial = CWinTutorialBase::create();
    if (m_cWinTutorial) m_cWinTutorial->setTutorial(this);
}

std::optional<std::string> CTutorialBase::caption(uint32_t id) {
    return id != 0 ? CMessage::tutorial->find(id) : std::nullopt;
}

CWinCtrlBase* CTutorialBase::findCtrl(const CWindowBase& window, uint32_t control) {
    return window.find(control);
}

// The order matters: the whole window gets the flag first, then `except` is flipped back. With
// `except` 0, or a window that is not open, no control is flipped and the answer is null.
CWinCtrlBase* CTutorialBase::setDisable(uint32_t window, bool disable, uint32_t except) {
    const CWindowBase* open = disableWhole(window, disable);
    CWinCtrlBase* ctrl = open && except != 0 ? findCtrl(*open, except) : nullptr;
    if (ctrl) ctrl->setDisable(!disable);
    return ctrl;
}

CWinCtrlBase* CTutorialBase::setDisable(uint32_t window, bool disable, uint32_t list, int item, uint32_t except,
                                        bool all) {
    // The list itself must be flipped too, or the control inside it would stay under a disabled
    // parent. An `except` of 0 passes 0 on, so the whole window keeps one state and null is
    // answered.
    const CWinCtrlBase* listCtrl = setDisable(window, disable, except != 0 ? list : 0);
    CWinContents* row = listCtrl && item < listCtrl->count() ? listCtrl->getContentsFromIndex(item) : nullptr;
    CWinCtrlBase* ctrl = row ? row->find(except) : nullptr;
    if (!ctrl) return nullptr;
    if (all) row->setDisableRecursive(!disable);
    ctrl->setDisable(!disable);
    return ctrl;
}

void CTutorialBase::setCamera(CFollowCamera& camera, const Vec3& target, const Vec3& origin, float pitch, float time,
                              float distance) {
    // The yaw runs from origin to target, measured from the z axis: an offset of 3 in x and 3 in z
    // gives 45 degrees, 3 in x alone gives 90.
    const float yaw = Angle::Rad2Deg(std::atan2(target.x - origin.x, target.z - origin.z));
    camera.set(target, {pitch, yaw}, time, distance);
}

bool CTutorialBase::isInput() {
    return anyStickState([](e_StickState state) { return state != e_StickState::Off; });
}

bool CTutorialBase::isReleaseInput() {
    return anyStickState(
        [](e_StickState state) { return state == e_StickState::Release || state == e_StickState::ReleaseMove; });
}

bool CTutorialScript::update() {
    // Without its hero or its overlay a tutorial can show nothing more, and would hold the field for good: it ends,
    // and gives back what it holds.
    if (!m_player || !m_cWinTutorial) return false;
    CTutorialBase::update();
    if (m_tmWait > 0.0f) {
        m_tmWait -= deltaTime();
        // With 0.05 s left and frames of 0.03 s, the first frame leaves 0.02 and waits; the second
        // falls to -0.01, clears the timer and runs the step at once.
        if (m_tmWait >= 0.0f) return true;
        m_tmWait = 0.0f;
    }
    runStep();
    return true;
}

void CTutorialScript::onNext() {
    // The old message goes before the step number rises, so the following step starts without it.
    if (m_cWinTutorial) m_cWinTutorial->setDesc(std::nullopt);
    next();
}

void CTutorialScript::say(uint32_t message) {
    // The overlay is used unchecked here and in ask, which holds for calls from runStep because
    // update has tested it just before.
    m_cWinTutorial->setDesc(caption(message));
    next();
}

void CTutorialScript::ask(uint32_t message) {
    m_cWinTutorial->setDescWithButton(caption(message));
    next();
}

}  // namespace brisel
