#pragma once

#include <optional>

#include "core/prelude.h"
#include "resources/sound/sound_effect.h"

namespace engine {
class AudioSource;
}

namespace brisel {

class CBgmResource;

/// One page of music: an intro and a loop, scheduled on the audio clock so that no gap falls between them.
class BgmSource {
public:
    /// Seconds between the request and the first sample, for the mixer to get ready.
    static constexpr double delay = 0.1f;

    explicit BgmSource(Node& owner);

    /// Replaces whatever the page was playing.
    void play(const CBgmResource& res, float vol, float extraDelay, bool isLoop);
    void stop();
    /// Stops and lets go of the clips.
    void clear();
    float volume() const;
    void setVolume(float volume);
    bool isPlaying() const;

private:
    engine::AudioSource* intro;
    engine::AudioSource* loop;
};

/// One voice for sound effects.
class CAudioSource {
public:
    explicit CAudioSource(Node& owner);

    void play(const CSoundEffect& se);
    /// The voice stays where the effect started.
    void play(const CSoundEffect& se, const Vec3& position);
    void stop();

    /// The effect while it sounds, otherwise null.
    const CSoundEffect* se() const;
    bool isPlay() const { return se() != nullptr; }
    /// 0 while the voice is free.
    int group() const { return se() ? se()->group() : 0; }
    /// How little the voice matters; the largest float while it is free.
    float score(const Vec3& posAudience) const;
    float volume() const { return m_volume; }
    void setVolume(float volume);
    Node& transform() const { return *m_go; }

private:
    void start(const CSoundEffect& se, bool positioned);

    Node* m_go;
    engine::AudioSource* m_as;
    std::optional<CSoundEffect> m_se;
    float m_volume = 1.0f;
};

}  // namespace brisel
