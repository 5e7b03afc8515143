/*
 * Turns laid-out texts into textured quads for one font. The text overloads of request() narrow
 * down to one: anchoring yields a top left corner, the glyphs are then walked stroke by stroke,
 * and each stroke asks CSprite::request() for one quad. A mesh needs its font before it takes
 * text, and setFont() also records the texture size from which quad sizes are computed.
 */
#include "ui/text/win_text_mesh.h"

#include "ui/text/glyph_strokes.h"
#include "ui/text/sprite_font_mgr.h"

namespace brisel {
namespace {

// Shifts are added after scaling. The two strokes of bold and of shadow lie one pixel apart
// sideways, the pixel that CWinTextOne::space() adds for these styles; dent shifts only
// vertically.
const GlyphStyles WINDOW_GLYPH_STYLES{
    .normal = {},
    .bold = {{{}, {{1.0f, 0.0f}}}},
    .dent = {{{{0.0f, -1.0f}, true}, {}}},
    .shadow = {{{{1.0f, 1.0f}, true}, {{2.0f, 2.0f}}}},
};

}  // namespace

CWinTextMesh& CWinTextMesh::createUnbound(uint32_t id, std::string_view name, Node* parent, float zoffset) {
    Node& node = Node::create(fmt::format("text:{}", name), parent);
    node.setLocalPosition({0.0f, 0.0f, zoffset});
    auto& mesh = node.addComponent<CWinTextMesh>();
    mesh.m_id = id;
    return mesh;
}

CWinTextMesh* CWinTextMesh::create(uint32_t fontKind, Node* parent, float zoffset) {
    const CSpriteFont* font = CSpriteFontMgr::Instance() ? CSpriteFontMgr::Instance()->reference(fontKind) : nullptr;
    if (!font) return nullptr;
    CWinTextMesh& mesh = createUnbound(fontKind, FiveCC::ToString(fontKind), parent, zoffset);
    mesh.setFont(font);
    mesh.initialize(font->material());
    return &mesh;
}

CWinTextMesh* CWinTextMesh::create(Node* parent, float zoffset) {
    return &createUnbound(0xFFFFFFFF, "drag object", parent, zoffset);
}

void CWinTextMesh::setFont(const CSpriteFont* font) {
    // The font is stored first, because setPixelToUV() does nothing without one.
    m_spriteFont = font;
    if (font) setPixelToUV(font->texture().get());
}

void CWinTextMesh::setPixelToUV(const engine::Texture* texture) {
    if (texture) setPixelToUV(texture->width(), texture->height());
}

void CWinTextMesh::setPixelToUV(int width, int height) {
    if (m_spriteFont) m_pixelsPerUV = Vec2(width, height);
}

bool CWinTextMesh::validCharCode(char16_t c) const {
    return m_spriteFont && m_spriteFont->getSpriteChar(c);
}

void CWinTextMesh::request(const CWinTextOne& text, const Vec3& position, const Vec3& offset, e_Anchor anchor,
                           WinColor color, Vec2 parentSize, const ClipRect* clip) {
    request(text, position, offset, Vec2(1.0f), anchor, color, parentSize, clip);
}

void CWinTextMesh::request(const CWinTextOne& text, const Vec3& position, const Vec3& offset, Vec2 scale,
                           e_Anchor anchor, WinColor color, Vec2 parentSize, const ClipRect* clip) {
    // The scaled size counts: a text 45 wide in a box of 100 leaves 55, and a factor of 0.5 gives
    // 27.5, floored to 27 below. A text larger than its box has a negative spare and sticks out.
    const Vec2 spare = parentSize - Vec2(text.width(), text.height()) * scale;
    const Vec3 corner = position + Vec3(spare * anchorFactor(anchor), 0.0f) + offset;
    request(text, Vec3(glm::floor(Vec2(corner)), corner.z), scale, color, clip);
}

void CWinTextMesh::request(const CWinTextOne& text, const Vec3& position, WinColor color, const ClipRect* clip) {
    request(text, position, Vec2(1.0f), color, clip);
}

void CWinTextMesh::request(const CWinTextOne& text, const Vec3& position, Vec2 scale, WinColor color,
                           const ClipRect* clip) {
    if (!m_mesh || !m_spriteFont) return;
    // A uv extent of 0.0625 in a texture 256 wide is 16 pixels, or 32 at a scale of 2.
    const Vec2 pixelsPerUV = scale * m_pixelsPerUV;
    forEachStroke(text, WINDOW_GLYPH_STYLES, color, [&](const t_SpriteChar& glyph, Vec2 at, Vec2 shift, WinColor tint) {
        request(position + Vec3(scale * at + shift, 0.0f), tint, glyph.uv, pixelsPerUV * uvExtent(glyph), glyph.page,
                clip);
    });
}

void CWinTextMesh::request(const Vec3& pos, WinColor color, const Vec4& uv, Vec2 size, int8_t page,
                           const ClipRect* clip) {
    const int first = CSprite::request(pos, color, uv, size, Flag_UVRotate0, clip);
    if (first < 0) return;
    Vec4 selector(0.0f);
    // The tangent carries the channel: page 2 gives (0, 0, 1, 0), and a page outside 0 to 3 gives
    // all zeros.
    if (page >= 0 && page < Vec4::length()) selector[page] = 1.0f;
    std::fill_n(m_tangents.begin() + first, 4, selector);
}

}  // namespace brisel
