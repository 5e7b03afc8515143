/*
 * Leaves its drawing to the window and keeps only the touch state and a laid-out caption. `render`
 * calls `onRender` on the window, which can get the text from `winTextOne`.
 */
#include "ui/controls/ctrl_canvas.h"

#include "ui/window_base.h"

namespace brisel {

CWinCtrlCanvas::CWinCtrlCanvas(CWindowBase& cWindow) : CWinCtrlBase(cWindow, e_WinCtrlKind::CANVAS) {
    m_bNohit = true;
}

void CWinCtrlCanvas::initialize() {
    m_cTextOne = std::make_unique<CWinTextOne>();
}

void CWinCtrlCanvas::render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) {
    // Nothing is drawn while the texture is pending, or when a mesh is passed but slot 0 has none.
    if (m_eUpdateFlag & e_UpdateFlag::TEXID || (mesh && !getWindowMesh(0))) return;
    m_cWindowBase->onRender(*this, pos, mesh, textMesh, color, clip);
    m_tProcHit.update();
}

void CWinCtrlCanvas::procHit(CWindowMgr& cWindowMgr, CInput::e_State state) {
    CWinCtrlBase::procHit(m_tProcHit, cWindowMgr, state);
}

const CWinTextOne* CWinCtrlCanvas::winTextOne() const {
    return m_cTextOne && m_cTextOne->Length() > 0 ? m_cTextOne.get() : nullptr;
}

void CWinCtrlCanvas::onResetCaption() {
    if (!m_caption.empty()) layOutWrappedCaption();
}

}  // namespace brisel
