/*
 * Draws buttons and turns touches into taps, check states or a closed window. `procHit` feeds
 * `m_tProcHit`, and `looksPressed` derives from it which of two looks `render` draws. Check boxes
 * and radios add a lasting state, and pass the base the state that a tap should give.
 */
#include "ui/controls/ctrl_button.h"

#include "core/records/five_cc.h"
#include "ui/window_base.h"

namespace brisel {

CWinCtrlButton::CWinCtrlButton(CWindowBase& cWindow, e_WinCtrlKind eKind) : CWinCtrlBase(cWindow, eKind) {
    m_aTexture[0].partId = FiveCC::Id("BTN0?");
    m_eTextAnchor = e_Anchor::Center;
    m_cTextOne = std::make_unique<CWinTextOne>();
    useClickSound();
}

void CWinCtrlButton::onResetParts(int slot) {
    if (slot == 0) {
        getParts2State(m_aParts, 0);
    } else {
        CWinCtrlBase::onResetParts(slot);
    }
}

void CWinCtrlButton::render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) {
    if (partId() != 0) renderParts(mesh, m_aParts[looksPressed()].get(), pos, color * getColor(0), clip);
    for (int slot = 1; slot < nTexture; ++slot) renderSlot(slot, pos, color, clip);
    renderCaption(pos, textMesh, color, clip);
    // Stepped after drawing, so that this frame still shows the state that `procHit` left.
    m_tProcHit.update();
}

void CWinCtrlButton::procHit(CWindowMgr& cWindowMgr, CInput::e_State state) {
    CWinCtrlBase::procHit(m_tProcHit, cWindowMgr, state);
}

void CWinCtrlCheckbox::update(const Vec3& pos, int priority) {
    CWinCtrlButton::update(pos, priority);
    // The contents take `m_absPriority`, so the button's own update has to come first.
    if (m_bCheckState && m_contents) m_contents->update(pos, m_absPriority);
}

void CWinCtrlCheckbox::render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) {
    CWinCtrlButton::render(pos, mesh, textMesh, color, clip);
    if (m_bCheckState && m_contents) m_contents->render(color, clip);
}

std::optional<CCollision> CWinCtrlCheckbox::checkHit(Vec2 touchPos, const ClipRect* clip, CStick* stick) {
    if (clip && !clip->check(touchPos)) return std::nullopt;
    // The box itself goes before its contents, which can be hit only while it is on. A touch
    // outside the clip reaches neither.
    if (isHit(touchPos)) return CCollision(*this);
    return m_bCheckState && m_contents ? m_contents->checkHit(touchPos, clip, stick) : std::nullopt;
}

void CWinCtrlCheckbox::procHit(CWindowMgr& cWindowMgr, CInput::e_State state) {
    CWinCtrlBase::procHit(m_tProcHit, cWindowMgr, state, !m_bCheckState);
}

void CWinCtrlRadio::procHit(CWindowMgr& cWindowMgr, CInput::e_State state) {
    // Asks for on, not for the opposite, so a tap on a radio that is already on does not turn it
    // off.
    CWinCtrlBase::procHit(m_tProcHit, cWindowMgr, state, true);
}

void CWinCtrlRadio::setCheckState(bool check) {
    for (CWinCtrlBase* peer : m_aGroup) {
        // Written directly, since `setCheckState` on a peer would start the same round through the
        // group again.
        if (auto* radio = dynamic_cast<CWinCtrlRadio*>(peer)) radio->m_bCheckState = !check;
    }
    // Comes last, because the group may contain this radio too, and the loop would then have
    // overwritten its state.
    m_bCheckState = check;
}

CWinCtrlCloseButton::CWinCtrlCloseButton(CWindowBase& cWindow)
    : CWinCtrlButton(cWindow, e_WinCtrlKind::WINDOWCLOSEBUTTON) {
    m_aTexture[0].partId = FiveCC::Id("CLOS?");
}

void CWinCtrlCloseButton::procHit(CWindowMgr&, CInput::e_State state) {
    // Only makes the button look pressed; the window closes on release.
    if (state == CInput::e_State::On) m_tProcHit.tap = true;
    if (state == CInput::e_State::Release) m_cWindowBase->close(0);
}

}  // namespace brisel
