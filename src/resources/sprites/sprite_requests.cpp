/*
 * Turns requests into quads in the batch's streams. Upright rectangles go to queueUpright, which
 * cuts them along x and y and moves the texture coordinates to match; slanted ones go as four
 * corners to the span overload, which cuts a polygon at the clip edges. Both end in queueQuad, the
 * place where m_index moves on. The overloads for parts mix in the part's color, place its pieces
 * and send them one of these two ways.
 */
#include <algorithm>
#include <array>

#include "core/maths/angle.h"
#include "core/maths/clip_rect.h"
#include "resources/sprites/sprite.h"

namespace brisel {
namespace {

constexpr int NOTHING_QUEUED = -1;
constexpr int NOT_A_QUAD = -2;

/// Cuts the span `from`..`to` to `least`..`most`, and the texture coordinates at its ends with it.
/// False when nothing is left.
bool cutSpan(float& from, float& to, float least, float most, float& texFrom, float& texTo) {
    // The slope is taken before either end moves: 0 to 100 with texture 0 to 1, cut to 25..75,
    // gives 0.25..0.75. A span of no width has no finite slope, but it fails the last comparison
    // and is dropped.
    const float start = from;
    const float texStart = texFrom;
    const float texPerUnit = (texTo - texFrom) / (to - from);
    if (from < least) {
        from = least;
        texFrom = texStart + texPerUnit * (least - start);
    }
    if (to > most) {
        to = most;
        texTo = texStart + texPerUnit * (most - start);
    }
    return from < to;
}

/// Where an edge crosses the line on which coordinate `axis` is `at`.
CSprite::Vertex crossing(const CSprite::Vertex& begin, const CSprite::Vertex& end, int axis, float at) {
    constexpr float PARALLEL = 0.00001f;
    const float length = end.pos[axis] - begin.pos[axis];
    // clipping asks for crossings only where an edge changes sides, so this catches edges too
    // short along the axis to divide by.
    if (std::abs(length) < PARALLEL) return begin;
    const float t = (at - begin.pos[axis]) / length;
    CSprite::Vertex result;
    result.pos = begin.pos + (end.pos - begin.pos) * t;
    result.pos[axis] = at;
    result.uv = begin.uv + (end.uv - begin.uv) * t;
    return result;
}

}  // namespace

// Takes the corners as two rows, as the prepared indices expect, and needs the color and uv
// streams. Space is reserved first, because growing the streams would invalidate the pointers
// taken below.
void CSprite::queueQuad(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Vertex& v3, float z,
                        Color32 color) {
    reserveVertices(4);
    Vec3* position = &m_vertices[m_index];
    Vec2* uv = &m_uv[m_index];
    std::fill_n(&m_colors[m_index], 4, color);
    for (const Vertex* vertex : {&v0, &v1, &v2, &v3}) {
        *position++ = {vertex->pos.x, vertex->pos.y, z};
        *uv++ = vertex->uv;
    }
    m_index += 4;
}

// Unturned, the upper left corner gets (uv.x, uv.w). Turned, v runs along x and u along y: with uv
// (0, 0, 1, 1) the upper left corner gets (1, 1) and the upper right (1, 0), so the picture's
// upper right corner lands at the upper left.
int CSprite::queueUpright(Vec4 vert, float z, Vec4 uv, Color32 color, const ClipRect* clip, bool turned) {
    if (m_uv.empty() || m_colors.empty()) return NOTHING_QUEUED;
    // The texture coordinate that changes along x, at the left and right edges; the other at the top and bottom.
    float left = turned ? uv.w : uv.x;
    float right = turned ? uv.y : uv.z;
    float top = turned ? uv.z : uv.w;
    float bottom = turned ? uv.x : uv.y;
    if (clip && !(cutSpan(vert.x, vert.z, clip->xMin(), clip->xMax(), left, right) &&
                  cutSpan(vert.y, vert.w, clip->yMin(), clip->yMax(), top, bottom))) {
        return NOTHING_QUEUED;
    }
    const auto at = [turned](float alongX, float alongY) {
        return turned ? Vec2(alongY, alongX) : Vec2(alongX, alongY);
    };
    const int first = m_index;
    queueQuad({vert.x, vert.y, at(left, top)}, {vert.z, vert.y, at(right, top)}, {vert.x, vert.w, at(left, bottom)},
              {vert.z, vert.w, at(right, bottom)}, z, color);
    return first;
}

int CSprite::request(Vec4 vert, float z, Vec4 uv, Color32 color, const ClipRect* clip) {
    return queueUpright(vert, z, uv, color, clip, false);
}

int CSprite::requestR(Vec4 vert, float z, Vec4 uv, Color32 color, const ClipRect* clip) {
    return queueUpright(vert, z, uv, color, clip, true);
}

// The flags only rearrange uv, and the cut later accepts coordinates that run backwards.
// Flag_UVReverseH makes (0, 0, 0.5, 1) into (0.5, 0, 0, 1). Flag_UVRotate270 has the bits of both
// other turns, so both steps run.
int CSprite::request(const Vec4& vert, float z, Vec4 uv, WinColor color, int flag, const ClipRect* clip) {
    if (!m_mesh) return NOTHING_QUEUED;
    if (flag & Flag_UVReverseH) std::swap(uv.x, uv.z);
    if (flag & Flag_UVReverseV) std::swap(uv.y, uv.w);
    // Three quarters are a half and a quarter.
    if (flag & Flag_UVRotate180) uv = {uv.z, uv.w, uv.x, uv.y};
    return queueUpright(vert, z, uv, color.toColor32(), clip, flag & Flag_UVRotate90);
}

int CSprite::request(const Vec3& pos, WinColor color, const Vec4& uv, Vec2 size, int flag, const ClipRect* clip) {
    return request(Vec4(pos.x, pos.y, pos.x + size.x, pos.y + size.y), pos.z, uv, color, flag, clip);
}

int CSprite::request(const Parts& parts, const Vec3& pos, WinColor color, int flag, const ClipRect* clip) {
    // An invisible part queues no quads. The mesh is tested first, so that a missing one still
    // answers -1 below.
    if (m_mesh && (color * parts.color()).a == 0) return 0;
    return request(parts, pos, Vec2(1.0f), color, flag, clip);
}

// Pieces scale away from `pos`: with x = 10 and scale 2, a piece from 3 to 8 covers 16 to 26. The
// answer stays 0 even if the clip removes them.
int CSprite::request(const Parts& parts, const Vec3& pos, Vec2 scale, WinColor color, int flag, const ClipRect* clip) {
    if (!m_mesh) return NOTHING_QUEUED;
    color = color * parts.color();
    for (const Parts::Part& piece : parts.part()) {
        const Vec4 vert(pos.x + scale.x * piece.vert.x, pos.y + scale.y * piece.vert.y, pos.x + scale.x * piece.vert.z,
                        pos.y + scale.y * piece.vert.w);
        request(vert, pos.z, piece.uv, color, flag, clip);
    }
    return 0;
}

int CSprite::request(const Parts& parts, const Vec3& pos, Vec2 scale, Vec2 offset, int angle, WinColor color,
                     const ClipRect* clip) {
    if (!m_mesh) return NOTHING_QUEUED;
    if (angle == 0) return request(parts, pos + Vec3(offset, 0.0f), scale, color, Flag_UVRotate0, clip);

    const float sin = Angle::Sin(angle);
    const float cos = Angle::Cos(angle);
    // With sine 1 and cosine 0, the scaled and shifted point (5, 0) lands at (0, 5) from `pos`,
    // below it since y grows downward.
    const auto corner = [&](float x, float y, Vec2 uv) {
        const Vec2 p = offset + scale * Vec2(x, y);
        return Vertex(pos.x + p.x * cos - p.y * sin, pos.y + p.x * sin + p.y * cos, uv);
    };
    for (const auto& [vert, uv] : parts.part()) {
        const Vertex corners[] = {corner(vert.x, vert.y, {uv.x, uv.w}), corner(vert.x, vert.w, {uv.x, uv.y}),
                                  corner(vert.z, vert.w, {uv.z, uv.y}), corner(vert.z, vert.y, {uv.z, uv.w})};
        request(corners, pos.z, color * parts.color(), clip);
    }
    return 0;
}

int CSprite::request(const Parts& parts, const Vec3& posBegin, const Vec3& posEnd, float width, WinColor color,
                     const ClipRect* clip) {
    if (!m_mesh) return NOTHING_QUEUED;
    color = color * parts.color();
    const Vec2 begin(posBegin);
    const Vec2 end(posEnd);
    const Vec2 direction = engine::normalized(end - begin);
    // Half the width to each side: a line to the right with width 10 gives (0, -5).
    const Vec2 side = Vec2(direction.y, -direction.x) * (width == 0.0f ? parts.height() : width) * 0.5f;
    if (parts.patch() != e_Patch::H3 || parts.Length() < 3) {
        return request(parts.uv(), begin, end, side, posBegin.z, color, clip);
    }
    const auto pieces = parts.part();
    // The caps keep their laid-out widths and the middle takes the rest: caps of 8 and 6 on a line
    // from 0 to 100 meet it at 8 and 94.
    const Vec2 joints[] = {begin, begin + direction * pieces[0].vert.z,
                           end - direction * (pieces[2].vert.z - pieces[2].vert.x), end};
    for (int i = 0; i < 3; ++i) request(pieces[i].uv, joints[i], joints[i + 1], side, posBegin.z, color, clip);
    return 0;
}

int CSprite::request(const Vec4& uv, Vec2 pos0, Vec2 pos1, Vec2 vNorm, float z, WinColor color, const ClipRect* clip) {
    const auto vertex = [](Vec2 pos, float u, float v) { return Vertex(pos.x, pos.y, {u, v}); };
    const Vertex band[] = {vertex(pos0 + vNorm, uv.x, uv.y), vertex(pos0 - vNorm, uv.x, uv.w),
                           vertex(pos1 - vNorm, uv.z, uv.w), vertex(pos1 + vNorm, uv.z, uv.y)};
    return request(band, z, color, clip);
}

int CSprite::request(std::span<const Vertex> aVertex, float z, WinColor color, const ClipRect* clip) {
    if (!m_mesh) return NOTHING_QUEUED;
    if (aVertex.size() != 4) {
        log::error("this vertex is not square");
        return NOT_A_QUAD;
    }
    if (!clip || std::ranges::all_of(aVertex, [clip](const Vertex& vertex) { return clip->check(vertex.pos); })) {
        // The corners come in order around the quad but are stored as two rows, so the last two
        // change places.
        queueQuad(aVertex[0], aVertex[1], aVertex[3], aVertex[2], z, color.toColor32());
        return 0;
    }
    // A convex quad gains one vertex at each edge; there is room for a folded one too.
    std::array<Vertex, 20> cut;
    std::array<Vertex, 20> polygon;
    // The arrays take turns because clipping reads one while it fills the other; the fourth cut
    // ends in `polygon`. Once n is 0 the later cuts do nothing. Five vertices left give three
    // quads, for j from 2 to 4.
    int n = clipping(cut, aVertex, 4, clip->xMin(), checkClippedLeft, intersectY);
    n = clipping(polygon, cut, n, clip->xMax(), checkClippedRight, intersectY);
    n = clipping(cut, polygon, n, clip->yMin(), checkClippedTop, intersectX);
    n = clipping(polygon, cut, n, clip->yMax(), checkClippedBottom, intersectX);
    // A fan of quads whose second triangles are empty.
    for (int j = 2; j < n; ++j) queueQuad(polygon[0], polygon[j - 1], polygon[j], polygon[j], z, color.toColor32());
    return 0;
}

CSprite::Vertex CSprite::intersectY(const Vertex& vBegin, const Vertex& vEnd, float cx) {
    return crossing(vBegin, vEnd, 0, cx);
}

CSprite::Vertex CSprite::intersectX(const Vertex& vBegin, const Vertex& vEnd, float cy) {
    return crossing(vBegin, vEnd, 1, cy);
}

// Follows each edge, writing the crossing if it changes sides, then its end if that is inside. A
// square from 0 to 10 cut at x >= 4 keeps its two right corners and gains (4, 10) and (4, 0). The
// two spans must not overlap, and an edge can add two vertices.
int CSprite::clipping(std::span<Vertex> aClipped, std::span<const Vertex> aVertex, int n, float clip,
                      DelCheckIntersect delCheck, DelIntersect delIntersect) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const Vertex& current = aVertex[i];
        const Vertex& next = aVertex[(i + 1) % n];
        const bool isNextInside = delCheck(next.pos, clip);
        if (delCheck(current.pos, clip) != isNextInside) aClipped[count++] = delIntersect(current, next, clip);
        if (isNextInside) aClipped[count++] = next;
    }
    return count;
}

}  // namespace brisel
