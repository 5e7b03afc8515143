#pragma once

#include <optional>
#include <span>

#include "core/maths/anchor.h"
#include "resources/sprites/parts.h"
#include "resources/sprites/sprite_base.h"

namespace brisel {

class ClipRect;

/// The quad batch of the user interface, in layout coordinates with y growing downward. A null clip cuts nothing.
class CSprite : public CSpriteBase {
public:
    /// The flag word of a request. Mirroring comes first; both act on each piece's texture, not on the layout.
    static constexpr int Flag_UVRotateMask = 3;
    static constexpr int Flag_UVRotate0 = 0;
    static constexpr int Flag_UVRotate90 = 1;
    static constexpr int Flag_UVRotate180 = 2;
    static constexpr int Flag_UVRotate270 = 3;
    static constexpr int Flag_UVReverseH = 4;
    static constexpr int Flag_UVReverseV = 8;
    /// A size of exactly nothing, where 0 means the size in the texture.
    static constexpr float forceZero = -65536.0f;

    struct Vertex {
        Vertex() = default;
        Vertex(float x, float y, Vec2 texturePos) : pos(x, y), uv(texturePos) {}

        Vec2 pos;
        Vec2 uv;
    };
    using DelCheckIntersect = bool (*)(Vec2 pos, float intersect);
    using DelIntersect = Vertex (*)(const Vertex& vBegin, const Vertex& vEnd, float intersect);

    /// A batch on a new node. It becomes usable when the texture has loaded.
    static CSprite* create(std::shared_ptr<CTextureResource> cResource, float zoffset);
    /// The texture's identifier.
    uint32_t id() const { return m_id; }

    /// The part of that name, laid out; an unknown name gives the part "NULL", or nothing.
    std::optional<Parts> create(uint32_t id, Vec2 size, e_Anchor eAnchor) const;
    void resize(Parts& parts, Vec2 size, e_Anchor eAnchor) const;
    /// Makes one piece (0, 0, width, height).
    void setPart(Parts::Part& part, Vec2 size) const;

    // One upright quad. These answer the index of its first vertex, or -1 when nothing is queued.
    int request(Vec4 vert, float z, Vec4 uv, Color32 color, const ClipRect* clip);
    /// With the texture turned by a quarter.
    int requestR(Vec4 vert, float z, Vec4 uv, Color32 color, const ClipRect* clip);
    int request(const Vec4& vert, float z, Vec4 uv, WinColor color, int flag, const ClipRect* clip);
    int request(const Vec3& pos, WinColor color, const Vec4& uv, Vec2 size, int flag, const ClipRect* clip);

    // Every piece of a part, in `color` times its own. These answer 0, or -1 without a mesh.
    int request(const Parts& parts, const Vec3& pos, WinColor color, int flag, const ClipRect* clip);
    int request(const Parts& parts, const Vec3& pos, Vec2 scale, WinColor color, int flag, const ClipRect* clip);
    /// Scaled, moved by `offset`, then turned about `pos`.
    int request(const Parts& parts, const Vec3& pos, Vec2 scale, Vec2 offset, int angle, WinColor color,
                const ClipRect* clip);
    /// Stretched along a line; width 0 takes the part's height.
    int request(const Parts& parts, const Vec3& posBegin, const Vec3& posEnd, float width, WinColor color,
                const ClipRect* clip);

    /// Any quad, by four vertices in order around it; -2 for another number.
    int request(std::span<const Vertex> aVertex, float z, WinColor color, const ClipRect* clip);
    /// A band from `pos0` to `pos1` that reaches `vNorm` to each side.
    int request(const Vec4& uv, Vec2 pos0, Vec2 pos1, Vec2 vNorm, float z, WinColor color, const ClipRect* clip);

    static bool checkClippedLeft(Vec2 pos, float clip) { return pos.x >= clip; }
    static bool checkClippedRight(Vec2 pos, float clip) { return pos.x <= clip; }
    static bool checkClippedTop(Vec2 pos, float clip) { return pos.y >= clip; }
    static bool checkClippedBottom(Vec2 pos, float clip) { return pos.y <= clip; }
    /// Where an edge crosses the line x = `cx`, and the line y = `cy`.
    static Vertex intersectY(const Vertex& vBegin, const Vertex& vEnd, float cx);
    static Vertex intersectX(const Vertex& vBegin, const Vertex& vEnd, float cy);
    /// Cuts the polygon of the first `n` vertices at one edge and answers how many are left in `aClipped`.
    static int clipping(std::span<Vertex> aClipped, std::span<const Vertex> aVertex, int n, float clip,
                        DelCheckIntersect delCheck, DelIntersect delIntersect);

    void created() override;
    void started() override { startRoutine(awaitTexture()); }

protected:
    uint32_t m_id = 0;

private:
    Routine awaitTexture();
    void layOutRow(std::span<Parts::Part> row, float width, float height, float top) const;
    void layOutColumn(std::span<Parts::Part> column, Vec2 size) const;
    void layOutNine(std::span<Parts::Part> pieces, Vec2 size) const;
    int queueUpright(Vec4 vert, float z, Vec4 uv, Color32 color, const ClipRect* clip, bool turned);
    void queueQuad(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Vertex& v3, float z, Color32 color);
};

}  // namespace brisel
