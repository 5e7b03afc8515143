/*
 * Builds the nodes of the game's own scenes and of the event scene viewer; the components added to
 * them do the work from then on. The scenes rest on one of two cameras: a backdrop that paints a
 * plain colour, or a stage that shows the world with its lights, listener and missiles. The boot
 * scene and the event scene viewer also create the fade and hand its node to a component.
 */
#include "app/scenes/game_scenes.h"

#include "characters/camera/follow_camera.h"
#include "combat/projectiles/missile_mgr.h"
#include "core/system/fade_screen.h"
#include "core/system/initialize.h"
#include "core/system/main.h"
#include "core/system/title.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "resources/sound/audio_lisener.h"
#include "story/ending/ending.h"
#include "story/scene/event_scene.h"
#include "story/viewer/event_scene_viewer.h"

namespace brisel {
namespace {

/// What the world's cameras and lights are about. Effects, windows and previews have cameras of their own.
constexpr uint32_t WORLD_LAYERS = e_Layer::Default | e_Layer::Water | e_Layer::Player | e_Layer::NpcSheer |
                                  e_Layer::NpcNoSheer | e_Layer::Ground | e_Layer::Object | e_Layer::EnterableObject;

constexpr Color TITLE_HORIZON{1.0f, 0.86f, 0.66f, 1.0f};

// Both public camera functions go through here, and each scene in this file calls just one of
// them, once, so it gets one main camera from here.
engine::Camera& addMainCamera() {
    auto& camera = Node::create("Main Camera").addComponent<engine::Camera>();
    camera.isMain = true;
    return camera;
}

// The lights reach effects as well as the world, although the stage camera itself leaves the
// effect layer out.
void addLight(const char* name, engine::Light::Kind kind, const Vec3& degrees) {
    Node& node = Node::create(name);
    node.setEuler(degrees);
    auto& light = node.addComponent<engine::Light>();
    light.kind = kind;
    light.layers = WORLD_LAYERS | e_Layer::Effect;
}

// The screen size is read once, when the scene is built. The texture may be null, as the title
// scene passes on whatever it found.
void fillScreenWith(CBG& quad, std::shared_ptr<engine::Texture> texture, std::string_view shader) {
    const Vec2 screen(engine::screen::width(), engine::screen::height());
    quad.initialize(screen.x, screen.y, std::move(texture), shader);
}

}  // namespace

engine::Camera& addBackdropCamera(const Color& color) {
    constexpr float BEFORE_THE_BACKGROUND = -256.0f;
    engine::Camera& camera = addMainCamera();
    camera.depth = BEFORE_THE_BACKGROUND;
    // With no layers the camera draws no nodes, just its clear colour. A caller that wants more
    // sets the layers on the returned camera, as the particle viewer does.
    camera.layers = 0;
    camera.clearMode = engine::ClearMode::Color;
    camera.clearColor = color;
    return camera;
}

// Returns the camera so that a scene can add to its node: the main and event scenes put a
// CFollowCamera there, the event scene viewer does not.
engine::Camera& addStage() {
    engine::Camera& camera = addMainCamera();
    camera.layers = WORLD_LAYERS;

    Node& listener = Node::create("Listener");
    listener.addComponent<engine::AudioListener>();
    listener.addComponent<CAudioLisener>();

    // The sun stands in the south-west, behind the usual view; the ground light fills in the faces that it misses.
    addLight("DayLight", engine::Light::Kind::Directional, {52.0f, 35.0f, 0.0f});
    addLight("GroundLight", engine::Light::Kind::Directional, {-12.0f, -60.0f, 0.0f});
    addLight("PlayerLight", engine::Light::Kind::Point, {});
    Node::create("Missiles").addComponent<CBattleSkillMissileMgr>();
    return camera;
}

Node& addFadeScreen() {
    auto& fade = Node::create("Fade").addComponent<CFadeScreen>();
    // A single opaque black pixel is enough, because the quad stretches it over the screen.
    fillScreenWith(fade, std::make_shared<engine::Texture>(engine::Image(1, 1, {0, 0, 0, 255})), "Custom/Fade");
    return fade.node();
}

void buildBootScene() {
    addBackdropCamera(engine::COLOR_BLACK);
    // The right side of an assignment is evaluated first, so the fade exists before the
    // "Initialize" node. The component gets the pointer only after it has been added, so it can't
    // use the fade while it is being constructed.
    Node::create("Initialize").addComponent<CInitialize>().m_goFadeObject = &addFadeScreen();
}

void buildTitleScene() {
    addBackdropCamera(TITLE_HORIZON);
    const auto sky = engine::builtIn().find<engine::Texture>("title");
    // Without a "title" texture sky is null, and the background is still created.
    if (sky) sky->wrap = engine::Wrap::Repeat;
    auto& background = Node::create("BG").addComponent<CTitleBG>();
    background.setColor({255, 255, 255, 255});
    fillScreenWith(background, sky, "Custom/TitleBackground");
    Node::create("Title").addComponent<CTitle>();
}

void buildMainScene() {
    addStage().node().addComponent<CFollowCamera>();
    Node::create("Main").addComponent<CMain>();
}

void buildEventScene() {
    addStage().node().addComponent<CFollowCamera>();
    Node::create("scene").addComponent<CEventScene>();
}

void buildEndingScene() {
    addBackdropCamera(engine::COLOR_BLACK);
    Node::create("Ending").addComponent<CEnding>();
}

void buildEventSceneViewer() {
    addStage();
    auto& viewer = Node::create("Viewer").addComponent<CEventSceneViewer>();
    viewer.m_listPosition = {8.0f, 8.0f};
    viewer.m_goFadeObject = &addFadeScreen();
}

}  // namespace brisel
