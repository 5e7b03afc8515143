/*
 * Lays text out as two parallel arrays, glyph pointers and offsets, which drawing and caret search
 * read by index. The plain setText() breaks at line ends and before a glyph that would pass the
 * wrap width, then shifts the lines for a centred or right anchor. The log variant keeps an entry
 * for each UTF-16 unit, even one without a glyph, and carries the last word over to the next line.
 */
#include "ui/text/win_text_one.h"

#include <algorithm>
#include <optional>

#include "engine/platform/text.h"
#include "ui/text/sprite_font.h"

namespace brisel {
namespace {

/// Unicode's space, line and paragraph separators.
bool isSeparator(char16_t c) {
    return c == u' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

bool CWinTextOne::initialize(const CSpriteFont* font) {
    if (!font) return false;
    m_sprFont = font;
    return true;
}

void CWinTextOne::setText(std::string_view text, float space, float linefeedHeight, bool bForce, float width) {
    // A change of font, anchor or linefeedHeight alone is not seen here; bForce makes it count.
    if (!bForce && text == m_text && space == m_space && width == m_maxwidth) return;
    m_text = text;
    if (!m_sprFont) return;

    m_maxwidth = wrapWidth(width);
    m_space = space;
    m_linefeed = lineheight() + linefeedHeight;
    m_width = 0.0f;
    m_aSprChar.clear();
    m_aCharOffset.clear();

    Vec2 pen(0.0f);
    std::vector<Line> lines;
    const auto endLine = [&] {
        // The pen stands one space past the last glyph, so that space is taken off. With a line
        // height of 16 and a linefeedHeight of 4, two lines are 36 high.
        lines.push_back({pen.x - space, m_aSprChar.size()});
        m_width = std::max(m_width, pen.x - space);
        m_height = pen.y + lineheight();
        pen = {0.0f, pen.y + m_linefeed};
    };
    for (const char16_t c : engine::toUtf16(m_text.c_str())) {
        if (c == u'\r' || c == u'\n') {
            const Vec3 lineEnd(pen, pen.y);
            endLine();
            m_aSprChar.push_back(nullptr);
            m_aCharOffset.push_back(lineEnd);
        } else if (const t_SpriteChar* glyph = m_sprFont->requireSpriteChar(c)) {
            // With a width of 20, advances of 8 and a space of 1, the third glyph starts at 18 and
            // would end at 26, so it begins a new line.
            if (m_maxwidth < pen.x + glyph->xAdvance) endLine();
            m_aSprChar.push_back(glyph);
            m_aCharOffset.push_back(glyphOffset(*glyph, pen));
            pen.x += glyph->xAdvance + space;
        }
    }
    endLine();
    m_line = static_cast<int>(lines.size());
    if (m_line > 1) alignLines(lines);
}

void CWinTextOne::alignLines(const std::vector<Line>& lines) {
    if (m_eAnchor != e_Anchor::Center && m_eAnchor != e_Anchor::RightCenter) return;
    size_t index = 0;
    for (const Line& line : lines) {
        // In a text 40 wide, a line of 17 has 23 to spare: centring shifts it by 11.5 rounded to
        // 12, a right anchor by 23.
        const float spare = m_width - line.width;
        const float shift = m_eAnchor == e_Anchor::Center ? engine::roundEven(spare * 0.5f) : spare;
        for (; index < line.end; ++index) m_aCharOffset[index].x += shift;
    }
}

Vec3 CWinTextOne::glyphOffset(const t_SpriteChar& glyph, Vec2 pen) {
    return {pen.x + glyph.xOffset, pen.y - glyph.yOffset, pen.y};
}

const t_SpriteChar* CWinTextOne::getSpriteChar(Vec3& offset, int index, WinColor&) const {
    offset = getOffset(index);
    return index >= 0 && index < Length() ? m_aSprChar[index] : nullptr;
}

Vec3 CWinTextOne::getOffset(int index) const {
    if (index < 0 || index > Length() || m_aSprChar.empty()) return Vec3(0.0f);
    if (index < Length()) return m_aCharOffset[index];

    Vec3 end = m_aCharOffset.back();
    if (const t_SpriteChar* last = m_aSprChar.back()) end.x += static_cast<float>(last->xOffset + last->xAdvance);
    return end;
}

int CWinTextOne::findNearestInsertionPoint(const Vec3& offset, std::u16string_view whole) const {
    constexpr float LINE_WEIGHT = 1024.0f;  // the line matters before the place in it

    const int last = static_cast<int>(engine::toUtf16(m_text).size());
    int nearest = 0;
    float least = 4294967296.0f;
    for (int index = 0; index <= last; ++index) {
        if (engine::splitsPair(whole, static_cast<size_t>(index))) continue;  // half a character takes no caret
        const Vec3 apart = getOffset(index) - offset;
        const float distance = engine::lengthSquared(Vec2(apart.x, LINE_WEIGHT * apart.z));
        if (distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

int CWinTextOne::findNearestInsertionPoint(Vec2 offset, std::u16string_view whole) const {
    // The z of an offset is a line's top, so half a line is taken off: with a linefeed of 20, y 22
    // becomes 12, nearer to 20 than to 0, and picks the second line.
    return findNearestInsertionPoint(Vec3(offset, offset.y - m_linefeed * 0.5f), whole);
}

float CWinTextOne::lineheight() const {
    return m_sprFont ? m_sprFont->lineHeight() : 0.0f;
}

float CWinTextOne::space() const {
    return m_eStyle == e_Style::Bold || m_eStyle == e_Style::Shadow ? m_space + 1.0f : m_space;
}

void CWinLogTextOne::clear() {
    if (m_text.empty()) return;
    m_text.clear();
    m_aSprChar.clear();
    m_aCharOffset.clear();
    m_width = m_height = 0.0f;
    m_line = 0;
}

void CWinLogTextOne::setText(std::string_view sentence, WinColor color, float space, float linefeedHeight,
                             float width) {
    if (!m_sprFont || (sentence == m_text && space == m_space)) return;
    m_text = sentence;
    const std::u16string units = engine::toUtf16(std::string_view(m_text).substr(0, m_text.rfind('\0')));
    const float pitch = lineheight() + linefeedHeight;
    m_color = color;
    m_space = space;
    m_aSprChar.assign(units.size(), nullptr);
    m_aCharOffset.assign(units.size(), Vec3(0.0f));
    m_width = 0.0f;
    m_line = 1;

    Vec2 pen(0.0f);
    std::optional<size_t> separator;  // the last one of the current line
    for (size_t i = 0; i < units.size(); ++i) {
        m_aSprChar[i] = m_sprFont->getSpriteChar(units[i]);
        if (!m_aSprChar[i]) {
            log::error("this character code is illegal:{}", static_cast<int>(units[i]));
            continue;
        }
        if (pen.x + m_aSprChar[i]->xAdvance > wrapWidth(width)) {
            m_width = std::max(m_width, pen.x - space);
            pen = {m_newlineoffset, pen.y + pitch};
            ++m_line;
            // With "ab cd", advances of 8, a space of 1 and a width of 40, d would end at 44; c
            // moves to x 8 on the new line and d follows at 17. Without a separator the word
            // breaks at i.
            for (size_t moved = separator ? *separator + 1 : i; moved < i; ++moved) place(moved, pen);
            // The old separator now lies on the line above; kept, it would make the next overflow
            // move units from before this line's start.
            separator.reset();
        }
        if (isSeparator(units[i])) separator = i;
        place(i, pen);
    }
    m_width = std::max(m_width, pen.x - space);
    // Unlike the plain layout, this counts the gap after the last line.
    m_height = pen.y + pitch;
}

void CWinLogTextOne::place(size_t index, Vec2& pen) {
    const t_SpriteChar* glyph = m_aSprChar[index];
    if (!glyph) return;
    m_aCharOffset[index] = glyphOffset(*glyph, pen);
    pen.x += glyph->xAdvance + m_space;
}

const t_SpriteChar* CWinLogTextOne::getSpriteChar(Vec3& offset, int index, WinColor& color) const {
    // The caller's alpha stays, so a fade still works on the text's own colour.
    color = WinColor(m_color.r, m_color.g, m_color.b, color.a);
    return CWinTextOne::getSpriteChar(offset, index, color);
}

}  // namespace brisel
