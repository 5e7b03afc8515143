/*
 * Takes a caption from its setters to the screen. A changed text, style or spacing marks the
 * layout stale, `updateCaption` has the derived class lay it out again once a text mesh is bound,
 * and `renderCaption` submits the finished layout.
 */
#include "ui/ctrl_base.h"
#include "ui/text/win_text_mesh.h"
#include "ui/window_base.h"

namespace brisel {

void CWinCtrlBase::setCaption(std::string_view caption) {
    if (m_caption == caption) return;
    m_caption = caption;
    resetCaption();
}

void CWinCtrlBase::setTextStyle(CWinTextOne::e_Style style) {
    m_eTextStyle = style;
    resetCaption();
}

void CWinCtrlBase::setLineSpace(float lineSpace) {
    m_lineSpace = lineSpace;
    resetCaption();
}

void CWinCtrlBase::setFontKind(uint32_t fontKind) {
    if (m_fontKind == fontKind) return;
    m_fontKind = fontKind;
    if (!m_cTextOne) return;
    bindTextMesh();
    resetCaption();
}

void CWinCtrlBase::setTextMesh(CWinTextMesh* mesh) {
    m_cTextMesh = mesh;
}

// Only a negative offset narrows the wrap: a width of 200 with -20 wraps at 180, while +20 still
// wraps at 200 and widens `contentsSize` to 220 instead.
float CWinCtrlBase::lineFeedWidth() const {
    if (hasStyle(e_WinCtrlStyle::TEXT_AUTOSCALE)) return 0.0f;
    return getRatioValue(m_contentsSize).x + std::min(m_lineFeedOffset, 0.0f);
}

void CWinCtrlBase::bindTextMesh() {
    m_cTextMesh = m_cWindowBase->getTextMesh(m_fontKind);
    if (m_cTextMesh) m_cTextOne->initialize(m_cTextMesh->spriteFont());
}

void CWinCtrlBase::updateCaption() {
    if (!m_cTextMesh) {
        // The caption flag stays set here, so the layout follows at the next update.
        bindTextMesh();
        return;
    }
    onResetCaption();
    // The flag is still set if the derived class put the layout off; the window hears of finished
    // layouts only.
    if (!(m_eUpdateFlag & e_UpdateFlag::CAPTION)) m_cWindowBase->onUpdateCaption(*this);
}

void CWinCtrlBase::layOutUnwrappedCaption() {
    m_cTextOne->setStyle(m_eTextStyle);
    m_cTextOne->setAnchor(m_eTextAnchor);
    m_cTextOne->setText(m_caption);
    captionDone();
}

void CWinCtrlBase::layOutWrappedCaption() {
    m_cTextOne->setStyle(m_eTextStyle);
    m_cTextOne->setAnchor(m_eTextAnchor);
    m_cTextOne->setText(m_caption, GLYPH_SPACE, m_lineSpace, true, lineFeedWidth());
    captionDone();
}

void CWinCtrlBase::renderCaption(const Vec3& pos, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) const {
    if (!textMesh || m_cTextOne->Length() == 0) return;
    textMesh->request(*m_cTextOne, pos, Vec3(captionOffset(), 0.0f), m_eTextAnchor, color * m_captionColor, size(), clip);
}

}  // namespace brisel
