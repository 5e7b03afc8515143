/*
 * Runs a fixed set of voices for sound effects and two pages for music. The music calls leave a
 * resource in m_cBgmResource, and tick starts it on the current page once it has loaded. A
 * fade-out moves on to the other page, so new music can start while the old dies away. Effects
 * without a position need a free voice, while positioned ones may take over a voice that matters
 * less. created must run first, since it makes the pages and voices.
 */
#include "resources/sound/sound_effect_mgr.h"

#include <algorithm>

#include "effects/effect_emitter.h"
#include "engine/render/camera.h"
#include "resources/sound/bgm_resource.h"
#include "resources/sound/se_resource.h"

namespace brisel {
namespace {

constexpr int MUSIC_PAGES = 2;

template <class Play>
void playAtEmitter(IEffectEmitter* emitter, Play play) {
    if (!emitter) return;
    emitter->addRefEmitter();
    play(emitter->getTransform(0));
    emitter->releaseEmitter();
}

}  // namespace

void CSoundEffectMgr::created() {
    engine::onSceneLoaded(*this, [this] { release(); });
    becomeInstance("already exist instance");
    for (int i = 0; i < MUSIC_PAGES; ++i) m_aBGM.emplace_back(node());
    for (int i = 0; i < concurrentnum3d; ++i) m_a3dAS.emplace_back(node());
    for (int i = 0; i < concurrentnum2d; ++i) m_a2dAS.emplace_back(node());
}

void CSoundEffectMgr::release() {
    m_cBgmResource.reset();
    m_mBGM = 0;
    for (BgmSource& page : m_aBGM) page.clear();
    for (CAudioSource& voice : m_a3dAS) voice.stop();
    for (CAudioSource& voice : m_a2dAS) voice.stop();
    // The next tick or positioned play then looks up the main camera of the new scene.
    m_transCamera.reset();
}

void CSoundEffectMgr::tick() {
    if (!m_transCamera) {
        const engine::Camera* camera = engine::Camera::main();
        // The return also holds back loaded music until there is a main camera.
        if (!camera) return;
        m_transCamera = &camera->node();
        m_posAudience = m_transCamera->position();
    }
    if (m_cBgmResource && m_cBgmResource->isLoaded()) {
        m_aBGM[m_pageBGM].play(*m_cBgmResource, musicVolume(), 0.0f, m_loopBGM);
        m_mBGM = m_cBgmResource->id();
        // Without the reset the next tick would start the same music again.
        m_cBgmResource.reset();
    }
}

void CSoundEffectMgr::playBgm(uint32_t id, bool loop, float volume) {
    if (id == 0) return playBgmResource(nullptr, loop, volume);
    if (id == m_mBGM) return;
    auto* music = CBgmResourceMgr::Instance();
    // Replaces a request that is still waiting; the current music goes on until tick starts the
    // new one.
    m_cBgmResource = music ? music->reference(id) : nullptr;
    m_loopBGM = loop;
    m_volPlayBGM = volume;
}

void CSoundEffectMgr::playBgmResource(std::shared_ptr<CBgmResource> resource, bool loop, float volume) {
    if (resource && resource->id() == m_mBGM) return;
    if (resource) {
        m_loopBGM = loop;
    } else {
        fadeout();
    }
    m_cBgmResource = std::move(resource);
    m_volPlayBGM = volume;
}

bool CSoundEffectMgr::fadeout() {
    m_mBGM = 0;
    if (m_coFadeOut.isRunning()) {
        // A stopped routine does not reach its own clear, so the page is cleared here. If page 0
        // is fading while page 1 plays, another fade-out silences page 0 at once, fades page 1 and
        // makes page 0 current.
        m_coFadeOut.stop();
        m_aBGM[m_pageFading].clear();
    }
    if (!m_aBGM[m_pageBGM].isPlaying()) return false;
    m_pageFading = m_pageBGM;
    m_coFadeOut = startRoutine(fadeOutPage(m_pageFading));
    m_pageBGM = (m_pageBGM + 1) % MUSIC_PAGES;
    return true;
}

Routine CSoundEffectMgr::fadeOutPage(int page) {
    const float base = m_aBGM[page].volume();
    for (float remaining = BgmFadeTime; remaining > 0.0f; remaining -= deltaTime()) {
        // With a base of 0.8 and 0.25 seconds left, the page is at 0.2.
        m_aBGM[page].setVolume(remaining / BgmFadeTime * base);
        co_await nextFrame();
    }
    m_aBGM[page].clear();
}

void CSoundEffectMgr::setVolumeBGM(float volume) {
    m_volBGM = volume;
    for (BgmSource& page : m_aBGM) page.setVolume(musicVolume());
}

void CSoundEffectMgr::setVolumeSE(float volume) {
    m_volSE = volume;
    for (CAudioSource& voice : m_a3dAS) voice.setVolume(volume);
    for (CAudioSource& voice : m_a2dAS) voice.setVolume(volume);
}

int CSoundEffectMgr::play(const CSoundEffect* cSE) {
    if (!cSE) return NO_EFFECT;
    // Searches from the last voice backwards and does not cut off an effect that still sounds.
    const auto voice = std::find_if_not(m_a2dAS.rbegin(), m_a2dAS.rend(), std::mem_fn(&CAudioSource::isPlay));
    if (voice == m_a2dAS.rend()) return NO_FREE_VOICE;
    voice->play(*cSE);
    return PLAYED;
}

int CSoundEffectMgr::play(uint32_t mAssetBundle, uint32_t id) {
    auto* sounds = CSeResourceMgr::Instance();
    return sounds ? play(sounds->find(mAssetBundle, id)) : NOT_READY;
}

int CSoundEffectMgr::play(const CSoundEffect* cSE, const Vec3& position) {
    if (!cSE) return NO_EFFECT;
    if (!m_transCamera) {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return NOT_READY;
        m_transCamera = &camera->node();
    }
    // PLAYED is returned even when no voice gives way.
    if (CAudioSource* voice = choose3dVoice(*cSE, position)) voice->play(*cSE, position);
    return PLAYED;
}

int CSoundEffectMgr::play(uint32_t mAssetBundle, uint32_t id, const Vec3& position) {
    auto* sounds = CSeResourceMgr::Instance();
    return sounds ? play(sounds->find(mAssetBundle, id), position) : NOT_READY;
}

void CSoundEffectMgr::play(const CSoundEffect* cSE, const Node* trans) {
    if (trans) play(cSE, trans->position());
}

void CSoundEffectMgr::play(uint32_t mAssetBundle, uint32_t id, const Node* trans) {
    if (trans) play(mAssetBundle, id, trans->position());
}

void CSoundEffectMgr::play(const CSoundEffect* cSE, IEffectEmitter* emitter) {
    playAtEmitter(emitter, [&](const Node* trans) { play(cSE, trans); });
}

void CSoundEffectMgr::play(uint32_t mAssetBundle, uint32_t id, IEffectEmitter* emitter) {
    playAtEmitter(emitter, [&](const Node* trans) { play(mAssetBundle, id, trans); });
}

CAudioSource* CSoundEffectMgr::choose3dVoice(const CSoundEffect& effect, const Vec3& position) {
    const auto inGroup = std::ranges::count(m_a3dAS, effect.group(), &CAudioSource::group);
    // A maximum of 0 counts as 1. Once the group is full, only its own voices may be replaced.
    const bool isGroupFull = inGroup >= std::max(effect.maxPolyphony(), 1);

    CAudioSource* chosen = nullptr;
    // A voice must score above the new effect to give way. Priority 200 at distance 10 scores 100
    // + 55 * 10000 = 550100, which replaces the same priority at distance 20 with 550400. A free
    // voice scores the largest float, so the first free one wins.
    float scoreToBeat = effect.score(m_posAudience, position);
    for (CAudioSource& voice : m_a3dAS) {
        if (isGroupFull && voice.group() != effect.group()) continue;
        if (const float score = voice.score(m_posAudience); score > scoreToBeat) {
            scoreToBeat = score;
            chosen = &voice;
        }
    }
    return chosen;
}

}  // namespace brisel
