/*
 * Places a pooled effect at its emitter's bone and resets its emission state. rewind() must run
 * before attach(), which reads the bone, flag and offset from the stored record.
 */
#include "effects/particle/emitting_effect.h"

#include "effects/effect_ids.h"

namespace brisel {

void CEmittingEffect::rewind(const t_ParticleEffect& tPE) {
    m_tPE = tPE;
    m_finish = false;
    m_spanTime = tPE.m_span;
    m_generateNum = 0;
}

bool CEmittingEffect::attach(IEffectEmitter& emitter) {
    m_emitter.take(&emitter);
    Node* bone = emitter.getTransform(m_tPE.m_fcBone);
    if (!bone) return false;
    placeAt(*bone);
    m_parentTransform = (m_tPE.m_flag & e_EffectFlag::Bind) != 0 ? bone : nullptr;
    return true;
}

// Needs a bone kept by attach(), which happens only with the Bind flag.
bool CEmittingEffect::followBone() {
    placeAt(*m_parentTransform);
    return m_parentTransform->isActiveInTree();
}

void CEmittingEffect::placeAt(const Node& bone) {
    node().setPosition(bone.position());
    node().setRotation(bone.rotation());
    // Added to the local position, so the offset runs along the parent's axes, not the bone's.
    node().setLocalPosition(node().localPosition() + m_tPE.m_offset);
}

void CEmittingEffect::detach() {
    m_emitter.reset();
    m_parentTransform.reset();
    if (node().parent()) node().setParent(nullptr);
}

}  // namespace brisel
