#pragma once

#include <array>
#include <span>

#include "ui/text/sprite_font_data.h"
#include "ui/text/win_text_one.h"

namespace brisel {

/// One quad of a glyph: a style draws a glyph once or twice.
struct GlyphStroke {
    Vec2 shift;  ///< in pixels
    bool isDark = false;

    WinColor tint(WinColor color) const { return isDark ? WinColor(0, 0, 0, color.a) : color; }
};

/// The strokes of each `CWinTextOne::e_Style`.
struct GlyphStyles {
    std::array<GlyphStroke, 1> normal;
    std::array<GlyphStroke, 2> bold, dent, shadow;

    std::span<const GlyphStroke> of(CWinTextOne::e_Style style) const {
        switch (style) {
            case CWinTextOne::e_Style::Normal: return normal;
            case CWinTextOne::e_Style::Bold: return bold;
            case CWinTextOne::e_Style::Dent: return dent;
            case CWinTextOne::e_Style::Shadow: return shadow;
        }
        return {};
    }
};

/// Calls `draw(glyph, offset, shift, color)` for every quad of the text.
template <class Draw>
void forEachStroke(const CWinTextOne& text, const GlyphStyles& styles, WinColor color, Draw draw) {
    const std::span<const GlyphStroke> strokes = styles.of(text.style());
    for (int i = 0; i < text.Length(); ++i) {
        Vec3 offset;
        const t_SpriteChar* glyph = text.getSpriteChar(offset, i, color);
        if (!glyph) continue;
        for (const GlyphStroke& stroke : strokes) draw(*glyph, Vec2(offset), stroke.shift, stroke.tint(color));
    }
}

/// The glyph's share of its texture.
inline Vec2 uvExtent(const t_SpriteChar& glyph) {
    return {glyph.uv.z - glyph.uv.x, glyph.uv.w - glyph.uv.y};
}

}  // namespace brisel
