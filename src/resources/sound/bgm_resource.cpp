/*
 * Loads music from packages or from the built-in clips. Both ways share one table entry per id,
 * and its state decides whether a load starts.
 */
#include "resources/sound/bgm_resource.h"

#include "engine/assets/package.h"
#include "engine/audio/audio_clip.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {

void CBgmResource::set(std::shared_ptr<engine::AudioClip> acLoop, std::shared_ptr<engine::AudioClip> acIntro) {
    if (isRemain() && m_acLoop) logAlreadySet();
    m_acLoop = std::move(acLoop);
    m_acIntro = std::move(acIntro);
}

void CBgmResource::Destroy() {
    m_acLoop.reset();
    m_acIntro.reset();
    releaseAsset();
}

std::shared_ptr<CBgmResource> CBgmResourceMgr::reference(uint32_t id) {
    if (isChangingScene()) return nullptr;
    auto resource = findOrAddResource(id);
    // Only an entry in state NONE starts a load, so repeated calls share it. The returned resource
    // may still be loading, and callers must check its state.
    if (resource->state() == CResourceBase::e_State::NONE) startLoading(loadingCR(resource));
    return resource;
}

Routine CBgmResourceMgr::loadingCR(std::shared_ptr<CBgmResource> resource) {
    resource->setState(CResourceBase::e_State::LOADING);
    CAssetBundle* package = nullptr;
    co_await CAssetBundleMgr::awaitPackage(resource->id(), package);
    if (!package) co_return;

    std::shared_ptr<engine::AudioClip> intro;
    std::shared_ptr<engine::AudioClip> loop;
    // Clips are sorted by name alone: one containing ".intro" becomes the intro, any other the
    // loop. If several fit, the last one stays.
    for (const auto& clip : package->get()->all<engine::AudioClip>()) {
        (clip.name.find(CBgmResource::INTRO_MARK) != std::string::npos ? intro : loop) = clip.asset;
    }
    if (!loop) {
        log::error("this asset is not audio clip{}", resource->ToString());
        // Back to NONE, so that a later reference() tries again.
        co_return resource->setState(CResourceBase::e_State::NONE);
    }
    // The flags must be there before set(), which looks at REMAIN.
    resource->setFlag(package->flag());
    resource->set(loop, intro);
    resource->setState(CResourceBase::e_State::LOADED);
}

std::shared_ptr<CBgmResource> CBgmResourceMgr::loadFromResources(uint32_t id) {
    if (auto known = findResource(id)) return known;
    auto resource = findOrAddResource(id);
    // NOEXIST, unlike NONE, keeps reference() from starting a package load for this id.
    resource->setState(CResourceBase::e_State::NOEXIST);

    const std::string name = MulId::ToString(id) + ".bgm";
    auto loop = engine::builtIn().find<engine::AudioClip>(name);
    if (!loop) return nullptr;
    resource->set(std::move(loop), engine::builtIn().find<engine::AudioClip>(name + CBgmResource::INTRO_MARK));
    resource->setState(CResourceBase::e_State::LOADED);
    return resource;
}

}  // namespace brisel
