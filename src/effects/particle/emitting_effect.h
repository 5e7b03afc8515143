#pragma once

#include "effects/effect_one.h"
#include "effects/emitter_hold.h"
#include "effects/particle/particle_data.h"

namespace brisel {

/// What particle and cube effects share: a pooled node that stands at a bone and emits at a record's pace.
class CEmittingEffect : public Component, public IEffectOne {
public:
    uint32_t id() const override { return m_tPE.m_mId; }
    bool isActive() const override { return node().isActive(); }
    Node* transform() override { return &node(); }

    void destroyed() override { m_emitter.reset(); }

protected:
    /// Takes the record; the first particle is due at once.
    void rewind(const t_ParticleEffect& tPE);
    /// Takes the emitter and goes to its bone; false when that is missing.
    bool attach(IEffectEmitter& emitter);
    /// False when the bone has been switched off.
    bool followBone();
    /// Lets go of the emitter and of any parent.
    void detach();

    t_ParticleEffect m_tPE;
    Ref<Node> m_parentTransform;  ///< the bone of a bound effect
    bool m_finish = false;
    float m_spanTime = 0.0f;  ///< since the last emission
    int m_generateNum = 0;
    EmitterHold m_emitter;

private:
    void placeAt(const Node& bone);
};

}  // namespace brisel
