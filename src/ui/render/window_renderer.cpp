/*
 * Keeps a window's meshes in three tables, by texture, render texture and font, and makes each on
 * first request. A new window or render mesh only sets a flag; the next sort then places these
 * meshes in depth. Text meshes take no part in this, as they get a fixed depth when they are made.
 */
#include "ui/render/window_renderer.h"

#include "resources/textures/texture_resource_mgr.h"
#include "ui/render/window_mesh.h"
#include "ui/text/win_text_mesh.h"
#include "ui/window_base.h"

namespace brisel {
namespace {

constexpr FiveCC FONT_WITHOUT_WINDOW("fn40");

/// Visits the meshes of the tables that still exist.
template <class Visit, class... Tables>
void forEachMesh(Visit visit, const Tables&... tables) {
    const auto walk = [&](const auto& table) {
        for (const auto& [id, mesh] : table)
            if (mesh) visit(*mesh);
    };
    (walk(tables), ...);
}

}  // namespace

CWindowRenderer::CWindowRenderer(CWindowBase& window) : m_transform(&window.node()), m_cWindow(&window) {}

CWindowRenderer::CWindowRenderer(Node& transform) : m_transform(&transform) {}

CWindowMesh* CWindowRenderer::getWindowMesh(uint32_t texId, float zoffset) {
    // The offset counts only when the entry is new; later calls get the same mesh whatever offset
    // they pass.
    const auto [entry, isNew] = m_dicWindowMesh.try_emplace(texId);
    if (isNew) {
        CTextureResourceMgr* textures = CTextureResourceMgr::Instance();
        entry->second = CWindowMesh::create(texId, textures ? textures->reference(texId) : nullptr, m_transform, zoffset);
        m_needToSort = true;
    }
    return entry->second;
}

CWindowMesh* CWindowRenderer::getRenderMesh(uint32_t id, int size, engine::PixelFormat format, float zoffset) {
    if (!m_cWindow) return nullptr;
    const auto [entry, isNew] = m_dicRenderMesh.try_emplace(id);
    if (isNew) {
        entry->second = CWindowMesh::create(id, size, format, m_cWindow, zoffset);
        m_needToSort = true;
    }
    return entry->second;
}

CWinTextMesh* CWindowRenderer::getTextMesh(uint32_t fontKind) {
    // Kind 0 is resolved before the lookup, so it shares one mesh with the window font's own kind.
    if (fontKind == 0) fontKind = m_cWindow ? m_cWindow->fontKind() : FONT_WITHOUT_WINDOW.m_value;
    const auto [entry, isNew] = m_dicTextMesh.try_emplace(fontKind);
    // A null result is stored as well, so an unknown font is not tried again until clear.
    if (isNew) entry->second = CWinTextMesh::create(fontKind, m_transform, textzbase);
    return entry->second;
}

int CWindowRenderer::compare(const CWindowMesh& a, const CWindowMesh& b) {
    if (a.zoffset() != b.zoffset()) return a.zoffset() > b.zoffset() ? -1 : 1;
    // Equal offsets fall back to the larger identifier in front, which keeps the order independent
    // of when the meshes were made.
    if (a.id() != b.id()) return a.id() > b.id() ? -1 : 1;
    return 0;
}

void CWindowRenderer::sort() {
    if (!std::exchange(m_needToSort, false)) return;
    std::vector<CWindowMesh*> meshes;
    forEachMesh([&](CWindowMesh& mesh) { meshes.push_back(&mesh); }, m_dicWindowMesh, m_dicRenderMesh);
    // A window mesh and a render mesh may share both offset and identifier; the stable sort then
    // leaves the window mesh in front.
    std::ranges::stable_sort(meshes, [](const CWindowMesh* a, const CWindowMesh* b) { return compare(*a, *b) < 0; });

    // A smaller z lies in front. The first mesh gets -16/32768, the second -15/32768 and so on,
    // while text at -48/32768 stays before them all.
    float z = zbase;
    for (CWindowMesh* mesh : meshes) {
        mesh->node().setLocalPosition({0.0f, 0.0f, z});
        z += zspace;
    }
}

void CWindowRenderer::clearTransform() {
    const auto reset = [](CWindowMesh& mesh) {
        mesh.node().setLocalScale(engine::VEC3_ONE);
        mesh.node().setLocalRotation(Quat());
    };
    forEachMesh(reset, m_dicTextMesh, m_dicWindowMesh);
}

void CWindowRenderer::clear() {
    // The nodes are destroyed while the tables still lead to them.
    forEachMesh([](CWindowMesh& mesh) { mesh.node().destroyNow(); }, m_dicWindowMesh, m_dicRenderMesh, m_dicTextMesh);
    m_dicWindowMesh.clear();
    m_dicRenderMesh.clear();
    m_dicTextMesh.clear();
}

bool CWindowRenderer::isLoaded() const {
    // Render meshes are not asked, since they are marked as loaded when they are made.
    return std::ranges::none_of(m_dicWindowMesh,
                                [](const auto& entry) { return entry.second && entry.second->isWaitingForTexture(); });
}

}  // namespace brisel
