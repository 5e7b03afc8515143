#pragma once

namespace brisel {

/// Lets templates name the components of this folder.
void registerCharactersComponents();

}  // namespace brisel
