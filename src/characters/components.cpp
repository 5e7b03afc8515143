/*
 * Registers CAnimationEvent with the engine under the name of its class.
 */
#include "characters/components.h"

#include "characters/model/animation_event.h"

namespace brisel {

void registerCharactersComponents() {
    engine::registerComponent<CAnimationEvent>("CAnimationEvent");
}

}  // namespace brisel
