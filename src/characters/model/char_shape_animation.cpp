// From a request to the clip that plays.

#include "characters/model/char_anim_mgr.h"
#include "characters/model/char_shape.h"
#include "engine/maths/random.h"

namespace brisel {
namespace {

/// Above every layer that a request plays on.
constexpr int DAMAGE_OVERLAY_LAYER = 10;

}  // namespace

void CCharShape::setAnimation(e_Animation eAnimation, float motionSpeed, float crossFade, bool bForce) {
    m_animMotionSpd = motionSpeed;
    switch (CCharAnimMgr::getLayer(eAnimation)) {
    // Damage leaves the current request alone and plays over it. HardDamage is on the Normal layer
    // and so replaces the request like any other animation.
    case e_CharAnimLayer::Damage: playDamageOverlay(); break;
    // DirectId needs a clip code, which only setMotion takes.
    case e_CharAnimLayer::DirectId: log::error("animaiton layer is direct but animation id is not defined!!"); break;
    default: request(eAnimation, 0, crossFade, bForce); break;
    }
    if (m_bAnimationBlendSkip) updateAnimation();
}

void CCharShape::setMotion(uint32_t fcMotion, float motionSpeed, float crossFade, bool bForce) {
    m_animMotionSpd = motionSpeed;
    request(e_Animation::DirectId, fcMotion, crossFade, bForce);
    if (m_bAnimationBlendSkip) updateAnimation();
}

void CCharShape::request(e_Animation eAnimation, uint32_t fcMotion, float crossFade, bool bForce) {
    m_eAnimationId = eAnimation;
    m_uAnimId = fcMotion;
    m_animCrossFadeSpd = crossFade;
    // Only records the wish; updateAnimation starts it once it differs from what was played last.
    // Forgetting the last animation makes a repeated request differ as well, which is how a
    // finished clip can be played again.
    if (bForce) m_eOldAnimationId = e_Animation::None;
}

void CCharShape::playDamageOverlay() {
    // The damage state exists only if the model has a Damage clip of its own; without one the
    // request is dropped.
    if (!m_animation || !m_animDamageState) return;
    m_animDamageState->weight = 1.0f;
    m_animDamageState->enabled = true;
    if (m_animState) {
        m_animation->play(m_animState->name());
    } else {
        m_animation->playDefault();
    }
}

void CCharShape::updateAnimation() {
    if (!isReady()) {
        // While resources are missing, the carried time runs on so that the new model joins where
        // the clip would be by now: 1.2 seconds saved and half a second of loading give 1.7.
        if (m_animTime >= 0.0f) m_animTime += deltaTime();
    } else if (m_eAnimationId != m_eOldAnimationId || m_uAnimId != m_uOldAnimId) {
        playAnimation();
    }
}

bool CCharShape::setAnimState() {
    if (m_aAnimationState.empty() || !m_animation) return false;
    engine::AnimationState* state = m_uAnimId != 0 ? getAnimationState(m_uAnimId) : getAnimationState(m_eAnimationId);
    if (!state) {
        log::error("animation not found!!:{}", m_uAnimId != 0 ? FiveCC::ToString(m_uAnimId) : nameOf(m_eAnimationId));
        return false;
    }
    // Two animations can share one state through a backup. On a model without its own Run clip,
    // going from Walk to Run keeps the walking loop going instead of restarting it.
    if (state == m_animState && state->wrap == engine::WrapMode::Loop) return false;
    m_animState = state;
    return true;
}

bool CCharShape::playAnimation() {
    if (!m_animation) return false;
    const bool starts = setAnimState();
    // Recorded even when nothing starts; otherwise updateAnimation would retry a missing clip and
    // log the error every frame.
    m_eOldAnimationId = m_eAnimationId;
    m_uOldAnimId = m_uAnimId;
    // False from setAnimState also covers a loop that simply goes on, so the result depends on
    // whether there is a state at all.
    if (!starts) return m_animState != nullptr;

    m_root->setLocalRotation({});
    // A negative time selects the table's value: Walk fades in 0.4 seconds, a clip asked for by
    // code in 0.2. The skip flag then overrides either one, and is used up by it.
    float crossFade = m_animCrossFadeSpd < 0.0f ? CCharAnimMgr::getFadeSpeed(m_eAnimationId) : m_animCrossFadeSpd;
    if (std::exchange(m_bAnimationBlendSkip, false)) crossFade = 0.0f;
    // A clip played backwards has to start from its end.
    m_animState->time = m_animMotionSpd < 0.0f ? m_animState->length() : 0.0f;
    m_animState->speed = m_animMotionSpd;
    if (crossFade > 0.0f) {
        m_animation->crossFade(m_animState->name(), crossFade);
    } else {
        m_animation->play(m_animState->name());
    }
    return true;
}

void CCharShape::forgetAnimationTable() {
    m_motionlist = nullptr;
    m_aAnimationState.clear();
    m_animTime = m_animState ? m_animState->time : -1.0f;
}

void CCharShape::buildAnimationTable() {
    // Needs a motion list, whose codes are indexed by the number of the animation. Code 0 leaves
    // the entry null, without trying a backup.
    m_aAnimationState.assign(ANIMATION_COUNT, nullptr);
    for (size_t i = 0; i < m_aAnimationState.size(); ++i) {
        const auto eAnimation = static_cast<e_Animation>(i);
        const FiveCC code = m_motionlist->m_aMotionId[i];
        if (code == 0) continue;

        engine::AnimationState* own = getAnimationState(code);
        // Entries fill in ascending order, so a backup with a lower number is already resolved:
        // TurnL180 may end up with the clip of TurnL90, TurnL45 or Walk.
        m_aAnimationState[i] = own ? own : getAnimationState(CCharAnimMgr::getBackup(eAnimation));
        if (!m_aAnimationState[i] && eAnimation != e_Animation::DirectId) {
            log::info("can't find animation:{}", nameOf(eAnimation));
        }
        // Only the model's own clip becomes the overlay. These settings change the state itself,
        // and a backup's state serves another animation too.
        if (own && CCharAnimMgr::getLayer(eAnimation) == e_CharAnimLayer::Damage) {
            own->layer = DAMAGE_OVERLAY_LAYER;
            own->additive = true;
            own->wrap = engine::WrapMode::Once;
            own->time = 0.0f;
            m_animDamageState = own;
        }
    }
    if (!playAnimation()) return;
    // Must follow playAnimation, which sets the time of a newly started clip to its beginning or
    // end.
    if (m_animTime >= 0.0f) m_animState->time = m_animTime;
    m_animation->sample();
}

engine::AnimationState* CCharShape::getAnimationState(e_Animation eAnimation) const {
    const auto index = static_cast<size_t>(eAnimation);
    // None wraps to a huge index, and an unbuilt table has size 0; both give null.
    return index < m_aAnimationState.size() ? m_aAnimationState[index].get() : nullptr;
}

engine::AnimationState* CCharShape::getAnimationState(uint32_t fcMotion) const {
    if (fcMotion == 0) return m_animState;
    return m_animation ? m_animation->state(FiveCC::ToString(fcMotion)) : nullptr;
}

void CCharShape::StopAnimation(float time) {
    if (!m_animState) return;
    m_animState->time = time;
    m_animState->speed = 0.0f;
}

void CCharShape::RestartAnimation(float speed) {
    // StopAnimation overwrote only the state's speed, so the requested one is still known: after a
    // request at 1.5, a speed of 0 here resumes at 1.5.
    if (m_animState) m_animState->speed = speed != 0.0f ? speed : m_animMotionSpd;
}

void CCharShape::copyAnimation(const CCharShape& other) {
    m_animMotionSpd = other.m_animMotionSpd;
    request(other.m_eAnimationId, other.m_uAnimId, 0.0f, true);
    if (!other.m_animState) return;
    m_animTime = other.m_animState->time;
    // If nothing can play yet, the request and m_animTime stay behind for a later start.
    if (!playAnimation()) return;
    m_animState->time = m_animTime;
    // Copies the live speed, not the requested one, so a clip frozen on the other model is frozen
    // here too.
    m_animState->speed = other.m_animState->speed;
}

uint32_t CCharShape::hitid() const {
    // There is no list before the first setCharShape, nor after one that could not find its list.
    if (!m_motionlist || m_motionlist->m_aHitEffect.empty()) return 0;
    const std::vector<MulId>& effects = m_motionlist->m_aHitEffect;
    return effects[engine::randomRange(0, static_cast<int>(effects.size()))];
}

uint32_t CCharShape::criticalhitid() const {
    return m_motionlist ? m_motionlist->m_mCriticalEffect : MulId::zero;
}

}  // namespace brisel
