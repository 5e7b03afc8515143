#pragma once

namespace brisel {

/// Tells the engine about every scene and every component that templates name. The game starts in `c_Scene::Boot`.
void registerScenes();

}  // namespace brisel
