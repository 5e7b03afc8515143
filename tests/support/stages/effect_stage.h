#pragma once

#include <memory>
#include <vector>

#include "effects/billboard/billboard_effect_mgr.h"
#include "effects/cube/cube_particle_mgr.h"
#include "effects/effect_mgr.h"
#include "effects/model/model_effect_mgr.h"
#include "effects/particle/particle_effect_mgr.h"
#include "engine/engine.h"
#include "support/log_capture.h"

namespace brisel::test {

/// An emitter with one bone, "hand", that counts its references.
struct TestEmitter : Component, IEffectEmitter {
    static constexpr FiveCC HAND{"hand"};

    void created() override { hand = &Node::create("hand", &node()); }
    void addRefEmitter() override { ++references; }
    void releaseEmitter() override { --references; }
    uint32_t animationId() const override { return animation; }
    Node* getTransform(uint32_t fcBone) override { return fcBone == 0 ? &node() : fcBone == HAND ? hand.get() : nullptr; }

    Ref<Node> hand;
    int references = 0;
    uint32_t animation = 1;
};

/// The effect managers without any package, seen by a camera ten units down the z axis. Fill the tables, then `load`.
class EffectStage {
public:
    static constexpr MulId SHEET{9, 1, 0};
    /// A looping billboard for particles, which is always there.
    static constexpr MulId SPRITE{9, 1, 1};

    EffectStage();
    ~EffectStage() { dispatcher.release(); }

    /// Each adds a plain record to change. A billboard has two frames of 0.1 s and 0.2 s, from black to grey.
    t_Billboard& addBillboard(uint32_t id, uint32_t flag = 0);
    static t_ParticleEffect particleRecord(uint32_t id, uint32_t flag = 0);
    t_ParticleEffect& addParticles(uint32_t id, uint32_t flag = 0);
    void load();

    void step(int frames = 1);
    CBillboardEffect& batch() const;
    CCubeParticles& cubes() const { return *CCubeParticleMgr::Instance()->cubeparticles(); }
    /// A plain texture whose parts are the 36 cube pictures and "dot".
    static std::shared_ptr<CTextureResource> makeSheet();

    LogCapture log;
    engine::Engine engine;
    CEffectMgr dispatcher;
    Ref<Node> camera;
    Ref<TestEmitter> emitter;

    t_SoundEffectHeader sounds;
    t_EffectAttributeHeader redirects;
    t_Billboards billboards;
    t_ParticleEffectHeader particles;
    t_ParticleEffectHeader cubeEffects;
    t_ModelEffectHeader models;
};

}  // namespace brisel::test
