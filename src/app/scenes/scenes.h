#pragma once

#include <span>
#include <string_view>

namespace brisel {

struct SceneEntry {
    std::string_view name;
    /// Creates the scene's nodes.
    void (*build)();
    /// A run can begin with it, since it starts a main system of its own.
    bool isEntrance = false;
};

std::span<const SceneEntry> allScenes();

/// Makes the game's components and scenes known to a new engine, and resets the build configuration.
void setUpGame();


}  // namespace brisel
