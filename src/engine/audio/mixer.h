#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_reader.h"
#include "engine/system.h"

namespace engine {

/// One playing of a clip. The device's thread reads it under the mixer's lock.
struct Voice {
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    std::optional<ClipReader> reader;
    /// On the audio clock, and within the clip.
    int64_t startFrame = 0;
    int64_t position = 0;
    bool loop = false;
    float left = 0.0f;
    float right = 0.0f;
    std::atomic<bool> ended = false;
};

/// Sums the voices: on the device's thread when there is a device, otherwise a step's worth in every step.
class Mixer : public System<Mixer> {
public:
    /// When no device can be opened the game plays on in silence.
    explicit Mixer(bool wantsDevice);
    ~Mixer();

    std::shared_ptr<Voice> start(AudioSource& source, int64_t startFrame);
    void step();
    int64_t clock() const { return m_clock; }
    void record(std::vector<float>* samples) { m_recording = samples; }

private:
    /// With an empty `stereo` the voices only move on.
    void mix(std::span<float> stereo, int64_t frames);

    std::mutex m_lock;
    std::vector<std::shared_ptr<Voice>> m_voices;
    std::atomic<int64_t> m_clock = 0;
    std::vector<float>* m_recording = nullptr;
    uint32_t m_device = 0;
};

}  // namespace engine
