#pragma once

#include <vector>

#include "core/prelude.h"

namespace brisel {

class IEffectOne;

/// The effects that an event scene has started, each with the time after which it is stopped.
class CTimedEffects {
public:
    /// A length of 0 keeps the effect until `releaseAll`. Null adds nothing.
    void add(IEffectOne* effect, float length);
    void update(float dt);
    void releaseAll();

private:
    struct t_EffectOne {
        Ref<IEffectOne> m_iEO;
        float m_time;
    };

    std::vector<t_EffectOne> m_lstEffect;
};

}  // namespace brisel
