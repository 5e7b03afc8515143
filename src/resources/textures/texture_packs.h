#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "resources/resource_mgr.h"

namespace engine {
class Texture;
}

namespace brisel {

/// Several textures from one package, each named after its identifier.
class CTexturePacks : public CResourceBase {
public:
    using Textures = std::vector<std::shared_ptr<engine::Texture>>;
    using CResourceBase::CResourceBase;

    const Textures& textures() const { return m_aTextures; }
    void setTextures(Textures textures);
    /// Null when the pack has no such texture.
    std::shared_ptr<engine::Texture> reference(uint32_t mId);

    void Destroy() override;

private:
    std::optional<std::unordered_map<uint32_t, std::shared_ptr<engine::Texture>>> m_dcTexture;
    Textures m_aTextures;
};

/// Loads texture packs. The game itself has no use for one.
class CTexturePacksMgr : public CResourceMgr<CTexturePacksMgr, CTexturePacks> {
public:
    /// Null during a scene change and for a package that is not listed.
    std::shared_ptr<CTexturePacks> reference(uint32_t id);

private:
    static Routine loadingCR(std::shared_ptr<CTexturePacks> pack);
};

}  // namespace brisel
