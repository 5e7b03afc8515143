#pragma once

#include "ui/controls/scrolling/ctrl_scrollable.h"

namespace brisel {

/// What the text boxes share: a frame, whose middle piece is the area in which the text scrolls.
class CWinCtrlTextArea : public CWinCtrlScrollable {
public:
    using CWinCtrlBase::setContentsSize;
    using CWinCtrlBase::setTextureSize;

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    void setContentsSize(const RatioPair& size) override;
    void setTextureSize(int slot, const RatioPair& size) override;
    /// Includes the inset of the text area.
    Vec2 captionOffset() const override { return CWinCtrlBase::captionOffset() + m_textOffset; }
    Vec2 viewsize() const override { return {m_crText.width(), m_crText.height()}; }

protected:
    CWinCtrlTextArea(CWindowBase& cWindow, e_WinCtrlKind eKind);
    CWinCtrlTextArea(const CWinCtrlTextArea& src, CWinContents* parent) : CWinCtrlScrollable(src, parent) {}

    void onResetParts(int slot) override;
    /// Draws the text, clipped by `m_crText`.
    virtual void renderText(const Vec3& origin, CWinTextMesh* textMesh, WinColor color) = 0;
    /// Derives the text area and its inset from the normal look.
    void fitTextArea();
    /// The text's top left corner for a control drawn at `pos`.
    Vec3 textOrigin(const Vec3& pos) const { return pos + Vec3(offset() + captionOffset(), 0.0f); }

    TwoLooks m_aParts;
    bool m_bHasFocus = false;
    ClipRect m_crText;

private:
    Vec2 m_textOffset;
};

}  // namespace brisel
