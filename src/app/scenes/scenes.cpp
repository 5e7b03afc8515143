#include "app/scenes/scenes.h"

#include "app/scenes/game_scenes.h"
#include "characters/components.h"
#include "combat/components.h"
#include "core/system/scene_names.h"
#include "effects/components.h"
#include "mapobjects/components.h"

namespace brisel {

void registerScenes() {
    registerCharactersComponents();
    registerCombatComponents();
    registerEffectComponents();
    registerMapObjectComponents();

    engine::registerScene(c_Scene::Boot, buildBootScene);
    engine::registerScene(c_Scene::Title, buildTitleScene);
    engine::registerScene(c_Scene::Main, buildMainScene);
    engine::registerScene(c_Scene::EventScene, buildEventScene);
    engine::registerScene(c_Scene::Ending, buildEndingScene);
}

}  // namespace brisel
