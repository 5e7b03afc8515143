#pragma once

#include "core/system/singleton.h"
#include "effects/particle/particle_effect.h"
#include "effects/particle/particle_effect_mgr_base.h"

namespace brisel {

/// Plays the effects whose particles are billboards.
class CParticleEffectMgr final : public CParticleEffectMgrBase<CParticleEffect>, public Singleton<CParticleEffectMgr> {
public:
    /// Null unless it loops.
    IEffectOne* play(uint32_t id, IEffectEmitter* emitter, e_AttributeKind eAttr) override;

    void created() override;
    void destroyed() override { resignInstance(); }
};

}  // namespace brisel
