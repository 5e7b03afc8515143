/*
 * Lays out, draws and hit-tests a single run within its line. Glyphs first gather in a temporary
 * buffer that can be shortened from its end, while a picture takes its place at once. When the
 * line's height is known, `end` settles the vertical position and moves the glyphs into the arrays
 * for drawing, so it must come before `request`. Meshes for pictures are looked up or made when
 * drawing, since their textures may arrive later.
 */
#include "ui/text/rich_text_one.h"

#include "engine/render/material.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "ui/text/sprite_font.h"
#include "ui/text/win_text_mesh.h"
#include "ui/window_base.h"

namespace brisel {
namespace {

/// In front of the window's text.
constexpr float IMAGE_DEPTH = -15.0f / 8192.0f;

// For an own size of 128, 0 gives 128, 0.5 gives 64 and 1.5 gives 192, but a whole number is taken
// as it stands: 64 is 64 and 1 is 1.
float imageExtent(float given, int own) {
    if (given == 0.0f) return static_cast<float>(own);
    return given == std::floor(given) ? given : given * static_cast<float>(own);
}

CAssetBundle* referenceImage(const std::string& path) {
    if (!CAssetBundleMgr::Instance()) {
        log::error("need assetbundle mgr to load image.:{}", path);
        return nullptr;
    }
    CAssetBundle* package = CAssetBundleMgr::Instance()->reference(path);
    if (package && package->isImage()) return package;
    log::error("{}{}", package ? "this file is not image:" : "can't find image:", path);
    return nullptr;
}

}  // namespace

CRichTextOne::CRichTextOne(e_Cmd eCmd, CWinCtrlBase* cCtrl, const t_RichLook& look, float space)
    : m_eCmd(eCmd), m_cCtrl(cCtrl), m_cTextMesh(look.font.mesh), m_color(look.color) {
    m_sprFont = look.font.font;
    m_eStyle = look.style;
    m_eAnchor = look.anchor;
    m_space = space;
}

CRichTextOne::~CRichTextOne() {
    release();
}

// The spacing goes before each glyph but the run's first: with a spacing of 1, advances of 10 and
// 8 take the pen from 0 to 10 and then to 19.
float CRichTextOne::penAfter(float penX, const t_SpriteChar& glyph) const {
    return penX + (m_lstTempBuffer.empty() ? 0.0f : space()) + glyph.xAdvance;
}

void CRichTextOne::append(float& penX, const t_SpriteChar& glyph, size_t index) {
    penX = penAfter(penX, glyph);
    m_lstTempBuffer.push_back({&glyph, index, Vec2(glyphOffset(glyph, {penX - glyph.xAdvance, 0.0f})), penX});
    m_size = {std::max(m_size.x, penX), m_sprFont->baseHeight()};
}

// The line's pen is not moved back here; the parser sets it to 0 by ending the line right after.
void CRichTextOne::truncate(size_t count) {
    m_lstTempBuffer.resize(count);
    m_size.x = m_lstTempBuffer.empty() ? 0.0f : m_lstTempBuffer.back().penAfter;
}

void CRichTextOne::setTexture(float& penX, uint32_t texId, uint32_t partId, Vec2 size, float yoffset) {
    m_texId = texId;
    m_partId = partId;
    placePicture(penX, size, yoffset);
}

void CRichTextOne::setImage(float& penX, const std::string& path, Vec2 size, float yoffset) {
    if (CAssetBundle* package = referenceImage(path)) {
        m_cAB = std::static_pointer_cast<CAssetBundle>(package->shared_from_this());
        // Balanced by the bundle's `release` call in `release()`. If the image was not found, the
        // picture still takes up the size as given.
        m_cAB->setRefcnt(m_cAB->refcnt() + 1);
        size = {imageExtent(size.x, package->width()), imageExtent(size.y, package->height())};
    }
    placePicture(penX, size, yoffset);
}

void CRichTextOne::placePicture(float& penX, Vec2 size, float yoffset) {
    m_pos = {penX, 0.0f};
    m_size = size;
    m_yoffset = yoffset;
    penX += size.x;
}

void CRichTextOne::end(float lineHeight) {
    // A run 20 high in a line of 30 moves down by 10 with a factor of 1, and by 5 with 0.5.
    const float drop = (lineHeight - m_size.y) * anchorFactor(m_eAnchor).y;
    if (m_eCmd == e_Cmd::Texture) m_pos.y += drop;
    if (m_lstTempBuffer.empty()) return;

    for (const t_TempBuffer& glyph : std::exchange(m_lstTempBuffer, {})) {
        m_aSprChar.push_back(glyph.sc);
        m_aCharOffset.emplace_back(glyph.offset.x, glyph.offset.y + drop, 0.0f);
    }
    // The left edge for `checkHit`: a link may start in the middle of its line.
    m_pos = Vec2(m_aCharOffset.front());
}

void CRichTextOne::request(const Vec3& basePos, WinColor color, const ClipRect* clip) {
    color = color * m_color;
    if (!isPicture()) {
        if (m_cTextMesh) m_cTextMesh->request(*this, basePos, color, clip);
    } else if (CWindowMesh* mesh = m_eCmd == e_Cmd::Texture ? textureMesh() : imageMesh()) {
        // `textureMesh` has filled `m_uv` by now; an image keeps the default, the whole texture.
        mesh->request(basePos + Vec3(m_pos.x, m_pos.y + m_yoffset, 0.0f), color, m_uv, m_size, 0, clip);
    }
}

// While the mesh is not loaded nothing is stored, so the next request asks again.
CWindowMesh* CRichTextOne::textureMesh() {
    if (!m_cWindowMesh) {
        CWindowMesh* mesh = m_cCtrl->window()->getWindowMesh(m_texId);
        if (!mesh || !mesh->isLoaded()) return nullptr;
        m_cWindowMesh = mesh;
        m_uv = mesh->reference(m_partId);
    }
    return m_cWindowMesh;
}

// Made once, on the first request after the texture is there.
CWindowMesh* CRichTextOne::imageMesh() {
    if (!m_wmImage && m_cAB && m_cAB->texture()) {
        const auto material = engine::Material::create("Custom UI/Alpha");
        material->setMainTexture(m_cAB->texture());
        m_wmImage = CWindowMesh::create(0, nullptr, &m_cCtrl->window()->node(), IMAGE_DEPTH);
        m_wmImage->node().setLocalPosition({0.0f, 0.0f, IMAGE_DEPTH});
        m_wmImage->initialize(material);
    }
    return m_wmImage;
}

bool CRichTextOne::checkHit(Vec2 touch, Vec2 basePos) const {
    if (m_eCmd != e_Cmd::Window && m_eCmd != e_Cmd::Texture) return false;
    const Vec2 point = touch - basePos - Vec2(0.0f, m_yoffset);
    // A picture's size is its width, a link's is already its end in the line: both a picture at 40
    // of width 20 and a link with a size of 60 end at 60.
    const float right = isPicture() ? m_pos.x + m_size.x : m_size.x;
    return point.x >= m_pos.x && point.x <= right && point.y >= m_pos.y && point.y <= m_pos.y + m_size.y;
}

void CRichTextOne::procHit(CInput::e_State state) {
    if (state == CInput::e_State::Release) m_cCtrl->window()->onClick(*m_cCtrl, *this);
}

// Reached both from the owning line and from the destructor, so the bundle is taken out of the
// member first and given back once.
void CRichTextOne::release() {
    if (m_wmImage) m_wmImage->node().destroyNow();
    if (m_cAB) std::exchange(m_cAB, nullptr)->release();
}

}  // namespace brisel
