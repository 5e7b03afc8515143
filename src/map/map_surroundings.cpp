// Lights, background, music, hook anchors and the pool of drop chests.
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "map/map.h"
#include "mapobjects/props/anchor.h"
#include "resources/sound/sound_effect_mgr.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

// BY_MAP has no row in the table; setBackground replaces it before searching. Any other value
// needs a row there.
enum BackgroundType : uint8_t { BY_MAP = 0, OUTDOORS = 1, DUNGEON = 2, INDOORS = 3, RED_GLOW = 10 };

struct Background {
    uint8_t type;
    std::optional<Color> clearColor;  ///< None: the sky.
    float playerIntensity;
    float playerRange;
    float dayIntensity;
    Color groundColor;
    float groundIntensity;
    float shadowStrength;
};

// Rows are found by their type, so their order is free. RED_GLOW is never derived from the map and
// has to be asked for.
constexpr Background BACKGROUNDS[] = {
    {OUTDOORS, std::nullopt, 0.0f, 32.0f, 1.0f, engine::COLOR_WHITE, 0.5f, 0.8f},
    {DUNGEON, engine::COLOR_BLACK, 1.5f, 24.0f, 0.2f, engine::COLOR_WHITE, 0.1f, 0.7f},
    {INDOORS, engine::COLOR_BLACK, 1.2f, 32.0f, 0.2f, engine::COLOR_WHITE, 0.1f, 0.8f},
    {RED_GLOW, Color{1.0f, 0.3f, 0.3f}, 0.6f, 32.0f, 0.8f, {0.5f, 0.1f, 0.5f}, 0.4f, 0.7f},
};

constexpr float AMBIENT_GREY = 0.2f;
constexpr float EVENT_AMBIENT_GREY = 0.3f;
constexpr float PLAYER_LIGHT_HEIGHT = 4.0f;

// Null if either the node or its light is absent, which is why the users of the three lights test
// each pointer.
engine::Light* findSceneLight(std::string_view name) {
    const Node* node = Node::findInScene(name);
    return node ? node->component<engine::Light>() : nullptr;
}

}  // namespace

void CMap::initializeLight() {
    m_lightDay = findSceneLight("DayLight");
    m_lightGround = findSceneLight("GroundLight");
    m_lightPlayer = findSceneLight("PlayerLight");
}

// Each light that was not found is skipped on its own; the ambient grey is set in any case and is
// brighter in event scenes, 0.3 instead of 0.2.
void CMap::setLight(float intensityPoint, float rangePoint, const Color& colDay, float intensityDay,
                    const Color& colGround, float intensityGround, float strengthShadow, bool isEventScene) {
    if (m_lightPlayer) {
        m_lightPlayer->intensity = intensityPoint;
        m_lightPlayer->range = rangePoint;
    }
    if (m_lightDay) {
        m_lightDay->color = colDay;
        m_lightDay->intensity = intensityDay;
        m_lightDay->shadowStrength = strengthShadow;
    }
    if (m_lightGround) {
        m_lightGround->color = colGround;
        m_lightGround->intensity = intensityGround;
    }
    const float grey = isEventScene ? EVENT_AMBIENT_GREY : AMBIENT_GREY;
    engine::lighting().ambient = {grey, grey, grey};
}

void CMap::setBackground(bool isEventScene, uint8_t type) {
    // World blocks are tested first, then single rooms, and whatever remains counts as a dungeon.
    // This reads the current map id, so that must be set before the background is chosen by map.
    if (type == BY_MAP) type = isWorldBlock(m_mId) ? OUTDOORS : m_mId.Upper() == ONE_ROOM ? INDOORS : DUNGEON;
    const Background* background = std::ranges::find(BACKGROUNDS, type, &Background::type);
    if (background == std::end(BACKGROUNDS)) {
        log::error("this bg is illegal type:{}", type);
        // An unknown type leaves camera and lights as they were.
        return;
    }
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->clearMode = background->clearColor ? engine::ClearMode::Color : engine::ClearMode::Sky;
        // With a sky there is no colour to set, so the camera keeps its last one.
        camera->clearColor = background->clearColor.value_or(camera->clearColor);
    }
    setLight(background->playerIntensity, background->playerRange, engine::COLOR_WHITE, background->dayIntensity,
             background->groundColor, background->groundIntensity, background->shadowStrength, isEventScene);
}

// Keeps the light 4 units above the player. In an event scene, or while the player blocks the
// camera, it stays where it was last put.
void CMap::updatePlayerLight() const {
    const CPlayer* player = currentPlayer();
    if (m_lightPlayer && !CEventScene::Instance() && player && !player->blockCamera()) {
        m_lightPlayer->node().setPosition(player->position() + PLAYER_LIGHT_HEIGHT * engine::VEC3_UP);
    }
}

void CMap::playBgm() const {
    if (CSoundEffectMgr::Instance()) CSoundEffectMgr::Instance()->playBgm(m_mBgm, true, 1.0f);
}

void CMap::registAnchor(CAnchor* anchor) {
    m_lstAnchor.emplace_back(anchor);
}

void CMap::unregistAnchor(CAnchor* anchor) {
    // An anchor that is being destroyed may read as null already.
    std::erase_if(m_lstAnchor, [anchor](const Ref<CAnchor>& listed) { return !listed || listed.get() == anchor; });
}

// Hands out the chest released last, or a new instance if the pool is empty; null means there is
// no template to copy. A reused chest is still inactive from its release, and nothing here
// switches it on.
Node* CMap::createTreasureForDrop() {
    if (!m_goTreasure4Drop) return nullptr;
    // Chests destroyed while in the pool read as null. They must go first, or the emptiness test
    // would count them and a null could be handed out.
    std::erase_if(m_lstTreasure4Drop, [](const Ref<Node>& chest) { return !chest; });
    if (m_lstTreasure4Drop.empty()) return &m_goTreasure4Drop->instantiate();
    Node* chest = m_lstTreasure4Drop.back();
    m_lstTreasure4Drop.pop_back();
    return chest;
}

// The pool does not look for duplicates: release a chest once per use, or two later drops would
// share it.
void CMap::releaseTreasureForDrop(Node* chest) {
    if (!chest) {
        log::error("treasure gameobject == null!!");
        return;
    }
    m_lstTreasure4Drop.emplace_back(chest);
    chest->setActive(false);
}

}  // namespace brisel
