/*
 * Turns a model effect's record into a look and starts instances of it on an emitter. The model
 * must be handed over through initialize before play can succeed. Instances come from the
 * manager's cache or are copied from the source node, then receive the look and start any linked
 * effect.
 */
#include "effects/model/model_effect_data.h"

#include "effects/effect_mgr.h"
#include "effects/model/model_effect_mgr.h"
#include "engine/animation/animator.h"
#include "resources/models/mesh_resource.h"

namespace brisel {

// Frame times are durations, not points in time. With frames of 2 and 3 seconds, time 4 passes the
// first, leaves 2, and blends 2/3 of the way from the first frame's colour to the second's. A
// frame of length 0 is stepped over before the division, and after the last frame its colour
// stays.
Color ModelEffectLook::colorAt(float time) const {
    Color previous = m_color;
    for (const CModelAnimationFrame& frame : m_aFrame) {
        if (time < frame.time) return engine::lerp(previous, frame.color, time / frame.time);
        previous = frame.color;
        time -= frame.time;
    }
    return previous;
}

CModelEffectData::CModelEffectData(const t_ModelEffect& record)
    : m_look{.m_mId = record.m_mId,
             .m_mMesh = record.m_mMesh,
             .m_flag = record.m_flag,
             .m_fcBone = record.m_fcBone,
             .m_animName = record.m_fcAnim.ToString(),
             .m_offset = record.m_offset,
             .m_rotate = engine::fromEuler(record.m_rotate),
             .m_scale = record.m_scale,
             .m_color = record.m_color.toColor(),
             .m_aFrame = {}},
      m_mLinkEffect(record.m_mLink) {
    for (const t_ModelEffectFrame& frame : record.m_aFrame) {
        m_look.m_aFrame.push_back({frame.m_frame, engine::toColor(WinColor(frame.m_color).toColor32())});
    }
}

void CModelEffectData::initialize(std::shared_ptr<engine::Model> model, Node& source,
                                  std::shared_ptr<CMeshResource> mr) {
    m_model = std::move(model);
    m_gameObject = &source;
    m_mr = std::move(mr);
    const auto* animator = source.componentInTree<engine::Animator>();
    // An unknown animation is only reported; the effect remains playable.
    if (animator && !m_look.m_animName.empty() && !animator->state(m_look.m_animName)) {
        log::error("can't find animation:{}({})", MulId(id()), m_look.m_animName);
    }
}

void CModelEffectData::release() {
    // Emptying the pointer first makes a second call do nothing.
    if (m_mr) std::exchange(m_mr, nullptr)->release();
}

IEffectOne* CModelEffectData::play(IEffectEmitter* emitter, e_AttributeKind eAttr) {
    CModelEffectOne* instance = playCore(emitter, eAttr);
    return isLoop() ? instance : nullptr;
}

// Returns the instance even when the effect does not loop, unlike the overload above.
CModelEffectOne* CModelEffectData::play(const Vec3& pos, e_AttributeKind eAttr) {
    if (!CEffectMgr::Instance()) return nullptr;
    // If nothing starts, the end of this hold sends the emitter back to the pool.
    const EmitterHold hold(CEffectMgr::Instance()->getEffectEmitter(pos));
    return playCore(hold.get(), eAttr);
}

CModelEffectOne* CModelEffectData::playCore(IEffectEmitter* emitter, e_AttributeKind eAttr) {
    // Checked before an instance is taken, so a missing bone leaves no active copy behind.
    if (!m_gameObject || !emitter || !emitter->getTransform(m_look.m_fcBone)) return nullptr;
    CModelEffectOne& instance = getCache(*emitter);
    if (m_mLinkEffect != 0) instance.linkEffect(m_mLinkEffect, eAttr);
    return &instance;
}

CModelEffectOne& CModelEffectData::getCache(IEffectEmitter& emitter) {
    CModelEffectMgr* mgr = CModelEffectMgr::Instance();
    // The cache goes by mesh and not by effect, so a reused instance needs this effect's look
    // applied again below.
    CModelEffectOne* instance = mgr ? mgr->getCache(meshId()) : nullptr;
    if (!instance) {
        Node& copy = m_gameObject->instantiate();
        copy.setName("model effect:" + MulId::ToString(id()));
        instance = &copy.addComponent<CModelEffectOne>();
    }
    instance->node().setActive(true);
    instance->initialize(m_look, &emitter);
    return *instance;
}

bool CModelEffectData::isLoop() const {
    return e_EffectFlag::isLoop(m_look.m_flag);
}

}  // namespace brisel
