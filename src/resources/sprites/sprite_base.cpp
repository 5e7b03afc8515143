/*
 * Collects vertices in parallel streams and turns them into a mesh once a frame. Owners choose a
 * format, then append at m_index; lateTick lets update() queue the last quads, and buildMesh
 * copies the used length to the mesh and sets the index back to 0. The index list is prepared for
 * the whole capacity, since each four vertices form a quad in the same pattern. Streams in use are
 * as long as m_vertices.
 */
#include "resources/sprites/sprite_base.h"

#include <algorithm>

#include "core/maths/angle.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "resources/textures/texture_resource.h"

namespace brisel {
namespace {

constexpr int QUAD_VERTICES = 4;
constexpr int QUAD_INDICES = 6;

// An empty vector marks a stream as lacking: writeStream and growStream pass over it, and
// copyStream then empties its counterpart in the mesh.
template <class T>
void keepStream(std::vector<T>& stream, bool wanted, size_t capacity) {
    if (wanted) {
        stream.resize(capacity);
    } else {
        stream = {};
    }
}

template <class T>
void growStream(std::vector<T>& stream, size_t capacity) {
    if (!stream.empty()) stream.resize(capacity);
}

template <class T>
void copyStream(std::vector<T>& to, const std::vector<T>& from, size_t count) {
    to.assign(from.begin(), from.begin() + std::min(count, from.size()));
}

/// A value for a stream that the format lacks is dropped.
template <class T>
void writeStream(std::vector<T>& stream, int index, const T& value) {
    if (!stream.empty()) stream[index] = value;
}

}  // namespace

// A later call works too: the capacity is that of the vertices, so a stream added after a growth
// has the right length at once. Colors and texture coordinates go when the new format lacks them;
// normals and tangents, once there, stay. UV2 brings UV with it.
void CSpriteBase::setFormat(uint32_t format) {
    if (m_vertices.empty()) m_vertices.resize(QUAD_VERTICES * m_maxSpriteNum);
    const size_t capacity = m_vertices.size();
    if (format & e_Format::Normals) m_normals.resize(capacity);
    if (format & e_Format::Tangents) m_tangents.resize(capacity);
    keepStream(m_colors, format & e_Format::Colors, capacity);
    keepStream(m_uv, format & (e_Format::UV | e_Format::UV2), capacity);
    keepStream(m_uv2, format & e_Format::UV2, capacity);
    if (m_triangles.empty()) appendQuadIndices(m_maxSpriteNum);
}

// The first vertex follows from the indices already there: 1536 of them are 256 quads, so the next
// quad starts at vertex 1024. Its triangles 0, 1, 2 and 1, 3, 2 share the diagonal from 1 to 2.
void CSpriteBase::appendQuadIndices(int quads) {
    auto base = static_cast<uint32_t>(m_triangles.size() / QUAD_INDICES * QUAD_VERTICES);
    m_triangles.reserve(m_triangles.size() + quads * QUAD_INDICES);
    for (int quad = 0; quad < quads; ++quad, base += QUAD_VERTICES) {
        m_triangles.insert(m_triangles.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
}

// Grows by a fixed step: with 256 quads, 1024 vertices become 2048, then 3072. Indices and
// vertices must grow by the same number of quads, or the last vertices would have no triangles.
void CSpriteBase::expand(int n) {
    const int quads = m_maxSpriteNum + std::max(n, 0);
    appendQuadIndices(quads);
    const size_t capacity = m_vertices.size() + QUAD_VERTICES * quads;
    m_vertices.resize(capacity);
    growStream(m_normals, capacity);
    growStream(m_tangents, capacity);
    growStream(m_colors, capacity);
    growStream(m_uv, capacity);
    growStream(m_uv2, capacity);
}

// Has to come before initialize, which looks the renderer up on the node to give it mesh and
// material.
void CSpriteBase::addRenderer(e_LayerId eLayer) {
    // The sprite draws through the node's first renderer, so a node made with one for it needs no second.
    if (!node().component<engine::Renderer>()) {
        auto& renderer = node().addComponent<engine::Renderer>();
        renderer.shadowCasting = engine::ShadowCasting::Off;
        renderer.receivesShadows = false;
    }
    node().setLayer(eLayer);
}

// Without a material nothing changes. Without a texture, mesh and material are already in place
// and only m_size stays as it was.
int CSpriteBase::initialize(std::shared_ptr<engine::Material> material) {
    if (!material) {
        log::error("materil == null");
        return -1;
    }
    m_mesh = std::make_shared<engine::Mesh>();
    m_renderer = node().component<engine::Renderer>();
    if (m_renderer) m_renderer->mesh = m_mesh;
    setMaterial(std::move(material));

    const auto& texture = m_material->mainTexture();
    if (!texture) {
        log::error("materil.mainTexture == null");
        return -1;
    }
    m_size = Vec2(texture->width(), texture->height());
    return 0;
}

int CSpriteBase::initialize(std::shared_ptr<engine::Material> material, std::span<const CSpriteDataOne> aData) {
    initialize(std::move(material));
    for (const CSpriteDataOne& part : aData) {
        // A later part of the same name replaces an earlier one. The rectangle of "NULL" is also
        // kept apart, for reference() to fall back on.
        m_dicSDO->insert_or_assign(part.m_id, part);
        if (part.m_id == m_fcNull) m_uvNull = part.m_uv;
    }
    return 0;
}

int CSpriteBase::initialize(const CSpriteBase& src) {
    initialize(src.material());
    // The table is shared, not copied: a part entered through either sprite afterwards is seen by
    // both.
    m_dicSDO = src.m_dicSDO;
    return 0;
}

bool CSpriteBase::initialize(std::shared_ptr<CTextureResource> cTR) {
    if (!cTR || !cTR->isLoaded()) return false;
    m_cResource = std::move(cTR);
    const auto& shared = m_cResource->get();
    initialize(shared && m_cResource->isPlainImage() ? shared->clone() : shared, m_cResource->spriteData());
    m_isLoaded = true;
    return true;
}

void CSpriteBase::setMaterial(std::shared_ptr<engine::Material> material) {
    m_material = std::move(material);
    if (m_renderer) m_renderer->setMaterial(m_material);
}

void CSpriteBase::release() {
    if (m_renderer) m_renderer->mesh.reset();
    m_mesh.reset();
    m_vertices = {};
    m_normals = {};
    m_tangents = {};
    m_colors = {};
    m_uv = {};
    m_uv2 = {};
    m_triangles = {};
    m_dicSDO->clear();
}

const CSpriteDataOne* CSpriteBase::findPart(uint32_t id) const {
    if (id == 0) return nullptr;
    if (const auto found = m_dicSDO->find(id); found != m_dicSDO->end()) return &found->second;
    log::warning("can't find part id:{}", FiveCC(id));
    return nullptr;
}

Vec4 CSpriteBase::reference(uint32_t id) const {
    const CSpriteDataOne* part = findPart(id);
    return part ? part->m_uv : m_uvNull;
}

const CSpriteDataOne* CSpriteBase::referenceSDO(uint32_t id) const {
    if (const CSpriteDataOne* part = findPart(id); part || id == 0) return part;
    const auto standIn = m_dicSDO->find(m_fcNull);
    return standIn == m_dicSDO->end() ? nullptr : &standIn->second;
}

// The other overloads build on this one and write at m_index - 1, the vertex just added. Four
// calls in a row have to follow the order of the two rows, because the indices are fixed.
void CSpriteBase::addVert(const Vec3& vert) {
    reserveVertices(1);
    m_vertices[m_index++] = vert;
}

void CSpriteBase::addVert(const Vec3& vert, Color32 color) {
    addVert(vert);
    writeStream(m_colors, m_index - 1, color);
}

void CSpriteBase::addVert(const Vec3& vert, Vec2 uv) {
    addVert(vert);
    writeStream(m_uv, m_index - 1, uv);
}

void CSpriteBase::addVert(const Vec3& vert, Color32 color, Vec2 uv) {
    addVert(vert, color);
    writeStream(m_uv, m_index - 1, uv);
}

void CSpriteBase::addVert(const Vec3& vert, Color32 color, Vec2 uv, Vec2 uv2) {
    addVert(vert, color, uv);
    writeStream(m_uv2, m_index - 1, uv2);
}

// The four vertices share one position, and each corner's turned offset from it goes into m_uv2.
// Bit 0 of the corner number means right, bit 1 upper; turn is (sine, cosine). For Top and size
// (2, 4) the corners are (-1, -4, 1, 0); with turn (1, 0) the upper right one, (1, 0), becomes (0,
// 1).
void CSpriteBase::addBillboard(e_BillboardOrigin eOrigin, const Vec3& pos, const Vec4& uv, int angle, Vec2 size) {
    reserveVertices(QUAD_VERTICES);
    const Vec4 corners = getUVOffset(eOrigin) * Vec4(size, size);
    const Vec2 turn = angle == 0 ? Vec2(0.0f, 1.0f) : Angle::SinCos(angle);
    for (int corner = 0; corner < QUAD_VERTICES; ++corner, ++m_index) {
        const bool isRight = corner & 1;
        const bool isUpper = corner & 2;
        const float x = isRight ? corners.z : corners.x;
        const float y = isUpper ? corners.w : corners.y;
        m_vertices[m_index] = pos;
        writeStream(m_uv, m_index, Vec2(isRight ? uv.z : uv.x, isUpper ? uv.w : uv.y));
        writeStream(m_uv2, m_index, Vec2(x * turn.y - y * turn.x, x * turn.x + y * turn.y));
    }
}

void CSpriteBase::addBillboard(e_BillboardOrigin eOrigin, const Vec3& pos, Color32 color, const Vec4& uv, int angle,
                               Vec2 size) {
    addBillboard(eOrigin, pos, uv, angle, size);
    for (int i = m_index - QUAD_VERTICES; i < m_index; ++i) writeStream(m_colors, i, color);
}

Vec4 CSpriteBase::getUVOffset(e_BillboardOrigin eOrigin) const {
    switch (eOrigin) {
    case e_BillboardOrigin::Top: return {-0.5f, -1.0f, 0.5f, 0.0f};
    case e_BillboardOrigin::Bottom: return {-0.5f, 0.0f, 0.5f, 1.0f};
    default: return {-0.5f, -0.5f, 0.5f, 0.5f};
    }
}

void CSpriteBase::lateTick() {
    update();
    buildMesh();
}

bool CSpriteBase::buildMesh() {
    if (!m_mesh) return false;
    // Cleared before the early exit, so that a frame without quads keeps no triangles of the last
    // one.
    m_mesh->indices.clear();
    if (m_renderer) m_renderer->setEnabled(m_index != 0);
    if (m_index == 0) return false;

    copyStream(m_mesh->positions, m_vertices, m_index);
    copyStream(m_mesh->normals, m_normals, m_index);
    copyStream(m_mesh->tangents, m_tangents, m_index);
    copyStream(m_mesh->colors, m_colors, m_index);
    copyStream(m_mesh->uvs, m_uv, m_index);
    copyStream(m_mesh->uv2s, m_uv2, m_index);
    // Whole quads only: the indices of an unfinished one would point past the vertices.
    copyStream(m_mesh->indices, m_triangles, m_index / QUAD_VERTICES * QUAD_INDICES);
    if (m_invertY) {
        for (Vec3& position : m_mesh->positions) position.y = -position.y;
    }
    m_mesh->changedUnbounded();
    // Only the index goes back. The streams keep their grown length and old values, so an owner
    // that writes them itself must fill every entry it uses anew.
    m_index = 0;
    return true;
}

}  // namespace brisel
