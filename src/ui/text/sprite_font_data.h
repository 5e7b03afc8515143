#pragma once

#include "core/records/record.h"

namespace brisel {

/// One glyph. Distances are in pixels.
struct t_SpriteChar : Record<t_SpriteChar> {
    uint16_t id = 0;  ///< a UTF-16 unit
    Vec4 uv{0.0f};    ///< left, bottom, right, top
    int8_t page = 0;  ///< the texture's channel that holds it
    int8_t xOffset = 0;
    int8_t yOffset = 0;  ///< how far its top lies above the top of the line
    int8_t xAdvance = 0;

    void fields(auto& io) {
        io.value("id", id);
        io.value("uv", uv);
        io.value("page", page);
        io.value("xOffset", xOffset);
        io.value("yOffset", yOffset);
        io.value("xAdvance", xAdvance);
    }
};

struct t_SpriteFont : Record<t_SpriteFont> {
    static constexpr size_t MAX_GLYPHS = 0x10000;

    FiveCC m_id;
    std::string m_face;
    std::string m_textureName;
    uint16_t m_pxSize = 0;
    int8_t m_charSpacing = 1;
    int8_t m_lineHeight = 0;
    int8_t m_baseHeight = 0;  ///< the height of a line of rich text
    int16_t m_texWidth = 0;
    int16_t m_texHeight = 0;
    int8_t m_pages = 0;
    std::vector<t_SpriteChar> m_aChar;

    void fields(auto& io) {
        io.value("m_id", m_id);
        io.string("m_face", m_face, 255);
        io.string("m_textureName", m_textureName, 255);
        io.value("m_pxSize", m_pxSize);
        io.value("m_charSpacing", m_charSpacing);
        io.value("m_lineHeight", m_lineHeight);
        io.value("m_baseHeight", m_baseHeight);
        io.value("m_texWidth", m_texWidth);
        io.value("m_texHeight", m_texHeight);
        io.value("m_pages", m_pages);
        io.list("m_aChar", m_aChar, COUNT_32.atMost(MAX_GLYPHS));
    }
};

/// The asset "fonts" of the font package.
struct t_SpriteFonts : Record<t_SpriteFonts> {
    std::vector<t_SpriteFont> m_aFont;

    void fields(auto& io) { io.list("m_aFont", m_aFont, COUNT_8); }
};

}  // namespace brisel
