#pragma once

#include <memory>

#include "resources/sound/sound_param.h"

namespace engine {
class AudioClip;
}

namespace brisel {

/// One playable effect: a clip and how to play it.
class CSoundEffect {
public:
    CSoundEffect(const t_SoundParam& param, std::shared_ptr<engine::AudioClip> clip)
        : m_param(param), m_clip(std::move(clip)) {}

    MulId id() const { return m_param.m_id; }
    const std::shared_ptr<engine::AudioClip>& clip() const { return m_clip; }
    void setClip(std::shared_ptr<engine::AudioClip> clip) { m_clip = std::move(clip); }
    float volume() const { return m_param.m_volume / 255.0f; }
    int priority() const { return m_param.m_priority; }
    int group() const { return m_param.m_group; }
    int maxPolyphony() const { return m_param.m_maxPolyphony; }
    float minDistance() const { return m_param.m_minDistance < 0.0f ? DEFAULT_MIN_DISTANCE : m_param.m_minDistance; }
    float maxDistance() const { return m_param.m_maxDistance < 0.0f ? DEFAULT_MAX_DISTANCE : m_param.m_maxDistance; }

    /// The higher, the less the effect matters there: it is far from the audience, or of low priority.
    float score(const Vec3& posCamera, const Vec3& posPlay) const {
        return engine::lengthSquared(posPlay - posCamera) + static_cast<float>(255 - priority()) * PRIORITY_WEIGHT;
    }

private:
    static constexpr float DEFAULT_MIN_DISTANCE = 5.0f;
    static constexpr float DEFAULT_MAX_DISTANCE = 30.0f;
    static constexpr float PRIORITY_WEIGHT = 10000.0f;

    t_SoundParam m_param;
    std::shared_ptr<engine::AudioClip> m_clip;
};

}  // namespace brisel
