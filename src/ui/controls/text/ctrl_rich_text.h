#pragma once

#include "ui/controls/text/ctrl_text_area.h"

namespace brisel {

class CRichText;

/// Text with colour, font, picture and link codes. The control is as large as its text.
class CWinCtrlRichText : public CWinCtrlBase {
public:
    using CWinCtrlBase::setTextureSize;

    explicit CWinCtrlRichText(CWindowBase& cWindow);
    CWinCtrlRichText(const CWinCtrlRichText& src, CWinContents* parent);
    ~CWinCtrlRichText() override;

    void release() override;
    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    std::optional<CCollision> checkHit(Vec2 touchPos, const ClipRect* clip, CStick* stick) override;
    void setCaptionColor(WinColor color) override;
    Vec2 getTextureSize(int slot) const override;
    void setTextureSize(int, const RatioPair&) override {}
    bool isDragable() const override { return false; }

protected:
    void onResetParts(int) override {}
    void onResetCaption() override;

private:
    std::unique_ptr<CRichText> m_cRichText;
};

/// Rich text in a scrolling frame.
class CWinCtrlRichTextbox : public CWinCtrlTextArea {
public:
    explicit CWinCtrlRichTextbox(CWindowBase& cWindow);
    CWinCtrlRichTextbox(const CWinCtrlRichTextbox& src, CWinContents* parent);
    ~CWinCtrlRichTextbox() override;

    void release() override;
    Vec2 screensize() const override;

protected:
    void onResetCaption() override;
    void renderText(const Vec3& origin, CWinTextMesh* textMesh, WinColor color) override;
    std::optional<CCollision> checkHitContents(Vec2 touchPos, CStick* stick) override;

private:
    std::unique_ptr<CRichText> m_cRichText;
};

}  // namespace brisel
