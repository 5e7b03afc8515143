#pragma once

namespace brisel {

/// Makes the combat components known to templates and scenes.
void registerCombatComponents();

}  // namespace brisel
