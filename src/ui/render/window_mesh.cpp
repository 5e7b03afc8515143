/*
 * Builds the meshes that windows draw with, and shares out a render texture among several users.
 * The first allocRegion fixes the region size and cuts the texture into a grid; later calls take
 * the first free cell, and releaseRegion frees it again. A cell is free while its identifier is 0,
 * and the search methods rely on that.
 */
#include "ui/render/window_mesh.h"

#include "core/maths/saturate.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "resources/textures/texture_resource.h"
#include "ui/window_base.h"

namespace brisel {

CWindowMesh* CWindowMesh::create(uint32_t id, std::shared_ptr<CTextureResource> resource, Node* parent, float zoffset) {
    auto& mesh = Node::create("win:" + MulId::ToString(id), parent).addComponent<CWindowMesh>();
    mesh.m_id = id;
    mesh.m_cResource = std::move(resource);
    mesh.m_zoffset = zoffset;
    return &mesh;
}

CWindowMesh* CWindowMesh::create(uint32_t id, int size, engine::PixelFormat format, CWindowBase* window,
                                 float zoffset) {
    if (!window) return nullptr;
    auto& mesh = Node::create("render:" + MulId::ToString(id), &window->node()).addComponent<CWindowMesh>();
    mesh.m_id = id;
    mesh.m_zoffset = zoffset;
    mesh.m_renderTexture = engine::Texture::createRenderTarget(size, size, format);

    const auto material = engine::Material::create("Custom UI/Alpha");
    material->setMainTexture(mesh.m_renderTexture);
    mesh.initialize(material);
    // No resource will arrive to mark this mesh as loaded, so it is done here once the material is
    // set.
    mesh.setLoaded(true);
    return &mesh;
}

void CWindowMesh::setUp(uint32_t format) {
    setFormat(format);
    // The mesh takes the layer of its parent node, or the window layer when it has none.
    addRenderer(node().parent() ? static_cast<e_LayerId>(node().parent()->layer()) : e_LayerId::Window);
    setInvert(true);
}

bool CWindowMesh::isWaitingForTexture() const {
    return !isLoaded() && m_cResource && m_cResource->state() != CResourceBase::e_State::NOEXIST;
}

// Pass an identifier other than 0, since 0 would leave the cell marked as free. When the grid is
// full, the 0 from createRegionId leads to null here.
const Parts* CWindowMesh::allocRegion(engine::Camera* camera, uint64_t regionId, float width, float height) {
    if (!m_renderTexture) return nullptr;
    // Written as a negation so that NaN is refused too.
    if (!(width >= 1.0f && height >= 1.0f)) {
        log::error("render texture region size is illegal!:{},{}", width, height);
        return nullptr;
    }
    // A zero size means that the grid has not been made. Releasing regions does not reset it, so
    // the size holds for the life of the mesh.
    if (m_vRegionSize == Vec2(0.0f)) {
        m_vRegionSize = {width, height};
        divideIntoRegions();
    } else if (m_vRegionSize != Vec2(width, height)) {
        log::error("render texture region size can't resize!:{},{}", width, height);
        return nullptr;
    }
    if (getRegionIndex(regionId) >= 0) {
        log::error("already alloc region!:{}", regionId);
        return nullptr;
    }

    const auto region = std::ranges::find(m_aRegionInfo, uint64_t{0}, &t_RegionInfo::m_id);
    if (region == m_aRegionInfo.end()) return nullptr;
    region->m_id = regionId;
    if (camera) camera->setPixelViewport(region->m_rcPixel);
    // The pointer stays valid as long as the mesh does, because the vector grows only while the
    // grid is made.
    return &region->m_parts;
}

void CWindowMesh::divideIntoRegions() {
    const Vec2 whole(m_renderTexture->width(), m_renderTexture->height());
    const Vec2 size = m_vRegionSize;
    for (int row = 0; row < saturate(whole.y / size.y); ++row) {
        for (int column = 0; column < saturate(whole.x / size.x); ++column) {
            const Vec2 corner = Vec2(column, row) * size;
            // With regions of 64 by 64 in a texture of 256, column 1 of row 0 has its corner at
            // (64, 0) and texture coordinates from (0.25, 0) to (0.5, 0.25).
            const Parts quad(Vec4(Vec2(0.0f), size), Vec4(corner / whole, (corner + size) / whole));
            m_aRegionInfo.push_back({0, quad, {corner.x, corner.y, size.x, size.y}});
        }
    }
}

void CWindowMesh::releaseRegion(uint64_t regionId) {
    const int index = getRegionIndex(regionId);
    if (index < 0) return log::error("can't releae render texture region:{}", regionId);
    m_aRegionInfo[index].m_id = 0;
}

uint64_t CWindowMesh::createRegionId() const {
    constexpr uint64_t FIRST_REGION_ID = 0xFFFF0000;
    const auto region = std::ranges::find(m_aRegionInfo, uint64_t{0}, &t_RegionInfo::m_id);
    // An empty table means that the grid is not made yet, and the first identifier is given. With
    // cells 0 and 1 taken, the result is 0xFFFF0002. Nothing is reserved, so a second call before
    // allocRegion gives the same value.
    if (region == m_aRegionInfo.end() && !m_aRegionInfo.empty()) return 0;
    return FIRST_REGION_ID + static_cast<uint64_t>(region - m_aRegionInfo.begin());
}

int CWindowMesh::getRegionIndex(uint64_t regionId) const {
    const auto region = std::ranges::find(m_aRegionInfo, regionId, &t_RegionInfo::m_id);
    // 0 would match a free cell, so it is ruled out.
    return regionId == 0 || region == m_aRegionInfo.end() ? -1 : static_cast<int>(region - m_aRegionInfo.begin());
}

}  // namespace brisel
