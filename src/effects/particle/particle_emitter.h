#pragma once

#include "effects/effect_emitter.h"
#include "effects/particle/particle_data.h"

namespace brisel {

class CParticleEffect;

/// A development tool: plays a particle record whose values can be changed while the game runs.
class CParticleEmitter final : public Component, public IEffectEmitter {
public:
    enum class e_Loop { ONCE, LOOP, ANIMATION };

    void setup(const t_ParticleEffect& tPE);
    /// Lets the last effect die out and starts another.
    void play();
    Node* getTransform(uint32_t) override { return &node(); }

    /// The values that need no conversion are edited in place. Its link and bone stay empty.
    t_ParticleEffect m_tPE;
    bool m_bind = false;
    bool m_notBindAngle = false;
    bool m_gather = false;
    e_Loop m_loop = e_Loop::ONCE;
    /// Degrees about x and y.
    Vec2 m_minAngle;
    Vec2 m_maxAngle;

private:
    Ref<CParticleEffect> m_lastPlay;
};

/// The development screen that lists the particle table and plays it on the node "Emitter".
class CParticleViewer final : public Component {
public:
    void created() override;
    void debugUi() override;

private:
    Vec2 m_guiPosition;
    Ref<CParticleEmitter> m_cEmitter;
};

}  // namespace brisel
