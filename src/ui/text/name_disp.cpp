/*
 * Turns short texts at points of the world into quads in the camera's space, scaled so that one
 * font pixel covers one screen pixel. A request for a world point finds the length of a pixel
 * there, snaps the text's corner to whole pixels and then passes through the narrower overloads,
 * from strokes to glyphs to four vertices each. The mesh needs its font and camera before such a
 * request. The singleton at the end builds the font copy first and hands it to the mesh.
 */
#include "ui/text/name_disp.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "resources/sprites/billboard.h"
#include "ui/text/glyph_strokes.h"
#include "ui/text/sprite_font_mgr.h"

namespace brisel {
namespace {

constexpr FiveCC LABEL_FONT("fn30");

const GlyphStyles LABEL_GLYPH_STYLES{
    .normal = {},
    .bold = {{{}, {{1.0f, 0.0f}}}},
    .dent = {{{{0.0f, -1.0f}, true}, {}}},
    .shadow = {{{{1.0f, -1.0f}, true}, {}}},
};

}  // namespace

CNameMesh* CNameMesh::create(const CSpriteFont& font) {
    auto& mesh = Node::create("namedisp").addComponent<CNameMesh>();
    mesh.setFont(font);
    mesh.initialize(font.material());
    return &mesh;
}

void CNameMesh::created() {
    setFormat(e_Format::Colors | e_Format::UV | e_Format::UV2);
    addRenderer(node().parent() ? static_cast<e_LayerId>(node().parent()->layer()) : e_LayerId::Default);
    setCamera(engine::Camera::main());
}

// Keeps only a pointer, so the font must outlive the mesh. It is stored first because
// `setPixelToUV` ignores a size while there is no font.
void CNameMesh::setFont(const CSpriteFont& font) {
    m_spriteFont = &font;
    setPixelToUV(font.texture().get());
}

void CNameMesh::setPixelToUV(const engine::Texture* texture) {
    if (texture) setPixelToUV(texture->width(), texture->height());
}

void CNameMesh::setPixelToUV(int width, int height) {
    if (m_spriteFont) m_pixelsPerUV = Vec2(width, height);
}

void CNameMesh::setCamera(engine::Camera* camera) {
    m_camera = camera;
}

// Divides the height visible at the point's depth by the viewport's height in pixels. An
// orthographic size of 5 on 1000 pixels gives 2 * 5 / 1000 = 0.01.
float CNameMesh::getScale(const Vec3& position, float& distance) const {
    distance = 0.0f;
    if (!m_camera) return 0.0f;
    distance = dot(position - m_camera->node().position(), m_camera->node().forward());
    const float halfHeight = m_camera->orthographic
                                 ? m_camera->orthographicSize
                                 : std::abs(distance) * std::tan(m_camera->fieldOfView * 0.5f * engine::DEG_TO_RAD);
    return 2.0f * halfHeight / m_camera->pixelViewport().height;
}

void CNameMesh::request(const CWinTextOne& text, const Vec3& position, const Vec3& offset, e_Anchor anchor,
                        WinColor color) {
    if (!m_mesh || !m_camera) return;
    const Vec3 moved = CBillboardBase::calcZoffset(position, offset.z);
    float distance = 0.0f;
    const float scale = getScale(moved, distance);
    // At the camera's own depth a perspective scale is 0, and the pixel position below divides by
    // it.
    if (scale <= 0.0f) return;

    const Vec3 inView = engine::transformPoint(m_camera->worldToView(), moved);
    const Vec2 toCorner = anchorFactor(anchor) * Vec2(-text.width(), m_spriteFont->lineHeight());
    // Flooring in pixels keeps glyphs on the screen's pixel grid: at a scale of 0.01, x = 1.234 is
    // pixel 123.4 and becomes 1.23.
    const Vec2 pixel = glm::floor(Vec2(inView) / scale + toCorner + Vec2(offset));
    request(text, Vec3(pixel * scale, inView.z), scale, color);
}

void CNameMesh::request(const CWinTextOne& text, const Vec3& position, float scale, WinColor color) {
    forEachStroke(text, LABEL_GLYPH_STYLES, color, [&](const t_SpriteChar& glyph, Vec2 at, Vec2 shift, WinColor tint) {
        // The layout's y runs down.
        const Vec2 corner = Vec2(at.x, -at.y) + shift;
        // An extent of 0.125 in a texture 256 pixels wide makes a glyph of 32 pixels, which
        // `scale` turns into camera units.
        request(position + Vec3(scale * corner, 0.0f), tint, glyph.uv, scale * m_pixelsPerUV * uvExtent(glyph),
                glyph.page);
    });
}

int CNameMesh::request(const Vec3& pos, WinColor color, const Vec4& uv, Vec2 size, int8_t page) {
    return request(Vec4(pos.x, pos.y - size.y, pos.x + size.x, pos.y), pos.z, uv, color.toColor32(), page);
}

int CNameMesh::request(const Vec4& rect, float z, const Vec4& uv, Color32 color, int8_t page) {
    if (!m_mesh) return -1;
    const int first = index();
    const Vec2 pageUV(page, 0.0f);
    // The order is top left, top right, bottom left, bottom right; `uv.w` belongs to the top edge.
    // The page travels in the second UV set.
    addVert({rect.x, rect.w, z}, color, {uv.x, uv.w}, pageUV);
    addVert({rect.z, rect.w, z}, color, {uv.z, uv.w}, pageUV);
    addVert({rect.x, rect.y, z}, color, {uv.x, uv.y}, pageUV);
    addVert({rect.z, rect.y, z}, color, {uv.z, uv.y}, pageUV);
    return first;
}

CNameDisp::CNameDisp() {
    becomeInstance("");
    const CSpriteFont* font = CSpriteFontMgr::Instance() ? CSpriteFontMgr::Instance()->reference(LABEL_FONT) : nullptr;
    if (!font) {
        log::error("can't find font:{}", LABEL_FONT);
        return;
    }
    m_cSF = std::make_unique<CSpriteFont>(font->font(), font->texture(), "Custom/BillboardFont");
    m_nameMesh = CNameMesh::create(*m_cSF);
}

// Also runs from the destructor, so the reference is reset to let a second call do nothing.
void CNameDisp::release() {
    if (m_nameMesh) m_nameMesh->node().destroy();
    m_nameMesh.reset();
}

}  // namespace brisel
