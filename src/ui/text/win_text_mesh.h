#pragma once

#include "ui/render/window_mesh.h"
#include "ui/text/win_text_one.h"

namespace brisel {

/// All the glyphs that a window draws in one font.
class CWinTextMesh : public CWindowMesh {
public:
    /// Null when there is no such font.
    static CWinTextMesh* create(uint32_t fontKind, Node* parent, float zoffset);
    /// For a dragged caption: its creator gives it a material and a font.
    static CWinTextMesh* create(Node* parent, float zoffset);

    void setFont(const CSpriteFont* font);
    const CSpriteFont* spriteFont() const { return m_spriteFont; }
    /// The size of the texture that the glyphs are measured in. `setFont` sets it; null changes nothing.
    void setPixelToUV(const engine::Texture* texture);
    void setPixelToUV(int width, int height);
    /// Whether the font has a glyph for it.
    bool validCharCode(char16_t c) const;

    /// Anchors the text in a box of `parentSize` at `position`, and moves it by `offset`.
    void request(const CWinTextOne& text, const Vec3& position, const Vec3& offset, e_Anchor anchor, WinColor color,
                 Vec2 parentSize, const ClipRect* clip);
    void request(const CWinTextOne& text, const Vec3& position, const Vec3& offset, Vec2 scale, e_Anchor anchor,
                 WinColor color, Vec2 parentSize, const ClipRect* clip);
    /// With the text's top left corner at `position`.
    void request(const CWinTextOne& text, const Vec3& position, WinColor color, const ClipRect* clip);
    void request(const CWinTextOne& text, const Vec3& position, Vec2 scale, WinColor color, const ClipRect* clip);
    /// One glyph.
    void request(const Vec3& pos, WinColor color, const Vec4& uv, Vec2 size, int8_t page, const ClipRect* clip);

    void created() override { setUp(e_Format::Tangents | e_Format::Colors | e_Format::UV); }

private:
    static CWinTextMesh& createUnbound(uint32_t id, std::string_view name, Node* parent, float zoffset);

    const CSpriteFont* m_spriteFont = nullptr;
    Vec2 m_pixelsPerUV;
};

}  // namespace brisel
