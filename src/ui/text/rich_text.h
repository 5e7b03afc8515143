#pragma once

#include "ui/text/rich_text_one.h"

namespace brisel {

/// The runs of one line of rich text.
class CRichTextLine {
public:
    /// Ends the runs' layout.
    explicit CRichTextLine(std::vector<std::shared_ptr<CRichTextOne>> runs);

    void request(const Vec3& basePos, float parentWidth, WinColor color, const ClipRect* clip) const;
    /// Where the line starts within a text of that width.
    Vec3 calcAnchorPos(const Vec3& position, float parentWidth) const;
    std::shared_ptr<CRichTextOne> checkHit(Vec2 touch, Vec2 basePos, float parentWidth) const;
    void release();

    const std::vector<std::shared_ptr<CRichTextOne>>& runs() const { return m_aRTO; }
    float width() const { return m_size.x; }
    float height() const { return m_size.y; }

private:
    std::vector<std::shared_ptr<CRichTextOne>> m_aRTO;
    e_Anchor m_eAnchor = e_Anchor::LeftTop;
    Vec2 m_size{0.0f};
};

/// A control's caption with control codes, which docs/content/messages.md lists.
class CRichText {
public:
    explicit CRichText(CWinCtrlBase* cCtrl) : m_cCtrl(cCtrl) {}
    CRichText(const CRichText&) = delete;
    CRichText& operator=(const CRichText&) = delete;

    /// A width of 0 does not wrap. On failure the previous lines stay.
    bool setText(std::string_view text, WinColor color, float width, float lineSpace);
    void request(const Vec3& position, WinColor color, const ClipRect* clip) const;
    /// The link or sprite part under the touch. Keep it weakly: it goes with the next layout.
    std::shared_ptr<CRichTextOne> checkHit(Vec2 touch, Vec2 basePos) const;
    void release();

    const std::vector<CRichTextLine>& lines() const { return m_aRTL; }
    Vec2 size() const { return m_size; }
    float width() const { return m_size.x; }
    float height() const { return m_size.y; }
    /// At the start of the text.
    CWinTextOne::e_Style style() const { return m_eStyle; }
    void setStyle(CWinTextOne::e_Style style) { m_eStyle = style; }

private:
    void calcSize();

    std::vector<CRichTextLine> m_aRTL;
    CWinTextOne::e_Style m_eStyle = CWinTextOne::e_Style::Normal;
    CWinCtrlBase* m_cCtrl;
    float m_lineSpace = 1.0f;
    Vec2 m_size{0.0f};
};

}  // namespace brisel
