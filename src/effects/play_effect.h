#pragma once

#include "effects/effect_emitter.h"
#include "effects/effect_one.h"

namespace brisel {

// Short cuts to the dispatcher for effects without an element. They do nothing when there is no dispatcher.
IEffectOne* playEffect(uint32_t mId, IEffectEmitter* emitter);
IEffectOne* playEffect(uint32_t mId, const Vec3& position);
void playSE(uint32_t mId);
/// Whether the effects' clocks stand still.
bool areEffectsBlocked();

}  // namespace brisel
