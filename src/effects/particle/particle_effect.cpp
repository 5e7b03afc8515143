/*
 * Runs one particle effect from its start to its return to the pool. The public initialize finds
 * the billboard animation, attaches to the emitter and then plays the linked effect; a failure in
 * the first two goes to Release. From then on tick drives it: follow decides whether emission goes
 * on, generateParticle adds particles, dead ones are erased and render draws the rest. Setting
 * m_finish stops births only, so the remaining particles play out.
 */
#include "effects/particle/particle_effect.h"

#include "effects/billboard/billboard_effect_mgr.h"
#include "effects/effect_mgr.h"
#include "effects/particle/particle_effect_mgr.h"
#include "effects/play_effect.h"

namespace brisel {

const CBillboardAnimation* CParticleEffect::initialize(const t_ParticleEffect& tPE) {
    rewind(tPE);
    const CBillboardEffectMgr* billboards = CBillboardEffectMgr::Instance();
    const MulId texture(tPE.m_mBillboardId.Upper(), tPE.m_mBillboardId.Middle(), 0);
    m_be = billboards ? dynamic_cast<CBillboardEffect*>(billboards->reference(texture)) : nullptr;
    if (m_be) return m_be->reference(tPE.m_mBillboardId);
    log::error("can't find CBillboardEffect:{}", tPE.m_mBillboardId);
    return nullptr;
}

bool CParticleEffect::initialize(const t_ParticleEffect& tPE, IEffectEmitter* emitter, e_AttributeKind eAttr) {
    m_ba = initialize(tPE);
    if (!m_ba || !emitter || !start(*emitter)) {
        Release();
        return false;
    }
    // Comes last, so an effect that failed to start leaves no linked effect playing.
    linkEffect(emitter, eAttr);
    return true;
}

bool CParticleEffect::start(IEffectEmitter& emitter) {
    if (attach(emitter)) return true;
    log::error("can't find parent transform:{}", m_tPE.m_fcBone);
    return false;
}

void CParticleEffect::linkEffect(IEffectEmitter* emitter, e_AttributeKind eAttr) {
    CEffectMgr* effects = CEffectMgr::Instance();
    m_ieoLink = m_tPE.m_mLink != 0 && effects ? effects->play(m_tPE.m_mLink, emitter, eAttr) : nullptr;
}

void CParticleEffect::tick() {
    // m_ba was obtained from m_be, so this check has to stand before generateParticle dereferences
    // it.
    if (!m_be) return Release();
    if (!areEffectsBlocked()) {
        if (!follow()) m_finish = true;
        if (!m_finish) generateParticle();
        std::erase_if(m_particleSet, [](CParticle& particle) { return !particle.update() || !particle.isActive; });
        if (m_finish && m_particleSet.empty()) return Release();
    }
    render();
}

bool CParticleEffect::follow() {
    if (m_parentTransform.isDestroyed()) return false;
    if (m_parentTransform) return followBone();

    const bool hasMore = m_generateNum < m_tPE.m_num;
    switch (e_EffectFlag::loopOf(m_tPE.m_flag)) {
    case e_EffectFlag::Loop_Once: return hasMore;
    case e_EffectFlag::Loop_Animation: return hasMore && !m_emitter.hasAnimationChanged();
    default: return true;
    }
}

void CParticleEffect::generateParticle() {
    if (m_generateNum == m_tPE.m_num) return;
    // Outside a burst a tick gives birth to one particle at most, and time beyond the span is
    // dropped. With a span of 0.1 and ticks of 0.04, m_spanTime restarts from 0 at a birth,
    // reaches 0.12 after three ticks, and the third tick after that birth brings the next.
    if (m_spanTime >= m_tPE.m_span) {
        const bool isBurst = m_tPE.m_span == 0.0f;
        const int births = isBurst ? m_tPE.m_num : 1;
        for (int i = 0; i < births; ++i) m_particleSet.emplace_back().initialize(m_tPE, *m_ba, node());
        m_spanTime = 0.0f;
        // A looping stream isn't counted, so it never runs out; a burst is counted even when it
        // loops, or it would repeat on every tick.
        if (isBurst || (m_tPE.m_flag & e_EffectFlag::Loop_Loop) == 0) m_generateNum += births;
    }
    m_spanTime += deltaTime();
}

void CParticleEffect::render() {
    CBillboardEffect& batch = *m_be;
    const auto view = CBillboardBase::mainView();
    for (CParticle& particle : m_particleSet) particle.render(batch, view);
}

void CParticleEffect::Release() {
    detach();
    m_particleSet.clear();
    // Keeps a second call from pooling the effect twice. It is also true without a manager, so the
    // next line can use Instance().
    if (isReleased()) return;
    CParticleEffectMgr::Instance()->addCache(this);
    releaseEffect(m_ieoLink);
}

bool CParticleEffect::isLoop() const {
    return e_EffectFlag::isLoop(m_tPE.m_flag);
}

bool CParticleEffect::isReleased() const {
    return !CParticleEffectMgr::Instance() || CParticleEffectMgr::Instance()->isCached(*this);
}

}  // namespace brisel
