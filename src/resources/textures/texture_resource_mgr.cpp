/*
 * Turns a texture and its optional sprite sheet into a resource with a material to draw with. For
 * a listed package the caller gets the resource at once and a coroutine completes it; otherwise
 * the built-in resources are read before the call returns. Both ways build the material in
 * setTextureResource, which also settles the state.
 */
#include "resources/textures/texture_resource_mgr.h"

#include "engine/assets/package.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {
namespace {

/// The picture file `imageName` when the package has one, otherwise its texture `textureName`.
std::shared_ptr<engine::Texture> textureIn(const engine::Package& package, const std::string& imageName,
                                           const std::string& textureName) {
    const auto image = CSerializableScript::find(package, imageName);
    return image ? engine::Texture::decode(image->m_buffer) : package.find<engine::Texture>(textureName);
}

std::optional<CSpriteData> sheetIn(const engine::Package& package, const std::string& name) {
    const auto file = CSerializableScript::find(package, name);
    return file ? std::optional(CSpriteData(*file)) : std::nullopt;
}

}  // namespace

std::shared_ptr<CTextureResource> CTextureResourceMgr::reference(uint32_t id) {
    if (isChangingScene()) return nullptr;
    const auto* packages = CAssetBundleMgr::Instance();
    // Without a package manager everything counts as unlisted, so built-in textures can be had
    // even then.
    if (!packages || !packages->isExist(id)) return loadFromResources(id, false);

    auto resource = findOrAddResource(id);
    if (resource->state() == CResourceBase::e_State::NONE) startLoading(loadingCR(resource));
    return resource;
}

// Taking the shared pointer by value keeps the resource alive in the coroutine's frame while it
// waits for the package.
Routine CTextureResourceMgr::loadingCR(std::shared_ptr<CTextureResource> resource) {
    resource->setState(CResourceBase::e_State::LOADING);
    CAssetBundle* package = nullptr;
    co_await CAssetBundleMgr::awaitPackage(resource->id(), package);
    if (!package) co_return resource->setState(CResourceBase::e_State::NOEXIST);

    // The texture remains in its package's place.
    resource->setFlag(package->flag());
    package->setFlag(package->flag() & ~e_ResourceFlag::REMAIN);

    const auto sheet = sheetIn(*package->get(), "sprite");
    const auto texture = textureIn(*package->get(), "image", "texture");
    if (!texture) log::error("can't find texture.asset!!{}", resource->id());
    setTextureResource(*resource, texture, sheet ? &*sheet : nullptr);
}

bool CTextureResourceMgr::setTextureResource(CTextureResource& cTR, std::shared_ptr<engine::Texture> texture,
                                             const CSpriteData* cSD) {
    if (cSD) {
        // The sheet is const, so this copies its parts; the resource does not depend on the sheet,
        // a local of the caller that ends soon after.
        cTR.setSpriteData(cSD->m_aData);
    } else {
        cTR.setPlainImage();
    }
    auto material = engine::Material::create(cSD ? cSD->shader() : CSpriteData::DefaultShader);
    if (!material->shader()) {
        cTR.setState(CResourceBase::e_State::NOEXIST);
        return false;
    }
    material->setMainTexture(std::move(texture));
    cTR.set(std::move(material));
    // Set only once the parts and the material are in place, because callers poll the state to
    // learn when they may use them.
    cTR.setState(CResourceBase::e_State::LOADED);
    return true;
}

std::shared_ptr<CTextureResource> CTextureResourceMgr::loadFromResources(uint32_t id, bool bRemain) {
    // A resource already held is returned as it is, so `bRemain` matters only when it is first
    // built.
    if (auto known = findResource(id)) return known;

    const std::string name = MulId::ToString(id);
    const auto sheet = sheetIn(engine::builtIn(), name + ".spr");
    const auto texture = textureIn(engine::builtIn(), name + ".img", name + ".tex");
    if (!texture) {
        log::error("can't find resource:{}.tex", name);
        return nullptr;
    }
    auto resource = std::make_shared<CTextureResource>(id);
    resource->setFlag(e_ResourceFlag::RESOURCE | (bRemain ? e_ResourceFlag::REMAIN : e_ResourceFlag::NONE));
    if (!setTextureResource(*resource, texture, sheet ? &*sheet : nullptr)) return nullptr;
    // Registered only after success: a failed attempt leaves no entry behind, and the next request
    // tries again.
    addResource(resource);
    return resource;
}

}  // namespace brisel
