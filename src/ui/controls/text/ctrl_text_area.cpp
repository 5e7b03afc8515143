#include "ui/controls/text/ctrl_text_area.h"

#include "resources/sprites/parts.h"

namespace brisel {
namespace {

constexpr int MIDDLE_OF_THREE = 1;
constexpr int CENTRE_OF_NINE = 4;

Vec2 pieceSize(const Parts& parts, int index) {
    const Vec4& rect = parts.part()[index].vert;
    return {rect.z - rect.x, rect.w - rect.y};
}

}  // namespace

CWinCtrlTextArea::CWinCtrlTextArea(CWindowBase& cWindow, e_WinCtrlKind eKind) : CWinCtrlScrollable(cWindow, eKind) {
    m_aTexture[0].partId = FiveCC::Id("TXFD");
    m_cTextOne = std::make_unique<CWinTextOne>();
}

void CWinCtrlTextArea::setContentsSize(const RatioPair& size) {
    CWinCtrlScrollable::setContentsSize(size);
    resetCaption();
}

void CWinCtrlTextArea::setTextureSize(int slot, const RatioPair& size) {
    CWinCtrlScrollable::setTextureSize(slot, size);
    resetCaption();
}

void CWinCtrlTextArea::onResetParts(int slot) {
    if (slot != 0) return;
    m_aParts.fill(createParts(0, size()));
    fitTextArea();
}

void CWinCtrlTextArea::fitTextArea() {
    const Parts* frame = m_aParts[0].get();
    switch (frame ? frame->patch() : e_Patch::None) {
    case e_Patch::None:
        m_contentsSize.set(size());
        // A plain text box without a frame part leaves its inset as it was; a frame of one piece has none.
        if (frame || kind() == e_WinCtrlKind::RICHTEXTBOX) m_textOffset = {};
        break;
    case e_Patch::H3:
        m_contentsSize.set(pieceSize(*frame, MIDDLE_OF_THREE).x, frame->height());
        m_textOffset = {pieceSize(*frame, 0).x, std::ceil(frame->height() - m_cTextOne->lineheight()) * 0.5f};
        break;
    case e_Patch::HV9:
        m_contentsSize.set(pieceSize(*frame, CENTRE_OF_NINE));
        m_textOffset = pieceSize(*frame, 0);
        break;
    case e_Patch::V3: break;
    }
    if (frame) resetCaption();
}

void CWinCtrlTextArea::render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) {
    mergeClipRect(clip);
    const float previousWidth = m_crText.width();
    m_crText = ClipRect::fromCorner(absPosition() + captionOffset(), contentsSize());
    m_crText.intersect(clip);
    if (m_crText.width() != previousWidth) resetCaption();

    if (partId() != 0) renderParts(mesh, m_aParts[m_bHasFocus].get(), pos, color * getColor(0), clip);
    renderText(textOrigin(pos), textMesh, color * m_captionColor);
}

}  // namespace brisel
