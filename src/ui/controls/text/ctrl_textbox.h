#pragma once

#include "ui/controls/text/ctrl_text_area.h"

namespace brisel {

/// Plain text in a scrolling frame.
class CWinCtrlTextbox : public CWinCtrlTextArea {
public:
    explicit CWinCtrlTextbox(CWindowBase& cWindow, e_WinCtrlKind eKind = e_WinCtrlKind::TEXTBOX)
        : CWinCtrlTextArea(cWindow, eKind) {}
    CWinCtrlTextbox(const CWinCtrlTextbox& src, CWinContents* parent) : CWinCtrlTextArea(src, parent) {}

    Vec2 screensize() const override { return textsize() + Vec2(CARET_ROOM, 0.0f); }
    bool isMultiline() const { return m_maxLine > 1; }
    Vec2 textsize() const { return {m_cTextOne->width(), m_cTextOne->height()}; }
    // The step from one line to the next: a line height of 20 with a line space of 4 gives 24.
    float linefeedheight() const { return m_cTextOne->lineheight() + m_lineSpace; }
    /// The text as it is shown.
    const CWinTextOne& winTextOne() const { return *m_cTextOne; }

protected:
    static constexpr float CARET_ROOM = 8.0f;

    void onResetCaption() override;
    void renderText(const Vec3& origin, CWinTextMesh* textMesh, WinColor color) override;
    std::optional<CCollision> checkHitContents(Vec2, CStick*) override { return CCollision(*this); }
};

}  // namespace brisel
