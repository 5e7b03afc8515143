#pragma once

#include "engine/render/texture.h"
#include "resources/sprites/sprite.h"

namespace engine {
class Camera;
}

namespace brisel {

class CWindowBase;

/// All the quads that a window draws from one texture. That may be a render texture, shared out in equal regions.
class CWindowMesh : public CSprite {
public:
    /// Without a resource, its creator gives it a material and marks it loaded.
    static CWindowMesh* create(uint32_t id, std::shared_ptr<CTextureResource> resource, Node* parent, float zoffset);
    /// With a square render texture of `size` pixels. Null without a window.
    static CWindowMesh* create(uint32_t id, int size, engine::PixelFormat format, CWindowBase* window, float zoffset);
    using CSprite::create;

    /// Reserves a region under `regionId` and points the camera, if any, at it. Null when that cannot be done.
    const Parts* allocRegion(engine::Camera* camera, uint64_t regionId, float width, float height);
    void releaseRegion(uint64_t regionId);
    /// An identifier for the first free region; 0 when all are taken.
    uint64_t createRegionId() const;
    /// -1 when no region is held under it.
    int getRegionIndex(uint64_t regionId) const;

    /// A larger one lies in front.
    float zoffset() const { return m_zoffset; }
    const std::shared_ptr<engine::Texture>& renderTexture() const { return m_renderTexture; }
    /// Its texture is on its way; one that has failed is not.
    bool isWaitingForTexture() const;

    void created() override { setUp(e_Format::Colors | e_Format::UV); }

protected:
    void setUp(uint32_t format);

private:
    struct t_RegionInfo {
        uint64_t m_id;  ///< 0 while it is free
        Parts m_parts;
        Rect m_rcPixel;
    };

    void divideIntoRegions();

    std::shared_ptr<engine::Texture> m_renderTexture;
    float m_zoffset = 0.0f;
    Vec2 m_vRegionSize;
    std::vector<t_RegionInfo> m_aRegionInfo;
};

}  // namespace brisel
