/*
 * Loads the textures of one package into a shared pack and looks them up by identifier. The
 * manager hands out the pack straight away and a coroutine fills it, so callers follow its state
 * until it is LOADED or NOEXIST. The identifiers come from the texture names, which must be in
 * place before the first lookup builds the index.
 */
#include "resources/textures/texture_packs.h"

#include "core/util/brisel_utility.h"
#include "engine/assets/package.h"
#include "engine/render/texture.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {

void CTexturePacks::setTextures(Textures textures) {
    m_aTextures = std::move(textures);
    // The index holds shared pointers too: left standing, it would go on returning the former
    // textures and keep them alive.
    m_dcTexture.reset();
}

std::shared_ptr<engine::Texture> CTexturePacks::reference(uint32_t mId) {
    if (!m_dcTexture) {
        m_dcTexture.emplace();
        for (const auto& texture : m_aTextures) {
            // An identifier of 0 counts as no identifier: that texture stays in the list but
            // cannot be looked up. Of two textures with one identifier, the later wins.
            if (const uint32_t id = BriselUtility::ConvertId(texture->name)) {
                (*m_dcTexture)[id] = texture;
            } else {
                log::error("this texture name is not id!!:{}", texture->name);
            }
        }
    }
    const auto found = m_dcTexture->find(mId);
    return found == m_dcTexture->end() ? nullptr : found->second;
}

void CTexturePacks::Destroy() {
    setTextures({});
    releaseAsset();
}

std::shared_ptr<CTexturePacks> CTexturePacksMgr::reference(uint32_t id) {
    const auto* packages = CAssetBundleMgr::Instance();
    if (isChangingScene() || !packages || !packages->isExist(id)) return nullptr;
    auto pack = findOrAddResource(id);
    // Later requests share the first load and its result, even NOEXIST.
    if (pack->state() == CResourceBase::e_State::NONE) startLoading(loadingCR(pack));
    return pack;
}

Routine CTexturePacksMgr::loadingCR(std::shared_ptr<CTexturePacks> pack) {
    pack->setState(CResourceBase::e_State::LOADING);
    CAssetBundle* package = nullptr;
    co_await CAssetBundleMgr::awaitPackage(pack->id(), package);
    if (!package) co_return pack->setState(CResourceBase::e_State::NOEXIST);

    pack->setFlag(package->flag());
    package->setFlag(package->flag() & ~e_ResourceFlag::REMAIN);

    CTexturePacks::Textures textures;
    for (const auto& [name, texture] : package->get()->all<engine::Texture>()) {
        texture->name = name;
        textures.push_back(texture);
    }
    if (textures.empty()) log::error("can't find texture2d(s)!!{}", pack->id());
    pack->setTextures(std::move(textures));
    pack->setState(CResourceBase::e_State::LOADED);
}

}  // namespace brisel
