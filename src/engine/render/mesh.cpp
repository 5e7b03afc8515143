/*
 * Joins meshes into one and works out what is derived from their vertices: bounds, patches and
 * hull directions. The optional streams are either empty or, after `append`, as long as the
 * positions. Whoever edits the streams of a `Mesh` must call `changed` or `changedUnbounded`
 * afterwards, which drop the derived data. Hull directions are computed again only when asked for.
 */
#include "engine/render/mesh.h"

#include <map>

namespace engine {
namespace {

/// A stream that only one of two meshes has is filled up for the other's vertices.
template <class T>
void appendStream(std::vector<T>& stream, size_t vertexCount, const std::vector<T>& added, size_t addedCount,
                  const T& filler = {}) {
    if (stream.empty() && added.empty()) return;
    // With 4 vertices that lack the stream and 3 added ones that have it, this makes 4 fillers,
    // the insertion brings 7, and the last resize does nothing. In the opposite case the last
    // resize adds the 3 fillers.
    stream.resize(vertexCount, filler);
    stream.insert(stream.end(), added.begin(), added.end());
    stream.resize(vertexCount + addedCount, filler);
}

}  // namespace

void MeshData::clear() {
    std::apply([](auto&... stream) { (stream.clear(), ...); },
               std::tie(positions, normals, tangents, colors, uvs, uv2s, bones, bindPoses, indices, subMeshes));
}

void MeshData::append(const MeshData& other, const Mat4& transform) {
    const size_t first = positions.size();
    const size_t count = other.positions.size();
    for (const Vec3& position : other.positions) positions.push_back(transformPoint(transform, position));
    appendStream(normals, first, other.normals, count);
    appendStream(tangents, first, other.tangents, count);
    appendStream(colors, first, other.colors, count, {255, 255, 255, VERTEX_FIXED});
    appendStream(uvs, first, other.uvs, count);
    appendStream(uv2s, first, other.uv2s, count);
    appendStream(bones, first, other.bones, count);
    for (size_t i = first; i < normals.size(); ++i) normals[i] = normalized(transformVector(transform, normals[i]));
    // Has to run before the other mesh's poses are added, while the size is still the old count:
    // with 20 poses here, its bone 3 becomes 23.
    for (size_t i = first; i < bones.size(); ++i) bones[i] += static_cast<uint16_t>(bindPoses.size());
    // The added vertices are already transformed, so the pose must first undo that.
    for (const Mat4& pose : other.bindPoses) bindPoses.push_back(pose * inverse(transform));

    // A mirrored mesh would show its inside.
    const bool mirrored = determinant(glm::mat3(transform)) < 0.0f;
    for (size_t i = 0; i < other.indices.size(); ++i) {
        // Reverses each triangle: indices 3, 4, 5 are read as 5, 4, 3.
        const size_t source = mirrored ? i - i % 3 + (2 - i % 3) : i;
        indices.push_back(static_cast<uint32_t>(first) + other.indices[source]);
    }
}

void MeshData::appendAsSubMesh(const MeshData& other, const Mat4& transform) {
    // Indices that were there without a sub-mesh become the first one. This and the next line must
    // come before `append`, while the index count still marks where the new part starts.
    if (subMeshes.empty() && !indices.empty()) subMeshes.push_back(subMesh(0));
    subMeshes.push_back({static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(other.indices.size())});
    append(other, transform);
}

Mesh::Mesh(MeshData data) : MeshData(std::move(data)) {
    changed();
}

void Mesh::changed() {
    changedUnbounded();
    if (positions.empty()) return;
    m_bounds = {positions[0], positions[0]};
    for (const Vec3& position : positions) m_bounds->include(position);

    constexpr uint32_t PATCH_INDICES = 3 * 32;
    constexpr uint32_t LEAST_PATCHES = 16;
    const auto count = static_cast<uint32_t>(indices.size());
    // Patches are made from 16 * 96 = 1536 indices on, and only for a mesh drawn as a single
    // range. 1590 indices give 16 full patches and one of 54.
    if (count < LEAST_PATCHES * PATCH_INDICES || subMeshCount() > 1 || subMesh(0).indexCount != count) return;
    // Bones move the vertices, so boxes around their resting places would not hold.
    if (!bones.empty()) return;
    for (uint32_t first = 0; first < count; first += PATCH_INDICES) {
        const Vec3& start = positions[indices[first]];
        Patch patch{{first, std::min(PATCH_INDICES, count - first)}, {start, start}};
        for (uint32_t i = 0; i < patch.range.indexCount; ++i) patch.bounds.include(positions[indices[first + i]]);
        m_patches.push_back(patch);
    }
}

// Leaves the mesh without bounds or patches, which spares a walk over the vertices when they
// change in every step.
void Mesh::changedUnbounded() {
    m_bounds.reset();
    m_patches.clear();
    m_hullDirections.clear();
    m_changed = true;
}

// The faces that meet in a corner have vertices of their own. Pushed along their own normals they would part, so all
// vertices of a corner go the same way: as far along each axis as any of their normals does.
const std::vector<Vec3>& Mesh::hullDirections() const {
    // The stored result is recognised by its size alone, so moved vertices are noticed only after
    // `changed` or `changedUnbounded` has emptied it.
    if (m_hullDirections.size() == positions.size()) return m_hullDirections;
    const auto cornerOf = [&](size_t i) {
        // Places are compared in steps of 1/1024, so tiny differences don't split a corner. The
        // bone is part of the key, since vertices of different bones can move apart.
        const Vec3 place = glm::round(positions[i] * 1024.0f);
        return std::tuple(i < bones.size() ? bones[i] : 0, place.x, place.y, place.z);
    };
    std::map<decltype(cornerOf(0)), Bounds> spread;
    for (size_t i = 0; i < std::min(positions.size(), normals.size()); ++i) spread[cornerOf(i)].include(normals[i]);
    m_hullDirections.clear();
    // Twice the centre is the lowest plus the highest value on each axis. The three normals of a
    // cube's corner, (1, 0, 0), (0, 1, 0) and (0, 0, 1), give (1, 1, 1); opposite normals cancel
    // out.
    for (size_t i = 0; i < positions.size(); ++i) m_hullDirections.push_back(spread[cornerOf(i)].center() * 2.0f);
    return m_hullDirections;
}

}  // namespace engine
