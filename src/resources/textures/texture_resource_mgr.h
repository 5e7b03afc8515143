#pragma once

#include "resources/resource_mgr.h"
#include "resources/textures/texture_resource.h"

namespace engine {
class Texture;
}

namespace brisel {

/// Builds textures from their packages or, where the version file lists none, from the built-in resources.
class CTextureResourceMgr : public CResourceMgr<CTextureResourceMgr, CTextureResource> {
public:
    /// The caller polls the result until it `isLoaded` or is `NOEXIST`. Null during a scene change and for a texture
    /// that is neither packaged nor built in.
    std::shared_ptr<CTextureResource> reference(uint32_t id);
    /// Loaded on return; null on failure.
    std::shared_ptr<CTextureResource> loadFromResources(uint32_t id, bool bRemain);
    /// Gives the resource its material and the parts of `cSD`, which may be null. False for an unknown shader.
    static bool setTextureResource(CTextureResource& cTR, std::shared_ptr<engine::Texture> texture,
                                   const CSpriteData* cSD);

private:
    static Routine loadingCR(std::shared_ptr<CTextureResource> resource);
};

}  // namespace brisel
