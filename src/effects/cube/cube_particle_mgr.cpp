/*
 * Loads the cube texture, makes the one pool of cubes and then reads the table of cube effects.
 * play() looks up a record, takes an effect from the cache or a new one, and starts it on that
 * pool.
 */
#include "effects/cube/cube_particle_mgr.h"

#include "core/config/layers.h"
#include "resources/packages/asset_bundle_id.h"
#include "resources/sprites/sprite_data_mgr.h"
#include "resources/textures/texture_resource_mgr.h"

namespace brisel {

void CCubeParticleMgr::created() {
    becomeInstance("already Instance exist");
    m_mResourceId = AssetBundleId::CubeEffect;
}

bool CCubeParticleMgr::loading(CReadVariable& cRV) {
    CTextureResourceMgr* textures = CTextureResourceMgr::Instance();
    if (!m_cTextureResource && textures) m_cTextureResource = textures->reference(TEXTURE);
    // A texture that cannot come counts as missing and does not hold up loading; one still on its
    // way answers false, before any pool is made.
    const bool isMissing = !m_cTextureResource || m_cTextureResource->state() == CResourceBase::e_State::NOEXIST;
    if (!isMissing && !m_cTextureResource->isLoaded()) return false;

    m_cCubeParticles = &createPool();
    m_cCubeParticles->node().setLayer(e_LayerId::Effect);
    m_cCubeParticles->node().keepAcrossScenes();
    return CParticleTable::loading(cRV);
}

CCubeParticles& CCubeParticleMgr::createPool() const {
    CSpriteDataMgr* sprites = CSpriteDataMgr::Instance();
    if (!sprites || !m_cTextureResource || !m_cTextureResource->isLoaded()) {
        log::error("can't load texture resource for cubes:{}", TEXTURE);
        // This pool has no material or pictures, but callers still get cubes from it.
        return Node::create("mesh:" + TEXTURE.ToString()).addComponent<CCubeParticles>();
    }
    m_cTextureResource->setFlag(m_cTextureResource->flag() | e_ResourceFlag::REMAIN);
    return *sprites->create<CCubeParticles>(*m_cTextureResource);
}

IEffectOne* CCubeParticleMgr::play(uint32_t id, IEffectEmitter* emitter, e_AttributeKind) {
    const t_ParticleEffect* record = reference(id);
    CCubeEffect* effect = record ? generate(id) : nullptr;
    // An effect that fails to start has already put itself back in the cache, so null is all that
    // is left to answer.
    return effect && effect->initialize(*record, emitter, e_AttributeKind::None) ? effect : nullptr;
}

}  // namespace brisel
