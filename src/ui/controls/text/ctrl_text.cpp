#include "ui/controls/text/ctrl_text.h"

#include "ui/text/win_text_mesh.h"

namespace brisel {

CWinCtrlText::CWinCtrlText(CWindowBase& cWindow) : CWinCtrlTextBase(cWindow, e_WinCtrlKind::TEXT) {
    m_cTextOne = std::make_unique<CWinTextOne>();
}

float CWinCtrlTextBase::textScale() const {
    if (!hasStyle(e_WinCtrlStyle::TEXT_AUTOSCALE)) return 1.0f;
    const float room = std::max(contentsSize().x, 0.0f);
    return m_cTextOne->width() > room ? room / m_cTextOne->width() : 1.0f;
}

void CWinCtrlTextBase::onResetCaption() {
    layOutWrappedCaption();
    const float scale = textScale();
    setSize({scale < 1.0f ? contentsSize().x : m_cTextOne->width(), m_cTextOne->height() * scale});
}

void CWinCtrlTextBase::render(const Vec3& pos, CWindowMesh*, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) {
    if (!textMesh || m_cTextOne->Length() == 0) return;
    const float scale = textScale();
    if (scale == 0.0f) {
        log::error("contents size is zero:TEXT_AUTOSCALE");
        return;
    }
    textMesh->request(*m_cTextOne, pos, Vec3(captionOffset(), 0.0f), Vec2(scale), e_Anchor::LeftTop,
                      color * m_captionColor, Vec2(), clip);
}

}  // namespace brisel
