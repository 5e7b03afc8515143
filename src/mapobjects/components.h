#pragma once

namespace brisel {

/// Makes the map objects known to templates.
void registerMapObjectComponents();

}  // namespace brisel
