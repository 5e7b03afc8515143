#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace brisel {

/// The handle of a playing effect. Keep it in a `Ref`: that reads as null once the effect is gone, and never leads to
/// the next effect that the same pooled object plays.
class IEffectOne {
public:
    virtual uint32_t id() const = 0;
    /// Ends the effect. Particles that are already in the air live out their lives.
    virtual void release() = 0;
    virtual bool isLoop() const = 0;
    virtual bool isActive() const = 0;
    virtual bool isReleased() const = 0;
    /// The effect's own node. Billboards have none.
    virtual Node* transform() = 0;

protected:
    virtual ~IEffectOne() = default;
};

/// Ends the effect behind a handle, if it still exists, and empties the handle.
inline void releaseEffect(Ref<IEffectOne>& handle) {
    IEffectOne* effect = handle;
    handle.reset();
    if (effect) effect->release();
}

}  // namespace brisel
