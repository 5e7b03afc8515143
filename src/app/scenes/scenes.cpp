/*
 * Holds the one table of scenes, from which the command line picks its entrances and setUpGame
 * registers all of them with the engine. A new scene needs an entry here for both. Entries without
 * a third value are not entrances.
 */
#include "app/scenes/scenes.h"

#include "app/scenes/game_scenes.h"
#include "characters/components.h"
#include "combat/components.h"
#include "core/config/brisel_config.h"
#include "core/development/test_components.h"
#include "core/system/scene_names.h"
#include "effects/components.h"
#include "engine/scene/scene.h"
#include "mapobjects/components.h"

namespace brisel {
namespace {

void buildTestScene() {
    addBackdropCamera({0.2f, 0.3f, 0.45f, 1.0f});
    Node::create("Test").addComponent<Test>();
}

// clang-format off
constexpr SceneEntry SCENES[] = {
    {c_Scene::Boot, buildBootScene, true},
    {c_Scene::Title, buildTitleScene},
    {c_Scene::Main, buildMainScene},
    {c_Scene::EventScene, buildEventScene},
    {c_Scene::Ending, buildEndingScene},
    {"EventSceneViewer", buildEventSceneViewer, true},
    {"WindowViewer", buildWindowViewerScene, true},
    {"ParticleViewer", buildParticleViewerScene, true},
    {"Test", buildTestScene, true},
};
// clang-format on

}  // namespace

// The span points into a table with static storage, so it stays valid for the whole run.
std::span<const SceneEntry> allScenes() {
    return SCENES;
}

// Resets the configuration first, so callers must make their own settings afterwards. Components
// are registered ahead of the scenes.
void setUpGame() {
    BriselConfig::reset();
    registerCharactersComponents();
    registerCombatComponents();
    registerEffectComponents();
    registerMapObjectComponents();
    engine::registerComponent<DestroyCheck>("DestroyCheck");
    engine::registerComponent<TestColiider>("TestColiider");
    for (const SceneEntry& scene : SCENES) engine::registerScene(std::string(scene.name), scene.build);
}

}  // namespace brisel
