#include "ui/controls/text/ctrl_label.h"

#include "core/records/five_cc.h"

namespace brisel {

CWinCtrlLabel::CWinCtrlLabel(CWindowBase& cWindow, e_WinCtrlKind eKind) : CWinCtrlBase(cWindow, eKind) {
    m_aTexture[0].partId = FiveCC::Id("LABEL");
    m_eTextAnchor = e_Anchor::Center;
    m_bNohit = true;
    m_cTextOne = std::make_unique<CWinTextOne>();
}

void CWinCtrlLabel::render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) {
    renderParts(mesh, parts(), pos, color * getColor(0), clip);
    renderCaption(pos, textMesh, color, clip);
}

CWinCtrlBar::CWinCtrlBar(CWindowBase& cWindow) : CWinCtrlLabel(cWindow, e_WinCtrlKind::BAR) {
    m_aTexture[0].partId = FiveCC::Id("BAR");
    m_eTextAnchor = e_Anchor::LeftCenter;
    m_bNohit = false;
}

}  // namespace brisel
