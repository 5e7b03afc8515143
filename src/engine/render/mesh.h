#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/shapes.h"
#include "engine/render/gpu_object.h"

namespace engine {

/// What the alpha of a vertex colour means to the lit shaders. 0 to 3 multiply the vertex colour by "_Color0" to
/// "_Color3"; `VERTEX_GLOWING` is a fixed colour that ignores light; anything above is a fixed colour.
inline constexpr uint8_t VERTEX_GLOWING = 4;
inline constexpr uint8_t VERTEX_FIXED = 255;

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Triangles, clockwise from the front. A stream is either empty or at least as long as the indices need.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<Vec2> uv2s;
    /// For a skinned mesh: the one bone that each vertex follows, as an index into `bindPoses`.
    std::vector<uint16_t> bones;
    /// For each bone, the matrix from the mesh's space to the bone's.
    std::vector<Mat4> bindPoses;
    std::vector<uint32_t> indices;
    /// Empty means one sub-mesh of all indices. Sub-mesh n is drawn with the renderer's material n. A per-frame mesh
    /// may keep long streams and give the part in use as its single sub-mesh.
    std::vector<SubMesh> subMeshes;

    size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh subMesh(size_t index) const {
        return subMeshes.empty() ? SubMesh{0, static_cast<uint32_t>(indices.size())} : subMeshes[index];
    }

    /// Empties every stream and keeps the memory.
    void clear();
    /// Adds another mesh's vertices, transformed, and all its triangles. Its bones follow this mesh's own.
    void append(const MeshData& other, const Mat4& transform = Mat4());
    /// The same, as a sub-mesh of its own.
    void appendAsSubMesh(const MeshData& other, const Mat4& transform = Mat4());
};

/// Mesh data that can be drawn. Write the streams, then call `changed` or `changedUnbounded`.
class Mesh : public MeshData {
public:
    Mesh() = default;
    explicit Mesh(MeshData data);

    /// Measures the bounds anew and has the data sent to the device.
    void changed();
    /// For a mesh that is rebuilt every frame: it has no bounds and is never culled.
    void changedUnbounded();

    const std::optional<Bounds>& bounds() const { return m_bounds; }
    /// Consecutive triangles of a mesh, and the room they take.
    struct Patch {
        SubMesh range;
        Bounds bounds;
    };
    /// A large rigid mesh of one sub-mesh is culled in these pieces. Other meshes have none.
    const std::vector<Patch>& patches() const { return m_patches; }
    /// For each vertex, the way it moves when the outline pushes the hull out.
    const std::vector<Vec3>& hullDirections() const;

private:
    friend class Device;
    friend class SkinnedRenderer;

    std::optional<Bounds> m_bounds;
    std::vector<Patch> m_patches;
    mutable std::vector<Vec3> m_hullDirections;
    bool m_changed = true;
    std::unique_ptr<GpuObject> m_gpu;
};

}  // namespace engine
