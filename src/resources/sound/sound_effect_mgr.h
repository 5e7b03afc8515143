#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "core/system/singleton.h"
#include "resources/sound/sound_ids.h"
#include "resources/sound/voices.h"

namespace brisel {

class IEffectEmitter;

/// Plays the music and the sound effects.
class CSoundEffectMgr : public Component, public Singleton<CSoundEffectMgr> {
public:
    static constexpr int concurrentnum3d = 8;
    static constexpr int concurrentnum2d = 4;
    static constexpr float BgmFadeTime = 1.0f;

    /// The results of `play`.
    static constexpr int PLAYED = 0;
    static constexpr int NO_FREE_VOICE = 1;
    static constexpr int NOT_READY = -1;
    static constexpr int NO_EFFECT = -2;

    /// The music starts once it has loaded. 0 fades out; the music that is playing is left alone.
    void playBgm(uint32_t id, bool loop, float volume);
    void playBgmResource(std::shared_ptr<CBgmResource> resource, bool loop, float volume);
    /// True when there was music to fade out.
    bool fadeout();
    /// The music last started; 0 after a fade-out or a scene load.
    uint32_t bgm() const { return m_mBGM; }

    float volumeBGM() const { return m_volBGM; }
    void setVolumeBGM(float volume);
    float volumeSE() const { return m_volSE; }
    void setVolumeSE(float volume);
    /// From where voices are judged near or far.
    void setAudiencePosition(const Vec3& position) { m_posAudience = position; }

    // Without a position.
    int play(const CSoundEffect* cSE);
    int play(uint32_t mAssetBundle, uint32_t id);

    // At a position; nothing plays for a null emitter or node.
    int play(const CSoundEffect* cSE, const Vec3& position);
    int play(uint32_t mAssetBundle, uint32_t id, const Vec3& position);
    void play(const CSoundEffect* cSE, const Node* trans);
    void play(uint32_t mAssetBundle, uint32_t id, const Node* trans);
    void play(const CSoundEffect* cSE, IEffectEmitter* emitter);
    void play(uint32_t mAssetBundle, uint32_t id, IEffectEmitter* emitter);

    const std::vector<CAudioSource>& voices2d() const { return m_a2dAS; }
    const std::vector<CAudioSource>& voices3d() const { return m_a3dAS; }

    void created() override;
    void tick() override;
    void destroyed() override { resignInstance(); }

private:
    void release();
    float musicVolume() const { return engine::clamp01(m_volBGM * m_volPlayBGM); }
    Routine fadeOutPage(int page);
    CAudioSource* choose3dVoice(const CSoundEffect& effect, const Vec3& position);

    std::vector<BgmSource> m_aBGM;
    MulId m_mBGM;
    int m_pageBGM = 0;
    bool m_loopBGM = true;
    float m_volBGM = 1.0f;
    float m_volPlayBGM = 1.0f;
    float m_volSE = 1.0f;
    RoutineHandle m_coFadeOut;
    int m_pageFading = 0;
    std::vector<CAudioSource> m_a3dAS;
    std::vector<CAudioSource> m_a2dAS;
    Ref<Node> m_transCamera;
    std::shared_ptr<CBgmResource> m_cBgmResource;  ///< requested and not yet started
    Vec3 m_posAudience;
};

}  // namespace brisel
