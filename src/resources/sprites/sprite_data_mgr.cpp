/*
 * Loads sprite sheets and keeps the batches made from them in a table by identifier. Loading from
 * a package waits in a coroutine, while built-in sheets load at once; both end in loadSheet, which
 * makes the material, then the batch on a new node, and enters it. The table holds weak entries,
 * so a lookup has to ask whether the sprite still lives. The base class instead loads one package
 * when it starts and leaves its content to loading().
 */
#include "resources/sprites/sprite_data_mgr.h"

#include "core/system/main_system_base.h"
#include "engine/assets/package.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {

/// A sprite that went with its scene leaves its identifier free: taken for good, its sheet could never load again.
CSpriteBase* CSpriteDataMgrBase::reference(uint32_t id) const {
    const auto* sprite = m_dicSprites.get(id);
    return sprite ? sprite->get() : nullptr;
}

// Entries stay when their sprite is gone, so these identifiers can include some for which
// reference() answers null.
std::vector<uint32_t> CSpriteDataMgrBase::enumrate() const {
    std::vector<uint32_t> ids;
    for (const auto& entry : m_dicSprites) ids.push_back(entry.first);
    return ids;
}

// An entry whose sprite is gone counts as free and is overwritten.
bool CSpriteDataMgrBase::entry(uint32_t id, CSpriteBase* o) {
    if (reference(id)) return false;
    m_dicSprites[id] = o;
    return true;
}

Node& CSpriteDataMgrBase::createMeshObject(uint32_t id) const {
    Node& go = Node::create("mesh:" + MulId::ToString(id == 0 ? m_mResourceId : id));
    auto& renderer = go.addComponent<engine::Renderer>();
    renderer.shadowCasting = engine::ShadowCasting::Off;
    renderer.receivesShadows = false;
    return go;
}

void CSpriteDataMgrBase::started() {
    m_bLoaded = false;
    if (m_mResourceId == 0) return log::error("m_mResourceId == null!!");
    startRoutine(loadPackage(m_mResourceId));
}

// Without a bundle manager the built-in file is read instead. The script is copied into this
// coroutine and passed on by value, so it doesn't depend on the package during later waits.
Routine CSpriteDataMgrBase::loadPackage(uint32_t mId) {
    std::optional<CSerializableScript> file;
    if (CAssetBundleMgr::Instance()) {
        CAssetBundle* package = nullptr;
        co_await CAssetBundleMgr::awaitPackage(mId, package);
        if (!package) co_return;
        if (const auto files = package->scripts(); !files.empty()) file = files.front();
    } else {
        file = CSerializableScript::builtIn("bin/" + MulId::ToString(mId));
    }
    if (!file) co_return log::error("can't load CSerializableScript:{}", MulId(mId));
    co_await loading(*file);
}

Routine CSpriteDataMgrBase::loading(CSerializableScript) {
    m_bLoaded = true;
    co_return;
}

CSpriteBase& CSpriteDataMgr::createAs(const Type& type, std::shared_ptr<engine::Material> material,
                                      std::span<const CSpriteDataOne> aData, uint32_t mId) {
    // Throws std::bad_cast when the component type is not derived from CSpriteBase.
    auto& sprite = dynamic_cast<CSpriteBase&>(createMeshObject(mId).addComponent(type));
    sprite.initialize(std::move(material), aData);
    return sprite;
}

void CSpriteDataMgr::startLoading(const Type& type, uint32_t mId, bool bRemain) {
    if (reference(mId)) return log::warning("already exist sprite data:{}", MulId(mId));
    startRoutine(loadingCR(&type, mId, bRemain));
}

// The count rises before the wait and falls at the single way out; an early return in between
// would leave isLoading() true. `type` is read after the wait and has to live that long.
Routine CSpriteDataMgr::loadingCR(const Type* type, uint32_t mId, bool bRemain) {
    ++m_iNumLoading;
    CAssetBundle* package = nullptr;
    co_await CAssetBundleMgr::awaitPackage(mId, package);
    if (package) {
        // With a texture but no such script there is still a batch, with the default shader and no
        // parts.
        const auto file = package->script("sprite");
        loadSheet(*type, file ? CSpriteData(*file) : CSpriteData(), package->get()->find<engine::Texture>("texture"),
                  bRemain);
    }
    --m_iNumLoading;
}

bool CSpriteDataMgr::loadBuiltIn(const Type& type, uint32_t mId, bool bRemain) {
    if (reference(mId)) return true;
    const std::string name = MulId::ToString(mId);
    auto texture = engine::builtIn().find<engine::Texture>(name + ".tex");
    if (!texture) {
        log::error("can't find resource:{}.tex", name);
        return false;
    }
    const auto file = CSerializableScript::builtIn(name + ".spr");
    return loadSheet(type, file ? CSpriteData(*file) : CSpriteData(), std::move(texture), bRemain);
}

// Texture and shader are checked before createAs, so a refused sheet leaves no node behind.
bool CSpriteDataMgr::loadSheet(const Type& type, const CSpriteData& cSD, std::shared_ptr<engine::Texture> texture,
                               bool bRemain) {
    if (!texture) {
        log::error("can't find texture.asset!!{}", cSD.m_mId);
        return false;
    }
    auto material = engine::Material::create(cSD.shader());
    if (!material->shader()) {
        log::error("can't find shader:{} in {}", cSD.shader(), cSD.m_mId);
        return false;
    }
    // Shared, not copied: the texture outlives its package for as long as the material holds it.
    material->setMainTexture(std::move(texture));
    CSpriteBase& sprite = createAs(type, std::move(material), cSD.m_aData, cSD.m_mId);
    if (auto* system = CMainSystemBase::Instance(); system && bRemain) system->regist(sprite.node());
    entry(cSD.m_mId, &sprite);
    return true;
}

}  // namespace brisel
