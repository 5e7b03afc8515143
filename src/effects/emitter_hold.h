#pragma once

#include "effects/effect_emitter.h"

namespace brisel {

/// One counted reference on an emitter, which may be destroyed while it is held.
class EmitterHold {
public:
    EmitterHold() = default;
    explicit EmitterHold(IEffectEmitter* emitter) { take(emitter); }
    EmitterHold(const EmitterHold&) = delete;
    EmitterHold& operator=(const EmitterHold&) = delete;
    ~EmitterHold() { reset(); }

    /// Gives back the reference held so far.
    void take(IEffectEmitter* emitter) {
        if (emitter) emitter->addRefEmitter();
        IEffectEmitter* previous = m_emitter;
        m_emitter = emitter;
        m_startAnimation = animationId();
        if (previous) previous->releaseEmitter();
    }
    void reset() { take(nullptr); }

    IEffectEmitter* get() const { return m_emitter; }
    uint32_t animationId() const { return m_emitter ? m_emitter->animationId() : 0; }
    /// The emitter plays another animation than when it was taken.
    bool hasAnimationChanged() const { return animationId() != m_startAnimation; }

private:
    Ref<IEffectEmitter> m_emitter;
    uint32_t m_startAnimation = 0;
};

}  // namespace brisel
