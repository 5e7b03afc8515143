#pragma once

#include <memory>

#include "core/system/singleton.h"
#include "effects/cube/cube_effect.h"
#include "effects/particle/particle_effect_mgr_base.h"

namespace brisel {

/// Owns the pool of cubes, and plays the records of the cube table. The dispatcher does not know these.
class CCubeParticleMgr final : public CParticleEffectMgrBase<CCubeEffect>, public Singleton<CCubeParticleMgr> {
public:
    static constexpr MulId TEXTURE{100, 251, 0};

    /// Null while loading. Without its texture the pool works, but draws nothing.
    CCubeParticles* cubeparticles() const { return m_cCubeParticles; }

    /// Answers the effect whether it loops or not.
    IEffectOne* play(uint32_t id, IEffectEmitter* emitter, e_AttributeKind eAttr) override;
    bool loading(CReadVariable& cRV) override;

    void created() override;
    void destroyed() override { resignInstance(); }

private:
    CCubeParticles& createPool() const;

    std::shared_ptr<CTextureResource> m_cTextureResource;
    Ref<CCubeParticles> m_cCubeParticles;
};

}  // namespace brisel
