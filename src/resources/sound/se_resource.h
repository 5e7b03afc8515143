#pragma once

#include <unordered_map>
#include <vector>

#include "resources/resource_mgr.h"
#include "resources/sound/sound_effect.h"
#include "ui/window_services.h"

namespace brisel {

/// The effects of one sound package.
class CSeResource : public CResourceBase, public IWinSoundEffect {
public:
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;
    using CResourceBase::CResourceBase;

    /// Builds the effects from the package's table, which is null when it has none.
    void set(const std::vector<t_SoundParam>* aParam, Clips aAudioClip);
    /// An unknown effect is logged and gives null.
    const CSoundEffect* find(uint32_t id) const;
    /// Plays an effect without a position.
    void play(uint32_t mSE) override;

    void Destroy() override;

private:
    std::unordered_map<uint32_t, CSoundEffect> m_dicSE;
    Clips m_aAudioClip;
};

/// Loads sound packages.
class CSeResourceMgr : public CResourceMgr<CSeResourceMgr, CSeResource> {
public:
    /// Null during a scene change. `bRemain` counts only for the call that starts the load.
    std::shared_ptr<CSeResource> reference(uint32_t id, bool bRemain);
    /// Null while the package is still loading, so the first request for it plays nothing.
    const CSoundEffect* find(uint32_t mAssetBundle, uint32_t mId);
    /// From the built-in table "<id>.se" and the clips "<id>.se/<name>".
    std::shared_ptr<CSeResource> loadFromResources(uint32_t id, bool bRemain);

private:
    static Routine loadingCR(std::shared_ptr<CSeResource> resource, bool bRemain);
};

}  // namespace brisel
