#include "ui/controls/text/ctrl_textbox.h"

#include "engine/platform/text.h"
#include "ui/text/win_text_mesh.h"

namespace brisel {

void CWinCtrlTextbox::onResetCaption() {
    // The text area is known once the box has been drawn.
    if (m_crText.width() == 0.0f) return;
    const bool isMasked = hasStyle(e_WinCtrlStyle::EDIT_BLIND);
    // One star for each UTF-16 unit, the unit in which the caret and the keyboard count, so that a caret index is
    // also the index of its star. The caret's search keeps it off the place between a character's two halves.
    const std::string shown = isMasked ? std::string(engine::toUtf16(m_caption).size(), '*') : m_caption;
    m_cTextOne->setStyle(m_eTextStyle);
    if (isMultiline()) {
        m_cTextOne->setText(shown, GLYPH_SPACE, m_lineSpace, false, lineFeedWidth());
    } else {
        m_cTextOne->setText(shown);
    }
    captionDone();
}

void CWinCtrlTextbox::renderText(const Vec3& origin, CWinTextMesh* textMesh, WinColor color) {
    if (textMesh) textMesh->request(*m_cTextOne, origin, Vec3(), e_Anchor::LeftTop, color, size(), &m_crText);
}

}  // namespace brisel
