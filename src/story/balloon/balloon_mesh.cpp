/*
 * Builds balloon polygons as a triangle fan for the inside and a textured band for the frame.
 * setBalloon appends to the mesh, so several polygons can share it until clear empties it. The
 * inside is added before the frame, and both go through addPoint and addTriangle.
 */
#include "story/balloon/balloon_mesh.h"

#include "engine/render/mesh.h"

namespace brisel {
namespace {

constexpr float FRAME_HALF_WIDTH = 8.0f;

}  // namespace

CBalloonMesh& CBalloonMesh::create(std::shared_ptr<CTextureResource> txr, Node* parent, float zoffset) {
    Node& node = Node::create("balloon", parent);
    node.setLocalPosition({0.0f, 0.0f, zoffset});
    CBalloonMesh& mesh = node.addComponent<CBalloonMesh>();
    mesh.initialize(std::move(txr));
    return mesh;
}

void CBalloonMesh::created() {
    const Node* parent = node().parent();
    addRenderer(parent ? static_cast<e_LayerId>(parent->layer()) : e_LayerId::Window);
    m_maxSpriteNum = 0;
}

void CBalloonMesh::clear() {
    if (!m_mesh) return;
    m_mesh->clear();
    m_mesh->changedUnbounded();
}

bool CBalloonMesh::setBalloon(std::span<const Vec2> aRound, Vec2 offset, int idx, const Paint& inside,
                              const Paint& frame) {
    if (!m_mesh) return false;
    addInside(aRound, offset, idx, inside);
    addFrame(aRound, offset, frame);
    m_mesh->changedUnbounded();
    return true;
}

void CBalloonMesh::addInside(std::span<const Vec2> aRound, Vec2 offset, int idx, const Paint& paint) {
    // All inside points share one texture coordinate, the first corner of the part, so the fill is
    // a single flat tone.
    const Vec2 uv(paint.uv);
    // Indices count from here, as the mesh may already hold other polygons.
    const auto first = static_cast<uint32_t>(m_mesh->positions.size());
    for (const Vec2& point : aRound) addPoint(point + offset, paint.color, uv);
    const uint32_t center = addPoint(offset, paint.color, uv);

    const int count = static_cast<int>(aRound.size());
    for (int from = 0; from < count; ++from) {
        if (from == idx) continue;
        // The fan leaps over the jutting point. With 6 points and idx 2 it joins 0-1, 1-3, 3-4,
        // 4-5 and 5-0 to the center, and the triangle 1-2-3 is added after the loop.
        const int to = from + 1 == idx ? from + 2 : from + 1;
        addTriangle(center, first + from, first + to % count);
    }
    if (idx > 0) addTriangle(first + idx - 1, first + idx, first + (idx + 1) % count);
}

void CBalloonMesh::addFrame(std::span<const Vec2> aRound, Vec2 offset, const Paint& paint) {
    const size_t count = aRound.size();
    // The first point is added again at the end so that the texture goes on alternating. With 5
    // points, step 0 takes uv.x but the closing step 5 takes uv.z, after uv.x at step 4.
    for (size_t step = 0; step <= count; ++step) {
        const Vec2 point = aRound[step % count] + offset;
        // The direction runs from the previous point to the next, which smooths the band at
        // corners. Adding count before subtracting 1 keeps the unsigned index from wrapping at
        // step 0.
        const Vec2 along = aRound[(step + 1) % count] - aRound[(step + count - 1) % count];
        // On a lower edge that runs to the right this is (0, 8), downward and out of the bubble;
        // the band is 16 wide in all.
        const Vec2 across = engine::normalized(Vec2(-along.y, along.x)) * FRAME_HALF_WIDTH;
        const float u = step % 2 == 0 ? paint.uv.x : paint.uv.z;
        const uint32_t outer = addPoint(point + across, paint.color, {u, paint.uv.y});
        const uint32_t inner = addPoint(point - across, paint.color, {u, paint.uv.w});
        if (step == count) break;
        // The vertices at outer + 2 and inner + 2 belong to the next step, so the last step adds
        // points but no triangles.
        addTriangle(outer, inner, outer + 2);
        addTriangle(inner, inner + 2, outer + 2);
    }
}

uint32_t CBalloonMesh::addPoint(Vec2 point, Color32 color, Vec2 uv) {
    // Outlines have y downward and the mesh has it upward.
    m_mesh->positions.emplace_back(point.x, -point.y, 0.0f);
    m_mesh->colors.push_back(color);
    m_mesh->uvs.push_back(uv);
    return static_cast<uint32_t>(m_mesh->positions.size() - 1);
}

void CBalloonMesh::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
    m_mesh->indices.insert(m_mesh->indices.end(), {a, b, c});
}

}  // namespace brisel
