/*
 * Keeps running renderers in the list of Running<Renderer>, tells where they lie in the world, and
 * poses skinned meshes on the CPU. Visibility goes through the virtual bounds(), so a skinned
 * renderer is judged by a cheap estimate from its bones, while posedMesh works out the exact box
 * during drawing.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/scene/running.h"

namespace engine {

std::optional<Bounds> Renderer::bounds() const {
    if (!mesh || !mesh->bounds()) return {};
    return mesh->bounds()->transformed(node().localToWorld());
}

bool Renderer::isVisible() const {
    return isRunning() && mesh && Graphics::get().isInView(bounds(), node().layer());
}

void Renderer::activated() {
    Running<Renderer>::add(this);
}

void Renderer::deactivated() {
    Running<Renderer>::remove(this);
}

void Renderer::copyFrom(const Component& source, const NodeMap&) {
    const auto& original = static_cast<const Renderer&>(source);
    mesh = original.mesh;
    // A null material keeps its place, since sub-meshes find theirs by position. The copies are
    // appended, so the list should be empty beforehand.
    for (const auto& each : original.materials) materials.push_back(each ? each->clone() : nullptr);
    shadowCasting = original.shadowCasting;
    receivesShadows = original.receivesShadows;
}

// Skinning every step just to measure would cost too much. No vertex lies farther from its bone than the mesh is wide.
std::optional<Bounds> SkinnedRenderer::bounds() const {
    std::optional<Bounds> reach = Renderer::bounds();
    if (!reach) return {};
    // Half the diagonal of the box: a size of 2 by 2 by 1 has length 3 and gives 1.5.
    const float margin = length(reach->size()) * 0.5f;
    for (const Node* bone : bones)
        if (bone) reach->include(bone->position());
    return reach->grown(margin);
}

void SkinnedRenderer::copyFrom(const Component& source, const NodeMap& nodes) {
    Renderer::copyFrom(source, nodes);
    for (Node* bone : static_cast<const SkinnedRenderer&>(source).bones) bones.emplace_back(nodes(bone));
}

Mesh& SkinnedRenderer::posedMesh(uint64_t drawNumber) {
    // The exchange stores the new number and yields the old one, so a second pass with the same
    // number gets the finished pose.
    if (std::exchange(m_posedDrawNumber, drawNumber) == drawNumber) return m_posed;

    // The last matrix serves the vertices whose bone is missing.
    std::vector<Mat4> skin(bones.size() + 1, node().localToWorld());
    for (size_t i = 0; i < std::min(bones.size(), mesh->bindPoses.size()); ++i)
        if (bones[i]) skin[i] = bones[i]->localToWorld() * mesh->bindPoses[i];

    static_cast<MeshData&>(m_posed) = *mesh;
    m_posed.changedUnbounded();
    m_posed.m_hullDirections = mesh->hullDirections();
    m_posed.normals.resize(mesh->positions.size(), VEC3_UP);
    for (size_t i = 0; i < m_posed.positions.size(); ++i) {
        // A bone index past the end is clamped to the extra matrix: with 3 bones, index 7 becomes
        // 3, the node's own.
        const Mat4& matrix = skin[i < mesh->bones.size() ? std::min<size_t>(mesh->bones[i], bones.size()) : 0];
        m_posed.positions[i] = transformPoint(matrix, m_posed.positions[i]);
        if (i == 0) m_posed.m_bounds = {m_posed.positions[0], m_posed.positions[0]};
        m_posed.m_bounds->include(m_posed.positions[i]);
        m_posed.normals[i] = transformVector(matrix, m_posed.normals[i]);
        Vec3& hull = m_posed.m_hullDirections[i];
        // The matrix turns the direction, but its scale must not change the length.
        hull = normalized(transformVector(matrix, hull)) * length(hull);
    }
    return m_posed;
}

}  // namespace engine
