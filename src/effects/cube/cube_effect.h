#pragma once

#include <vector>

#include "effects/cube/cube_particles.h"
#include "effects/particle/emitting_effect.h"

namespace brisel {

/// Emits cubes from the shared pool, which moves and draws them. It emits at most one in a frame.
class CCubeEffect final : public CEmittingEffect {
public:
    /// An effect that cannot start goes straight back into the pool.
    bool initialize(const t_ParticleEffect& tPE, IEffectEmitter* emitter, e_AttributeKind eAttr);

    /// Ends at once; the cubes live on.
    void release() override;
    bool isLoop() const override { return true; }
    bool isReleased() const override;

    void tick() override;

private:
    struct Emitted {
        const CCubeParticle* cube;
        uint32_t life;

        bool isGone() const { return !cube->isActive || cube->life() != life; }
    };

    void generateParticle();

    Ref<CCubeParticles> m_cubeparticles;
    std::vector<Emitted> m_particleSet;
};

}  // namespace brisel
