#pragma once

#include "resources/resource_mgr.h"

namespace engine {
class AudioClip;
}

namespace brisel {

/// One piece of music: a loop, and perhaps an intro before it.
class CBgmResource : public CResourceBase {
public:
    /// In a music package, the clip with this in its name is the intro.
    static constexpr const char* INTRO_MARK = ".intro";

    using CResourceBase::CResourceBase;

    void set(std::shared_ptr<engine::AudioClip> acLoop, std::shared_ptr<engine::AudioClip> acIntro);
    const std::shared_ptr<engine::AudioClip>& loopClip() const { return m_acLoop; }
    const std::shared_ptr<engine::AudioClip>& introClip() const { return m_acIntro; }

    void Destroy() override;

private:
    std::shared_ptr<engine::AudioClip> m_acIntro;
    std::shared_ptr<engine::AudioClip> m_acLoop;
};

/// Loads music packages.
class CBgmResourceMgr : public CResourceMgr<CBgmResourceMgr, CBgmResource> {
public:
    /// Null during a scene change.
    std::shared_ptr<CBgmResource> reference(uint32_t id);
    /// From the built-in clips "<id>.bgm" and "<id>.bgm.intro".
    std::shared_ptr<CBgmResource> loadFromResources(uint32_t id);

private:
    static Routine loadingCR(std::shared_ptr<CBgmResource> resource);
};

}  // namespace brisel
