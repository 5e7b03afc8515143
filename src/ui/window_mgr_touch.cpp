#include "core/system/main_system_base.h"
#include "ui/text/rich_text_one.h"
#include "ui/window_mgr.h"

namespace brisel {

std::optional<CCollision> CWindowMgr::procCollision() {
    if (m_cStick && m_cStick->state() == CInput::e_State::Off) {
        m_cStick->setUseWindow(false);
        endTouch();
        return std::nullopt;
    }
    // An unclaimed press is a new finger, which has taken the stick over in the frame in which the last one left it.
    if (m_cStick && m_cStick->state() == CInput::e_State::Press && !m_cStick->isUseWindow()) endTouch();
    // A finger that waited without a stick takes the freed one in whatever state, also lifted: its touch is not the
    // one tracked, whose control would take its lift for a second tap (the menu button closed its display twice).
    if (m_cStick && m_cStick->id() != m_iStickFinger) endTouch();

    if (const CWindowBase* top = topMostWindow(); top && top->isFade()) return std::nullopt;
    // A window tapped in a scene change's fade opened what could load nothing (the menu asked for its models).
    if (CMainSystemBase::isAnySceneChanging()) return std::nullopt;
    return m_cStick ? followTouch() : findTouch();
}

void CWindowMgr::endTouch() {
    m_winLastHit.reset();
    m_cStick = nullptr;
}

/// The control that a touch began on keeps it wherever the finger goes; only a drop looks for another.
std::optional<CCollision> CWindowMgr::followTouch() {
    const Vec2 pos = m_cStick->screenPos();
    const CInput::e_State state = m_cStick->state();
    if (state == CInput::e_State::OnMove) m_vDragVelocity = {pos.x - m_vOldTouchPos.x, m_vOldTouchPos.y - pos.y};
    m_vOldTouchPos = pos;

    std::optional<CCollision> hit;
    if ((state == CInput::e_State::Release || state == CInput::e_State::ReleaseMove) && getDragCtrl()) {
        hit = hitWindows(*m_cStick);
    }
    if (hit) {
        m_winLastHit = hit->window;
    } else if (m_cCollision && m_cCollision->isAlive()) {
        hit = m_cCollision;
    }
    if (hit) {
        procHit(*hit);
    } else if (state == CInput::e_State::Press && closePopup()) {
        m_winLastHit.reset();
    }
    return hit;
}

std::optional<CCollision> CWindowMgr::findTouch() {
    int fingers = 0;
    for (CStick& stick : m_cInput->sticks()) {
        if (stick.state() == CInput::e_State::Off) continue;
        ++fingers;
        std::optional<CCollision> hit = hitWindows(stick);
        if (!hit) continue;

        m_vOldTouchPos = stick.screenPos();
        m_cStick = &stick;
        m_iStickFinger = stick.id();
        if (stick.state() == CInput::e_State::Press) stick.setUseWindow(true);
        m_winLastHit = hit->window;
        if (closePopup()) {
            m_winLastHit.reset();
            return std::nullopt;
        }
        procHit(*hit);
        return hit;
    }
    if (fingers == 1 && closePopup()) m_winLastHit.reset();
    return std::nullopt;
}

std::optional<CCollision> CWindowMgr::hitWindows(CStick& cStick) const {
    for (CWindowBase* window : m_aWindow) {
        if (!window) continue;
        if (auto hit = window->checkHit(cStick.screenPos(), &cStick)) return hit;
    }
    return std::nullopt;
}

bool CWindowMgr::closePopup() {
    if (focusObject()) return false;
    bool hitAbove = false;
    for (CWindowBase* window : windows()) {
        switch (window->priorityStyle()) {
        // An overlay that opened over a topmost box stands above it: using its touches up would leave neither
        // window answerable, as when a lesson's message with its backdrop opens over a box.
        case e_WinStyle::TOPMOST: return m_winLastHit != window && !hitAbove;
        case e_WinStyle::POPUP:
            if (m_winLastHit == window || window->isFade()) return false;
            window->close(0);
            return true;
        case e_WinStyle::TOP:
            hitAbove = hitAbove || m_winLastHit == window;
            if (window->hasStyle(e_WinStyle::NOECLIPSE)) continue;
            return false;
        default: return false;
        }
    }
    return false;
}

void CWindowMgr::procHit(CCollision& cCollision) {
    const CInput::e_State state = m_cStick->state();
    cCollision.state = state;
    if (!cCollision.window->procHitCommon(*this, cCollision.ctrl)) return;

    if (state == CInput::e_State::Press) {
        prepareDrag(cCollision);
        bringToTop(*cCollision.window);
        setFocusObject(nullptr);
    } else if (state == CInput::e_State::Release) {
        setFocusObject(dynamic_cast<IWinKeyFocusable*>(cCollision.ctrl.get()));
    }
    // Losing the focus may commit an entry, and so run any hook.
    if (!cCollision.isAlive()) return;

    if (cCollision.richtext) {
        cCollision.richtext->lock()->procHit(state);
    } else {
        cCollision.ctrl->procHit(*this, state);
    }
}

}  // namespace brisel
