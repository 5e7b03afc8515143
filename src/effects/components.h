#pragma once

namespace brisel {

/// Makes the effect components known to templates and scenes.
void registerEffectComponents();

}  // namespace brisel
