#pragma once

#include <memory>
#include <unordered_map>

#include "ui/text/sprite_font_data.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace brisel {

/// A bitmap font, ready to be drawn with one shader.
class CSpriteFont {
public:
    CSpriteFont(t_SpriteFont font, std::shared_ptr<engine::Texture> texture, std::string_view shader);
    CSpriteFont(const CSpriteFont&) = delete;
    CSpriteFont& operator=(const CSpriteFont&) = delete;

    /// Null when the font has no such glyph.
    const t_SpriteChar* getSpriteChar(char16_t c) const;
    /// The same, and a missing glyph is an error in the log.
    const t_SpriteChar* requireSpriteChar(char16_t c) const;
    /// The width of the text's first line, with `space` after every glyph.
    float getLength(std::string_view text, float space) const;

    uint32_t id() const { return m_tFont.m_id; }
    const std::string& face() const { return m_tFont.m_face; }
    float pxSize() const { return m_tFont.m_pxSize; }
    float charSpacing() const { return m_tFont.m_charSpacing; }
    float lineHeight() const { return m_tFont.m_lineHeight; }
    float baseHeight() const { return m_tFont.m_baseHeight; }
    float texWidth() const { return m_tFont.m_texWidth; }
    float texHeight() const { return m_tFont.m_texHeight; }
    const std::shared_ptr<engine::Material>& material() const { return m_material; }
    const std::shared_ptr<engine::Texture>& texture() const;
    const t_SpriteFont& font() const { return m_tFont; }

private:
    t_SpriteFont m_tFont;
    std::shared_ptr<engine::Material> m_material;
    std::unordered_map<char16_t, const t_SpriteChar*> m_dicChar;
};

}  // namespace brisel
