/*
 * Registers three effect components by name; the names are plain strings, so renaming a class does
 * not change what it is registered as.
 */
#include "effects/components.h"

#include "effects/model/magic_square_effect.h"
#include "effects/model/material_animation.h"
#include "effects/particle/fixed_particle.h"

namespace brisel {

void registerEffectComponents() {
    engine::registerComponent<CFixedParticle>("CFixedParticle");
    engine::registerComponent<CMagicSquareEffect>("CMagicSquareEffect");
    engine::registerComponent<CMaterialAnimation>("CMaterialAnimation");
}

}  // namespace brisel
