/*
 * Loads sets of sound effects, each made of a parameter table and the audio clips it names. The
 * manager gathers both from a package or from the built-in resources, and CSeResource::set() joins
 * them by clip id into the effects that find() and play() look up. As with music, the entry's
 * state decides whether a load starts.
 */
#include "resources/sound/se_resource.h"

#include "core/util/brisel_utility.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_clip.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "resources/sound/sound_effect_mgr.h"

namespace brisel {
namespace {

/// A table that is cut short gives the entries before the cut.
std::vector<t_SoundParam> readSoundTable(const CSerializableScript& file) {
    t_SoundParamHeader table;
    table.read(file.m_buffer);
    // A member of a local is not moved on return by itself; std::move spares a copy of the table.
    return std::move(table.m_aSoundParam);
}

uint32_t idOfClip(const engine::AudioClip& clip) {
    const std::string_view name = clip.name();
    // Takes the part after the last slash. Without a slash rfind() gives npos, and npos + 1 wraps
    // to 0, so the whole name is used.
    return BriselUtility::ConvertId(name.substr(name.rfind('/') + 1));
}

void logMissingSound(uint32_t id) {
    log::error("can't find sound effect:{}:{}", MulId(id), FiveCC(id));
}

}  // namespace

void CSeResource::set(const std::vector<t_SoundParam>* aParam, Clips aAudioClip) {
    if (!aParam) return log::error("logic error:can't find sound param");
    m_dicSE.clear();
    if (!m_aAudioClip.empty()) logAlreadySet();
    m_aAudioClip = std::move(aAudioClip);

    std::unordered_map<uint32_t, std::shared_ptr<engine::AudioClip>> clipsById;
    for (const auto& clip : m_aAudioClip) {
        // An id of 0 means that the name gave none.
        if (const uint32_t clipId = idOfClip(*clip)) {
            clipsById[clipId] = clip;
        } else {
            log::error("audio clip name is illegal:{}", clip->name());
        }
    }
    for (const t_SoundParam& param : *aParam) {
        if (const auto clip = clipsById.find(param.m_mClip); clip != clipsById.end()) {
            // Several parameters may share one clip. If two have the same m_id, the later one
            // replaces the earlier.
            m_dicSE.insert_or_assign(param.m_id, CSoundEffect(param, clip->second));
        } else {
            log::error("can't find audio clip");
        }
    }
}

// The result points into m_dicSE, so it must not be kept past set() or Destroy(), which clear it.
const CSoundEffect* CSeResource::find(uint32_t id) const {
    if (const auto found = m_dicSE.find(id); found != m_dicSE.end()) return &found->second;
    logMissingSound(id);
    return nullptr;
}

void CSeResource::play(uint32_t mSE) {
    const auto found = m_dicSE.find(mSE);
    if (found == m_dicSE.end()) return logMissingSound(id());
    if (auto* player = CSoundEffectMgr::Instance()) player->play(&found->second);
}

void CSeResource::Destroy() {
    m_dicSE.clear();
    m_aAudioClip.clear();
    releaseAsset();
}

std::shared_ptr<CSeResource> CSeResourceMgr::reference(uint32_t id, bool bRemain) {
    if (isChangingScene()) return nullptr;
    auto resource = findOrAddResource(id);
    // bRemain counts only in the call that starts the load; later calls get the entry as it is.
    if (resource->state() == CResourceBase::e_State::NONE) startLoading(loadingCR(resource, bRemain));
    return resource;
}

const CSoundEffect* CSeResourceMgr::find(uint32_t mAssetBundle, uint32_t mId) {
    // Asking for a sound also starts the load of its package, so early calls give null until that
    // is done.
    const auto resource = reference(mAssetBundle, false);
    return resource && resource->isLoaded() ? resource->find(mId) : nullptr;
}

Routine CSeResourceMgr::loadingCR(std::shared_ptr<CSeResource> resource, bool bRemain) {
    resource->setState(CResourceBase::e_State::LOADING);
    CAssetBundle* package = nullptr;
    co_await CAssetBundleMgr::awaitPackage(resource->id(), package);
    if (!package) co_return;

    std::optional<std::vector<t_SoundParam>> table;
    // With several scripts the last table is used. The optional tells a package without a script
    // from one whose table is empty.
    for (const CSerializableScript& file : package->scripts()) table = readSoundTable(file);
    CSeResource::Clips clips;
    for (const auto& clip : package->get()->all<engine::AudioClip>()) clips.push_back(clip.asset);

    // REMAIN goes on the package first and reaches the resource with the copied flags, so both
    // carry it.
    if (bRemain) package->setFlag(package->flag() | e_ResourceFlag::REMAIN);
    resource->setFlag(package->flag());
    resource->set(table ? &*table : nullptr, std::move(clips));
    resource->setState(CResourceBase::e_State::LOADED);
}

std::shared_ptr<CSeResource> CSeResourceMgr::loadFromResources(uint32_t id, bool bRemain) {
    if (auto known = findResource(id)) return known;
    auto resource = findOrAddResource(id);
    resource->setState(CResourceBase::e_State::NOEXIST);

    const std::string name = MulId::ToString(id) + ".se";
    const auto file = CSerializableScript::builtIn(name);
    if (!file) return nullptr;
    CSeResource::Clips clips;
    for (const auto& clip : engine::builtIn().all<engine::AudioClip>()) {
        // The slash keeps out clips of a longer name: for "a.se", "a.se/b" fits and "a.se2/b" does
        // not.
        if (clip.name.starts_with(name + "/")) clips.push_back(clip.asset);
    }
    const std::vector<t_SoundParam> table = readSoundTable(*file);
    resource->setFlag(e_ResourceFlag::RESOURCE | (bRemain ? e_ResourceFlag::REMAIN : e_ResourceFlag::NONE));
    resource->set(&table, std::move(clips));
    resource->setState(CResourceBase::e_State::LOADED);
    return resource;
}

}  // namespace brisel
