#pragma once

#include <vector>

#include "effects/particle/emitting_effect.h"
#include "effects/particle/particle.h"

namespace brisel {

/// A playing particle effect. One that is bound to a bone lives until it is released or the bone goes, even when it
/// has nothing left to emit.
class CParticleEffect final : public CEmittingEffect {
public:
    /// The element serves only the linked effect. An effect that cannot start goes straight back into the pool.
    bool initialize(const t_ParticleEffect& tPE, IEffectEmitter* emitter, e_AttributeKind eAttr);

    /// Stops emitting; the effect ends with its last particle.
    void release() override { m_finish = true; }
    /// Ends at once.
    void Release();
    bool isLoop() const override;
    bool isReleased() const override;
    const std::vector<CParticle>& particles() const { return m_particleSet; }

    void tick() override;

private:
    const CBillboardAnimation* initialize(const t_ParticleEffect& tPE);
    bool start(IEffectEmitter& emitter);
    void linkEffect(IEffectEmitter* emitter, e_AttributeKind eAttr);
    /// Follows the bone; false when it is time to stop emitting.
    bool follow();
    void generateParticle();
    void render();

    Ref<CBillboardEffect> m_be;
    const CBillboardAnimation* m_ba = nullptr;
    Ref<IEffectOne> m_ieoLink;
    std::vector<CParticle> m_particleSet;
};

}  // namespace brisel
