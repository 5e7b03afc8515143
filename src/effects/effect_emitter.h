#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace brisel {

/// What an effect follows. The class behind it must be one that a `Ref` can point at, since effects outlive it.
class IEffectEmitter {
public:
    /// An effect begins and ceases to follow this emitter. Only pooled emitters need to count.
    virtual void addRefEmitter() {}
    virtual void releaseEmitter() {}
    /// The animation that plays now; a `Loop_Animation` effect ends when it changes.
    virtual uint32_t animationId() const { return 0; }
    /// The node of a bone (a `FiveCC`), the emitter's own for 0, null for a missing bone.
    virtual Node* getTransform(uint32_t fcBone) = 0;

protected:
    virtual ~IEffectEmitter() = default;
};

}  // namespace brisel
