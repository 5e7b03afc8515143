/*
 * Runs one instance of a model effect from its start until it goes back to the pool. initialize()
 * copies the look, starts the clip and places the node at the emitter's bone; tick() then either
 * ends the effect or updates its colour, position and facing. Ending goes through release() to the
 * manager's addCache(), which calls stop() on the instance. Since a pooled instance can be started
 * again, each start has to reset what the last run left behind.
 */
#include "effects/model/model_effect_one.h"

#include "characters/model/animation_event.h"
#include "characters/model/char_shape.h"
#include "core/util/brisel_utility.h"
#include "effects/effect_mgr.h"
#include "effects/model/model_effect_mgr.h"
#include "effects/play_effect.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace brisel {

void CModelEffectOne::created() {
    m_animation = node().componentInTree<engine::Animator>();
    m_aMaterial = BriselUtility::getMaterials(node());
}

void CModelEffectOne::initialize(const ModelEffectLook& look, IEffectEmitter* emitter) {
    // Stored first, because startClip() and bindTransform() read m_look.
    m_look = look;
    setColor(look.m_color);
    startClip();
    node().setLocalScale(look.m_scale);

    m_emitter.take(emitter);
    const auto* model = dynamic_cast<const CAnimationEvent*>(emitter);
    m_bindAnimState = model && model->shape() ? model->shape()->getAnimationState(0u) : nullptr;
    Node* bone = emitter ? emitter->getTransform(look.m_fcBone) : nullptr;
    bindTransform(bone);
    // The node is placed at the bone once in either case; only with the Bind flag is the bone
    // kept, so that updateTransform() follows it.
    m_bindTransform = (look.m_flag & e_EffectFlag::Bind) != 0 ? bone : nullptr;
}

void CModelEffectOne::startClip() {
    if (!m_animation) return;
    m_animation->setEnabled(!areEffectsBlocked());
    m_animState = m_animation->state(m_look.m_animName);
    if (!m_animState) return;
    // A one-shot holds its last pose for the frame that passes before it is released.
    m_animState->wrap = (m_look.m_flag & e_EffectFlag::Loop_Loop) != 0 ? engine::WrapMode::Loop : engine::WrapMode::Hold;
    m_animState->time = 0.0f;
    m_animState->weight = 1.0f;
    // hasPlayedOut() takes a disabled state for a finished clip, so a one-shot would end on its
    // first tick without this.
    m_animState->enabled = true;
    m_animation->sample();
}

void CModelEffectOne::linkEffect(uint32_t mLink, e_AttributeKind eAttr) {
    if (CEffectMgr* effects = CEffectMgr::Instance()) m_ieoLink = effects->play(mLink, this, eAttr);
}

void CModelEffectOne::bindTransform(const Node* trans) {
    if (!trans) return;
    // The offset is turned into the bone's axes: for a bone at (10, 0, 0) turned 180 degrees about
    // y, an offset of (0, 0, 1) puts the node at (10, 0, -1).
    node().setPosition(trans->position() + trans->rotation() * m_look.m_offset);
    node().setRotation(trans->rotation() * m_look.m_rotate);
}

void CModelEffectOne::tick() {
    if (!m_animation) return;
    m_animation->setEnabled(!areEffectsBlocked());
    // Each release() ends the tick, as the instance is then parked and has let go of its emitter.
    if (hasPlayedOut()) return release();
    updateMaterialAnimaton();
    if (m_bindTransform && !m_bindTransform->isActiveInTree()) return release();
    updateTransform();
}

bool CModelEffectOne::hasPlayedOut() const {
    return m_animState && !isLoop() && (m_animState->time >= m_animState->length() || !m_animState->enabled);
}

void CModelEffectOne::updateMaterialAnimaton() {
    if (m_animState && !m_look.m_aFrame.empty()) setColor(m_look.colorAt(m_animState->time));
}

void CModelEffectOne::setColor(const Color& color) {
    for (const auto& material : m_aMaterial) material->setColor("_Color", color);
}

void CModelEffectOne::updateTransform() {
    if (m_bindTransform) {
        bindTransform(m_bindTransform);
        if (m_bindAnimState && m_animState) m_bindAnimState->speed = m_animState->speed;
    }
    const uint32_t type = e_EffectFlag::typeOf(m_look.m_flag);
    const engine::Camera* camera = engine::Camera::main();
    // Comes after bindTransform(), whose rotation it replaces and whose position it needs. For
    // YBillboard the eye is brought to the node's own height, so with the camera at y 5 and the
    // node at y 1 the model looks level instead of tilting up.
    if (camera && (type == e_EffectFlag::Billboard || type == e_EffectFlag::YBillboard)) {
        Vec3 eye = camera->node().position();
        if (type == e_EffectFlag::YBillboard) eye.y = node().position().y;
        node().lookAt(eye);
    }
    node().setLocalScale(m_look.m_scale);
}

void CModelEffectOne::release() {
    // isReleased() is also true when there is no manager, which keeps this call from going through
    // a null instance. A second release does nothing.
    if (!isReleased()) CModelEffectMgr::Instance()->addCache(this);
}

void CModelEffectOne::stop() {
    releaseEffect(m_ieoLink);
    m_emitter.reset();
    if (m_animation) m_animation->stop();
}

bool CModelEffectOne::isLoop() const {
    return e_EffectFlag::isLoop(m_look.m_flag);
}

bool CModelEffectOne::isReleased() const {
    return !CModelEffectMgr::Instance() || CModelEffectMgr::Instance()->isCached(*this);
}

}  // namespace brisel
