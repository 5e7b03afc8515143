/*
 * Emits cubes from the shared pool on a timer while following a bone. The effect only watches its
 * cubes, and goes back to the manager's cache once it has emitted its number and all of them are
 * gone.
 */
#include "effects/cube/cube_effect.h"

#include "effects/cube/cube_particle_mgr.h"
#include "effects/effect_ids.h"
#include "effects/play_effect.h"

namespace brisel {

bool CCubeEffect::initialize(const t_ParticleEffect& tPE, IEffectEmitter* emitter, e_AttributeKind) {
    rewind(tPE);
    m_cubeparticles = CCubeParticleMgr::Instance() ? CCubeParticleMgr::Instance()->cubeparticles() : nullptr;
    if (emitter && attach(*emitter)) return true;
    release();
    return false;
}

void CCubeEffect::tick() {
    if (!m_cubeparticles) return release();
    if (areEffectsBlocked()) return;

    const bool isOnce = e_EffectFlag::loopOf(m_tPE.m_flag) == e_EffectFlag::Loop_Once;
    // With a bone, emission finishes when the bone can no longer be followed; without one, only a
    // one-time effect finishes here.
    if (m_parentTransform ? !followBone() : isOnce) m_finish = true;
    generateParticle();
    std::erase_if(m_particleSet, std::mem_fn(&Emitted::isGone));
    if (m_particleSet.empty() && m_generateNum >= m_tPE.m_num) release();
}

void CCubeEffect::generateParticle() {
    if (m_generateNum >= m_tPE.m_num) return;
    if (m_spanTime >= m_tPE.m_span) {
        CCubeParticle* cube = m_cubeparticles->create();
        // A full pool leaves timer and count alone, so the next tick tries again.
        if (!cube) return;
        cube->initialize(m_tPE, node());
        // The life number is read after initialize() has raised it. The pool reuses cubes, and a
        // different number shows that this one has begun another life.
        m_particleSet.push_back({cube, cube->life()});
        m_spanTime = 0.0f;

        const uint32_t loop = e_EffectFlag::loopOf(m_tPE.m_flag);
        const bool isEndless = loop == e_EffectFlag::Loop_Loop || loop == e_EffectFlag::Loop_Animation;
        // Endless effects start counting towards m_num only when finished.
        if (!isEndless || m_finish) ++m_generateNum;
    }
    m_spanTime += deltaTime();
}

void CCubeEffect::release() {
    m_particleSet.clear();
    detach();
    // isReleased() is also true without a manager, so this check covers the call on Instance() as
    // well as a second caching.
    if (!isReleased()) CCubeParticleMgr::Instance()->addCache(this);
}

bool CCubeEffect::isReleased() const {
    return !CCubeParticleMgr::Instance() || CCubeParticleMgr::Instance()->isCached(*this);
}

}  // namespace brisel
