#include "app/scenes/scenes.h"

#include "app/scenes/game_scenes.h"
#include "characters/components.h"
#include "combat/components.h"
#include "core/config/brisel_config.h"
#include "core/system/scene_names.h"
#include "effects/components.h"
#include "engine/scene/scene.h"
#include "mapobjects/components.h"

namespace brisel {
namespace {

constexpr SceneEntry SCENES[] = {
    {c_Scene::Boot, buildBootScene, true}, {c_Scene::Title, buildTitleScene},
    {c_Scene::Main, buildMainScene},       {c_Scene::EventScene, buildEventScene},
    {c_Scene::Ending, buildEndingScene},   {"EventSceneViewer", buildEventSceneViewer, true},
    {"WindowViewer", buildWindowViewerScene, true},
};

}  // namespace

std::span<const SceneEntry> allScenes() {
    return SCENES;
}

void setUpGame() {
    BriselConfig::reset();
    registerCharactersComponents();
    registerCombatComponents();
    registerEffectComponents();
    registerMapObjectComponents();
    for (const SceneEntry& scene : SCENES) engine::registerScene(std::string(scene.name), scene.build);
}

}  // namespace brisel
