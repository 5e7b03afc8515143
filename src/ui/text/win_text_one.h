#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/maths/anchor.h"
#include "core/maths/win_color.h"

namespace brisel {

class CSpriteFont;
struct t_SpriteChar;

/// A plain text laid out in one font: a glyph and an offset from the top left corner for each UTF-16 unit.
class CWinTextOne {
public:
    enum class e_Style { Normal, Bold, Dent, Shadow };

    /// The wrap width that a width of 0 stands for.
    static constexpr float UNLIMITED_WIDTH = 4096.0f;

    CWinTextOne() = default;
    /// A copy has the font and nothing else.
    CWinTextOne(const CWinTextOne& src) : m_sprFont(src.m_sprFont) {}
    CWinTextOne& operator=(const CWinTextOne&) = delete;
    virtual ~CWinTextOne() = default;

    bool initialize(const CSpriteFont* font);

    /// Lays the text out, unless nothing has changed and `bForce` is false. Without a font the text is only stored.
    virtual void setText(std::string_view text, float space, float linefeedHeight, bool bForce, float width);
    /// Without wrapping.
    void setText(std::string_view text) { setText(text, 1.0f, 0.0f, true, UNLIMITED_WIDTH); }
    const std::string& text() const { return m_text; }

    /// The glyph at `index` (null for a line break) and its offset, whose z is the top of its line.
    /// `Length()` is the place after the last glyph.
    virtual const t_SpriteChar* getSpriteChar(Vec3& offset, int index, WinColor& color) const;
    Vec3 getOffset(int index) const;

    /// The caret position nearest to an offset as `getOffset` gives them. `whole` is the text that the laid-out one
    /// stands for (a masked one shows stars): no position between the halves of one of its characters is answered.
    int findNearestInsertionPoint(const Vec3& offset, std::u16string_view whole = {}) const;
    /// The caret position nearest to a point of the text.
    int findNearestInsertionPoint(Vec2 offset, std::u16string_view whole = {}) const;

    float width() const { return m_width; }
    float height() const { return m_height; }
    /// From the top of one line to the top of the next.
    float linefeed() const { return m_linefeed; }
    int line() const { return m_line; }
    int Length() const { return static_cast<int>(m_aSprChar.size()); }
    const CSpriteFont* sprFont() const { return m_sprFont; }
    float lineheight() const;
    /// Between glyphs, with the pixel that a doubled style adds.
    float space() const;

    e_Style style() const { return m_eStyle; }
    void setStyle(e_Style style) { m_eStyle = style; }
    e_Anchor anchor() const { return m_eAnchor; }
    void setAnchor(e_Anchor anchor) { m_eAnchor = anchor; }

protected:
    static float wrapWidth(float width) { return width == 0.0f ? UNLIMITED_WIDTH : width; }
    /// Where a glyph goes when the pen stands at `pen`, the top of the line.
    static Vec3 glyphOffset(const t_SpriteChar& glyph, Vec2 pen);

    std::string m_text;
    const CSpriteFont* m_sprFont = nullptr;
    std::vector<const t_SpriteChar*> m_aSprChar;
    std::vector<Vec3> m_aCharOffset;
    float m_width = 0.0f;
    float m_maxwidth = 0.0f;
    float m_height = 0.0f;
    float m_linefeed = 0.0f;
    int m_line = 0;
    e_Style m_eStyle = e_Style::Normal;
    e_Anchor m_eAnchor = e_Anchor::LeftCenter;
    float m_space = 0.0f;

private:
    struct Line {
        float width;
        size_t end;
    };

    void alignLines(const std::vector<Line>& lines);
};

/// A line of a log: it wraps at separators, indents what follows and has a colour of its own.
class CWinLogTextOne : public CWinTextOne {
public:
    CWinLogTextOne() = default;
    CWinLogTextOne(const CWinLogTextOne& src) : CWinTextOne(src) {}

    void clear();
    using CWinTextOne::setText;
    void setText(std::string_view sentence, WinColor color, float space, float linefeedHeight, float width);
    const t_SpriteChar* getSpriteChar(Vec3& offset, int index, WinColor& color) const override;

private:
    void place(size_t index, Vec2& pen);

    float m_newlineoffset = 8.0f;
    WinColor m_color;
};

}  // namespace brisel
