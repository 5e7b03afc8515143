/*
 * Counts down the effects of a scene and releases each when its time runs out.
 */
#include "story/scene/timed_effects.h"

#include "effects/effect_one.h"

namespace brisel {

void CTimedEffects::add(IEffectOne* effect, float length) {
    if (effect) m_lstEffect.push_back({effect, length});
}

void CTimedEffects::update(float dt) {
    for (t_EffectOne& one : m_lstEffect) {
        // Zero marks an effect without a limit; a countdown that lands on zero is released in the
        // same pass.
        if (one.m_time == 0.0f) continue;
        one.m_time -= dt;
        if (one.m_time <= 0.0f) releaseEffect(one.m_iEO);
    }
    std::erase_if(m_lstEffect, [](const t_EffectOne& one) { return !one.m_iEO; });
}

void CTimedEffects::releaseAll() {
    for (t_EffectOne& one : std::exchange(m_lstEffect, {})) releaseEffect(one.m_iEO);
}

}  // namespace brisel
