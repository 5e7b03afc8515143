/*
 * Drives the engine's audio sources for one page of music and for one effect voice. A page
 * schedules its intro and loop on the audio clock, and both share one volume. A voice keeps a copy
 * of its effect, from which its group, score and volume are worked out while it sounds.
 */
#include "resources/sound/voices.h"

#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "resources/sound/bgm_resource.h"

namespace brisel {

BgmSource::BgmSource(Node& owner)
    : intro(&owner.addComponent<engine::AudioSource>()), loop(&owner.addComponent<engine::AudioSource>()) {
    loop->loop = true;
}

void BgmSource::play(const CBgmResource& res, float vol, float extraDelay, bool isLoop) {
    clear();
    setVolume(vol);
    // At audio time 20 with no extra delay, an intro of 8 seconds starts at 20.1 and the loop at
    // 28.1. Without an intro the loop itself starts at 20.1.
    double start = engine::audioTime() + delay + extraDelay;
    if (res.introClip()) {
        intro->clip = res.introClip();
        intro->playAt(start);
        start += intro->clip->length();
    }
    if (res.loopClip()) {
        loop->clip = res.loopClip();
        loop->loop = isLoop;
        loop->playAt(start);
    }
}

void BgmSource::stop() {
    intro->stop();
    loop->stop();
}

void BgmSource::clear() {
    stop();
    intro->clip.reset();
    loop->clip.reset();
}

float BgmSource::volume() const {
    return intro->volume;
}

void BgmSource::setVolume(float volume) {
    intro->volume = volume;
    loop->volume = volume;
}

bool BgmSource::isPlaying() const {
    return intro->isPlaying() || loop->isPlaying();
}

CAudioSource::CAudioSource(Node& owner)
    : m_go(&Node::create("audio src", &owner)), m_as(&m_go->addComponent<engine::AudioSource>()) {}

void CAudioSource::play(const CSoundEffect& se) {
    start(se, false);
}

void CAudioSource::play(const CSoundEffect& se, const Vec3& position) {
    m_go->setPosition(position);
    start(se, true);
}

void CAudioSource::start(const CSoundEffect& se, bool positioned) {
    // An effect without a clip silences the voice and leaves it free.
    if (!se.clip()) return stop();
    m_as->clip = se.clip();
    m_as->positioned = positioned;
    m_as->volume = se.volume() * m_volume;
    m_as->minDistance = se.minDistance();
    m_as->maxDistance = se.maxDistance();
    m_as->play();
    m_se = se;
}

void CAudioSource::stop() {
    m_as->stop();
    m_as->clip.reset();
    m_se.reset();
}

const CSoundEffect* CAudioSource::se() const {
    // m_se stays set when a clip ends by itself, so the source has to be asked as well.
    return m_se && m_as->isPlaying() ? &*m_se : nullptr;
}

float CAudioSource::score(const Vec3& posAudience) const {
    return se() ? se()->score(posAudience, m_go->position()) : std::numeric_limits<float>::max();
}

void CAudioSource::setVolume(float volume) {
    m_volume = volume;
    // The effect's own volume is multiplied in again, as in start, so a sounding effect keeps its
    // balance.
    if (m_se) m_as->volume = m_se->volume() * volume;
}

}  // namespace brisel
