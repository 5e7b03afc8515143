/*
 * Ties each source to at most one voice in the mixer: a new start ends the voice before it, and a
 * stop only flags the voice, which the mixer drops in its next step.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/running.h"

namespace engine {

void AudioSource::play() {
    playAt(0.0);
}

void AudioSource::playAt(double audioTime) {
    stop();
    // 0.5 s becomes frame 22050. A time already past, such as the 0 from `play`, starts with the
    // next mixed block.
    if (clip && clip->frames() > 0) m_voice = Mixer::get().start(*this, std::llround(audioTime * SAMPLE_RATE));
}

void AudioSource::stop() {
    if (m_voice) m_voice->ended = true;
    m_voice.reset();
}

void AudioSource::copyFrom(const Component& source, const NodeMap&) {
    const auto& original = static_cast<const AudioSource&>(source);
    clip = original.clip;
    volume = original.volume;
    loop = original.loop;
    positioned = original.positioned;
    minDistance = original.minDistance;
    maxDistance = original.maxDistance;
}

bool AudioSource::isPlaying() const {
    // The mixer sets `ended` when a clip runs out, while the source still holds the voice.
    return m_voice && !m_voice->ended;
}

void AudioListener::activated() {
    Running<AudioListener>::add(this);
}

void AudioListener::deactivated() {
    Running<AudioListener>::remove(this);
}

double audioTime() {
    return static_cast<double>(Mixer::get().clock()) / SAMPLE_RATE;
}

void recordAudio(std::vector<float>* samples) {
    Mixer::get().record(samples);
}

}  // namespace engine
