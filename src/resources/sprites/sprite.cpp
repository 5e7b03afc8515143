/*
 * Creates window sprites and lays out their parts at a wanted size. create looks up the sheet
 * entry, and resize sizes the pieces, joins them edge to edge and shifts the whole to its anchor.
 * In setPart a size of 0 means the natural size, so an empty piece needs the separate value
 * forceZero.
 */
#include "resources/sprites/sprite.h"

#include "resources/textures/texture_resource.h"

namespace brisel {
namespace {

/// The size of a stretched piece, where 0 would mean its natural size.
float stretchedSize(float remainder) {
    // In a row 50 wide, ends of 15 each leave 20 for the middle. Ends of 30 each leave nothing, so
    // the middle vanishes and the row becomes 60 wide.
    return remainder > 0.0f ? remainder : CSprite::forceZero;
}

void movePiece(Parts::Part& piece, Vec2 by) {
    piece.vert += Vec4(by, by);
}

}  // namespace

void CSprite::created() {
    setFormat(e_Format::Colors | e_Format::UV);
    addRenderer(e_LayerId::Window);
}

Routine CSprite::awaitTexture() {
    co_await until([this] { return !m_cResource || m_cResource->isLoaded(); });
    // Initializes only if that has not happened by now, and not when the resource was dropped
    // during the wait.
    if (m_cResource && !m_isLoaded) initialize(m_cResource);
}

CSprite* CSprite::create(std::shared_ptr<CTextureResource> cResource, float zoffset) {
    Node& go = Node::create(fmt::format("spr:{}", cResource->id()));
    go.setLocalPosition({0.0f, 0.0f, zoffset});
    auto& sprite = go.addComponent<CSprite>();
    sprite.m_id = cResource->id();
    sprite.m_cResource = cResource;
    sprite.initialize(std::move(cResource));
    return &sprite;
}

std::optional<Parts> CSprite::create(uint32_t id, Vec2 size, e_Anchor eAnchor) const {
    const CSpriteDataOne* data = referenceSDO(id);
    if (!data) return std::nullopt;
    Parts parts(*data);
    resize(parts, size, eAnchor);
    return parts;
}

void CSprite::setPart(Parts::Part& part, Vec2 size) const {
    const auto resolve = [](float wanted, float natural) {
        if (wanted == 0.0f) return natural;
        return wanted == forceZero ? 0.0f : wanted;
    };
    // The piece starts at the origin again, so resizing the same parts twice does not add up the
    // shifts. With an m_size.x of 256, a UV span from 0.25 to 0.5 is naturally 64 wide.
    part.vert = {0.0f, 0.0f, resolve(size.x, m_size.x * (part.uv.z - part.uv.x)),
                 resolve(size.y, m_size.y * (part.uv.w - part.uv.y))};
}

void CSprite::resize(Parts& parts, Vec2 size, e_Anchor eAnchor) const {
    const std::span<Parts::Part> pieces = parts.part();
    if (parts.patch() == e_Patch::None) setPart(pieces[0], size);
    if (parts.patch() == e_Patch::H3 && pieces.size() >= 3) layOutRow(pieces, size.x, size.y, 0.0f);
    if (parts.patch() == e_Patch::V3 && pieces.size() >= 3) layOutColumn(pieces, size);
    if (parts.patch() == e_Patch::HV9 && pieces.size() >= 9) layOutNine(pieces, size);

    // With an anchor factor of (0.5, 0.5), a part of 40 by 20 moves by (-20, -10).
    const Vec2 shift = -anchorFactor(eAnchor) * Vec2(parts.width(), parts.height());
    for (Parts::Part& piece : pieces) movePiece(piece, shift);
}

void CSprite::layOutRow(std::span<Parts::Part> row, float width, float height, float top) const {
    setPart(row[0], {0.0f, height});
    setPart(row[2], {0.0f, height});
    // The ends must be sized first, since the middle takes what they leave.
    setPart(row[1], {stretchedSize(width - (row[0].vert.z + row[2].vert.z)), height});
    movePiece(row[0], {0.0f, top});
    // Goes from left to right, as each piece starts at the right edge of the one already placed.
    movePiece(row[1], {row[0].vert.z, top});
    movePiece(row[2], {row[1].vert.z, top});
}

void CSprite::layOutColumn(std::span<Parts::Part> column, Vec2 size) const {
    setPart(column[0], {size.x, 0.0f});
    setPart(column[2], {size.x, 0.0f});
    setPart(column[1], {size.x, stretchedSize(size.y - (column[0].vert.w + column[2].vert.w))});
    movePiece(column[1], {0.0f, column[0].vert.w});
    movePiece(column[2], {0.0f, column[1].vert.w});
}

void CSprite::layOutNine(std::span<Parts::Part> pieces, Vec2 size) const {
    const auto top = pieces.first(3);
    const auto middle = pieces.subspan(3, 3);
    const auto bottom = pieces.subspan(6, 3);
    layOutRow(top, size.x, 0.0f, 0.0f);
    // The bottom row is laid out at 0 for now: its height is needed for the middle, whose lower
    // edge then tells where it belongs. At height 100 with borders of 16, the middle is 68 high
    // and ends at 84, so the bottom row moves down by 84.
    layOutRow(bottom, size.x, 0.0f, 0.0f);
    layOutRow(middle, size.x, stretchedSize(size.y - (top[1].vert.w + bottom[1].vert.w)), top[0].vert.w);
    for (Parts::Part& piece : bottom) movePiece(piece, {0.0f, middle[0].vert.w});
}

}  // namespace brisel
