/*
 * Draws the control's part as a background, in the given colour times its own, and leaves the text
 * mesh alone.
 */
#include "ui/controls/ctrl_frame.h"

#include "core/records/five_cc.h"

namespace brisel {

CWinCtrlFrame::CWinCtrlFrame(CWindowBase& cWindow) : CWinCtrlBase(cWindow, e_WinCtrlKind::FRAME) {
    m_aTexture[0].partId = FiveCC::Id("FRAME");
}

void CWinCtrlFrame::render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh*, WinColor color, const ClipRect* clip) {
    renderParts(mesh, parts(), pos, color * getColor(0), clip);
}

}  // namespace brisel
