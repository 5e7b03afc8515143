/*
 * Looks up glyphs by UTF-16 unit through an index of pointers into the font's own record; the
 * constructor builds the index, and getLength() adds up widths from it.
 */
#include "ui/text/sprite_font.h"

#include "engine/platform/text.h"
#include "engine/render/material.h"

namespace brisel {

CSpriteFont::CSpriteFont(t_SpriteFont font, std::shared_ptr<engine::Texture> texture, std::string_view shader)
    : m_tFont(std::move(font)), m_material(engine::Material::create(shader)) {
    m_material->setMainTexture(std::move(texture));
    // These pointers into m_tFont hold only while m_aChar stays unchanged; of two glyphs with one
    // id, the later wins.
    for (const t_SpriteChar& glyph : m_tFont.m_aChar) m_dicChar[glyph.id] = &glyph;
}

const t_SpriteChar* CSpriteFont::getSpriteChar(char16_t c) const {
    const auto found = m_dicChar.find(c);
    return found == m_dicChar.end() ? nullptr : found->second;
}

const t_SpriteChar* CSpriteFont::requireSpriteChar(char16_t c) const {
    const t_SpriteChar* glyph = getSpriteChar(c);
    if (!glyph) log::error("this character code is illegal:{}({})", engine::toUtf8({&c, 1}), static_cast<int>(c));
    return glyph;
}

float CSpriteFont::getLength(std::string_view text, float space) const {
    float length = 0.0f;
    // Two glyphs of advance 8 and a space of 1 give 18, the last space included; a missing glyph
    // adds nothing.
    for (const char16_t c : engine::toUtf16(text.substr(0, text.find_first_of("\r\n"))))
        if (const t_SpriteChar* glyph = requireSpriteChar(c)) length += glyph->xAdvance + space;
    return length;
}

const std::shared_ptr<engine::Texture>& CSpriteFont::texture() const {
    return m_material->mainTexture();
}

}  // namespace brisel
