/*
 * Gives the shared table and pool their resource id and their play, which looks up the record
 * before it takes an effect from the pool, so an unknown id uses none up.
 */
#include "effects/particle/particle_effect_mgr.h"

#include "resources/packages/asset_bundle_id.h"

namespace brisel {

void CParticleEffectMgr::created() {
    becomeInstance("already Instance exist");
    m_mResourceId = AssetBundleId::ParticleEffect;
}

IEffectOne* CParticleEffectMgr::play(uint32_t id, IEffectEmitter* emitter, e_AttributeKind eAttr) {
    const t_ParticleEffect* record = reference(id);
    CParticleEffect* effect = record ? generate(id) : nullptr;
    return effect && effect->initialize(*record, emitter, eAttr) && effect->isLoop() ? effect : nullptr;
}

}  // namespace brisel
