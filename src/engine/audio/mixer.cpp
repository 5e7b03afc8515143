/*
 * Keeps the list of playing voices and sums them into stereo blocks, advancing the audio clock by
 * each block's length. With a device, SDL's callback asks for the blocks on its own thread;
 * without one, `step` mixes a fixed amount, into the recording if there is one. Once a step, every
 * voice takes its loop flag and gains from its source. The lock guards the voices, since both
 * threads reach them.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#ifdef ENGINE_QUIET_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/running.h"

namespace engine {
namespace {

// Exactly 735 frames, so the clock keeps pace with the steps without drifting.
constexpr int64_t FRAMES_PER_STEP = SAMPLE_RATE / 60;
constexpr int DEVICE_BUFFER_FRAMES = 1024;
/// How much of the far side a sound loses when it lies fully to one side.
constexpr float PAN_DEPTH = 0.5f;

#ifdef ENGINE_QUIET_ALSA
/// The sound library under SDL writes its errors straight to the console, several lines when a machine has no sound
/// card at all. SDL's own message says what went wrong, in the line that tells that the game plays without sound.
void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}
#endif

void followSource(Voice& voice, const AudioSource& source) {
    voice.loop = source.loop;
    voice.left = voice.right = std::max(0.0f, source.volume);
    const auto& listeners = Running<AudioListener>::all();
    if (!source.positioned || listeners.empty()) return;

    const Node& ear = listeners.back()->node();
    const Vec3 offset = source.node().position() - ear.position();
    // The lower limit avoids a division by zero when both distances are equal.
    const float reach = std::max(source.maxDistance - source.minDistance, 1e-3f);
    // With distances of 1 and 500, a source 250.5 away gets (250.5 - 1) / 499 = 0.5 off, so half
    // its volume.
    const float gain = 1.0f - clamp01((length(offset) - source.minDistance) / reach);
    // Dividing by at least `minDistance` and 1 lets a close source pan less, and keeps one right
    // at the ear from dividing by zero.
    const float side = dot(offset, ear.right()) / std::max({length(offset), source.minDistance, 1.0f});
    voice.left *= gain * (1.0f - PAN_DEPTH * clamp01(side));
    voice.right *= gain * (1.0f - PAN_DEPTH * clamp01(-side));
}

void playVoice(Voice& voice, std::span<float> stereo, int64_t clock, int64_t frames) {
    // Frames of this block that pass before the voice starts: for a start at 1000 and a clock at
    // 735 it is 265. A voice that is late begins at its first frame and skips nothing.
    int64_t done = std::max<int64_t>(0, voice.startFrame - clock);
    while (done < frames && !voice.ended) {
        const int64_t count = std::min(frames - done, voice.clip->frames() - voice.position);
        if (!stereo.empty()) {
            if (!voice.reader) voice.reader.emplace(voice.clip);
            voice.reader->mixInto(stereo.subspan(2 * done, 2 * count), voice.position, voice.left, voice.right);
        }
        done += count;
        voice.position += count;
        if (voice.position < voice.clip->frames()) continue;
        // A loop goes on from the start within the same block, so it has no gap. This relies on
        // clips of at least one frame, which `playAt` checks; an empty one would loop here
        // forever.
        voice.position = 0;
        if (!voice.loop) voice.ended = true;
    }
}

}  // namespace

Mixer::Mixer(bool wantsDevice) {
    if (!wantsDevice) return;
    SDL_AudioSpec format{};
    format.freq = SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = DEVICE_BUFFER_FRAMES;
    format.userdata = this;
    format.callback = [](void* self, Uint8* bytes, int size) {
        const std::span stereo(reinterpret_cast<float*>(bytes), size / sizeof(float));
        // Mixing only adds to the buffer, so it must begin as silence.
        std::ranges::fill(stereo, 0.0f);
        static_cast<Mixer*>(self)->mix(stereo, std::ssize(stereo) / 2);
    };
#ifdef ENGINE_QUIET_ALSA
    snd_lib_error_set_handler(ignoreSoundLibraryError);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (m_device) {
            SDL_PauseAudioDevice(m_device, 0);
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log::info("playing without sound: {}", SDL_GetError());
}

Mixer::~Mixer() {
    if (!m_device) return;
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Voice> Mixer::start(AudioSource& source, int64_t startFrame) {
    auto voice = std::make_shared<Voice>();
    voice->source = &source;
    voice->clip = source.clip;
    voice->startFrame = startFrame;
    // Nothing else can reach the voice yet, so its gains are set without the lock.
    followSource(*voice, source);
    const std::scoped_lock guard(m_lock);
    return m_voices.emplace_back(std::move(voice));
}

void Mixer::step() {
    {
        // The guard's block must end before `mix`, which takes the same mutex; that mutex can't be
        // locked twice by one thread.
        const std::scoped_lock guard(m_lock);
        std::erase_if(m_voices, [](const auto& voice) { return voice->ended || !voice->source; });
        for (const auto& voice : m_voices) followSource(*voice, *voice->source);
    }
    if (m_device) return;
    if (!m_recording) return mix({}, FRAMES_PER_STEP);
    // The new samples are zero, ready for the voices to be added.
    m_recording->resize(m_recording->size() + 2 * FRAMES_PER_STEP);
    mix(std::span(*m_recording).last(2 * FRAMES_PER_STEP), FRAMES_PER_STEP);
}

void Mixer::mix(std::span<float> stereo, int64_t frames) {
    const std::scoped_lock guard(m_lock);
    for (const auto& voice : m_voices) playVoice(*voice, stereo, m_clock, frames);
    for (float& sample : stereo) sample = std::clamp(sample, -1.0f, 1.0f);
    m_clock += frames;
}

}  // namespace engine
