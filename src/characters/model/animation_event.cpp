/*
 * Maps the nodes below a model to codes made from their names, forwards clip events to effects or
 * to the shape, and keeps the effects that play started. A null shape is allowed: effects then get
 * no attribute and the animation calls do nothing. The effect list holds Refs, so entries can turn
 * null and are erased before it is read or extended.
 */
#include "characters/model/animation_event.h"

#include "characters/model/char_shape.h"
#include "core/util/brisel_utility.h"
#include "effects/effect_mgr.h"
#include "effects/effect_one.h"

namespace brisel {

void CAnimationEvent::registerNodes() {
    // Runs on creation and again on start; a repeated code keeps the node met last.
    for (Node* below : node().subtree()) m_dcTransform[BriselUtility::ConvertId(below->name())] = below;
}

void CAnimationEvent::tick() {
    std::erase_if(m_lstPlayingEffect, [](const Ref<IEffectOne>& effect) { return !effect || !effect->isActive(); });
}

void CAnimationEvent::setShape(CCharShape* shape) {
    m_cShape = shape;
}

IEffectOne* CAnimationEvent::play(uint32_t mEffect) {
    CEffectMgr* effects = CEffectMgr::Instance();
    if (!effects) return nullptr;
    IEffectOne* effect = effects->play(mEffect, this, m_cShape ? m_cShape->attribute() : e_AttributeKind::None);
    if (!effect) return nullptr;
    std::erase(m_lstPlayingEffect, nullptr);
    m_lstPlayingEffect.emplace_back(effect);
    return effect;
}

std::vector<IEffectOne*> CAnimationEvent::playingEffect() {
    std::erase(m_lstPlayingEffect, nullptr);
    return {m_lstPlayingEffect.begin(), m_lstPlayingEffect.end()};
}

void CAnimationEvent::release() {
    // The list is emptied before the first effect ends, so a call back into release cannot change
    // the vector being walked.
    for (Ref<IEffectOne>& effect : std::exchange(m_lstPlayingEffect, {})) releaseEffect(effect);
}

void CAnimationEvent::release(IEffectOne* effect) {
    std::erase(m_lstPlayingEffect, effect);
}

void CAnimationEvent::onClipEvent(const engine::ClipEvent& event) {
    if (event.name == "PlayEffect") {
        PlayEffect(event.intValue);
    } else if (event.name == "StopAnimation") {
        StopAnimation(event.floatValue);
    } else if (event.name == "RestartAnimation") {
        RestartAnimation(event.floatValue);
    }
}

void CAnimationEvent::StopAnimation(float time) {
    if (m_cShape) m_cShape->StopAnimation(time);
}

void CAnimationEvent::RestartAnimation(float speed) {
    if (m_cShape) m_cShape->RestartAnimation(speed);
}

uint32_t CAnimationEvent::animationId() const {
    return m_cShape ? m_cShape->playingId() : 0;
}

Node* CAnimationEvent::getTransform(uint32_t fcBone) {
    if (fcBone == 0) return &node();
    const auto found = m_dcTransform.find(fcBone);
    return found != m_dcTransform.end() ? found->second.get() : nullptr;
}

}  // namespace brisel
