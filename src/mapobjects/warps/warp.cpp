/*
 * Leads the player from a cell to another map. initialize() has aim() turn the cell's type into
 * m_mWarp, with a landing place where the target lies outside. enter() checks the visitor, points
 * the camera at the door and calls warp(), which starts walk, sound and fade. tick() then waits
 * for the fade to end before it asks the main system for the map. m_look holds the player between
 * these steps, and a target of 0 stops them at the start.
 */
#include "mapobjects/warps/warp.h"

#include "characters/player/player.h"
#include "combat/battle.h"
#include "core/config/layers.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "core/system/fade_screen.h"
#include "core/system/main_system.h"
#include "core/util/brisel_utility.h"
#include "effects/play_effect.h"
#include "engine/animation/animator.h"
#include "engine/scene/values.h"
#include "map/map.h"
#include "mapobjects/field.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

constexpr CloseView WARP_VIEW{.seconds = 0.5f, .pitch = 20.0f, .distance = 5.0f, .light = Vec3(0.0f, 8.0f, -2.0f)};
constexpr Vec3 WARP_FOCUS{0.0f, 1.0f, 0.0f};
constexpr float WARP_FADE_SECONDS = 1.5f;

// Null without a main system. isFading() is then false, and tick() enters the target without
// waiting.
CFadeScreen* screenFade() {
    return CMainSystem::Instance() ? CMainSystem::Instance()->fadeScreen() : nullptr;
}

}  // namespace

void CWarp::readValues(const engine::Values& values) {
    m_goAnimation = values.node("m_goAnimation");
}

void CWarp::created() {
    node().setLayer(e_LayerId::EnterableObject);
}

void CWarp::remember(uint32_t mMap, int dir, ObjectParams param) {
    m_mMap = mMap;
    // Keeps the direction within 0 to 3, as it indexes the tables in Dir.
    m_dir = dir & 3;
    m_param.assign(param.begin(), param.end());
}

bool CWarp::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    remember(mMap, dir, param);
    // The map is checked first because aim() dereferences it.
    if (!CMap::Instance() || !aim(type)) return false;
    // 0 silences playSound(), so of the types that aim() accepts only warp points and dungeon
    // exits are heard.
    if (type != t_Room::GRID_TYPE_WARP && type != t_Room::GRID_TYPE_EXIT_DUNGEON) m_mSE = 0;
    // Without flags m_idxCheckParam stays -1, updateState() returns early and the warp remains
    // shown.
    if (type == t_Room::GRID_TYPE_WARP && param.size() > 2) appearByFlags(2);
    return true;
}

bool CWarp::aim(uint8_t type) {
    const CMap& map = *CMap::Instance();
    switch (type) {
    case t_Room::GRID_TYPE_WARP:
        if (m_param.size() < 2) {
            log::error("warp param is illegal:{}", m_param.size());
            return false;
        }
        setWarp(type, m_param[1]);
        return true;
    case t_Room::GRID_TYPE_DUNGEON:
        if (m_param.size() < 4) return false;
        // The target is level 0 of the dungeon, at its upward stairs, which are also the way out
        // again.
        m_mWarp = MulId::Id(m_param[3], 0, UPSTAIRS);
        return true;
    case t_Room::GRID_TYPE_BUILDING:
        if (m_param.size() < 4) return false;
        m_mWarp = MulId::Id(CMap::ONE_ROOM, type, m_param[3]);
        return true;
    case t_Room::GRID_TYPE_EXIT_DUNGEON: aimOutOfDungeon(); return true;
    // The building case packs its type and number into the identifier of the room; here they are
    // read back to find the door outside.
    case t_Room::GRID_TYPE_ENTRANCE: setWarp(static_cast<uint8_t>(map.id().Middle()), map.id().Lower()); return true;
    case t_Room::GRID_TYPE_UPSTAIRS:
        if (map.level() == 0) {
            aimOutOfDungeon();
        } else {
            // Stairs join crosswise: going up from level 3 arrives at the downward stairs of level
            // 2.
            m_mWarp = MulId::Id(map.dungeonNo(), map.level() - 1u, DOWNSTAIRS);
        }
        return true;
    case t_Room::GRID_TYPE_DOWNSTAIRS: m_mWarp = MulId::Id(map.dungeonNo(), map.level() + 1u, UPSTAIRS); return true;
    default: log::error("warp type error!!:{}", type); return false;
    }
}

// Whoever falls in a dungeon wakes at its door.
void CWarp::aimOutOfDungeon() {
    setWarp(t_Room::GRID_TYPE_DUNGEON, CMap::Instance()->dungeonNo());
    // Runs while the exit is set up, not when it is used, so loading such a floor is enough to
    // store the place.
    if (m_mWarp != 0 && COwnData::Instance()) COwnData::Instance()->setResurrectionInfo(m_mWarp, m_posWarp, m_dirWarp);
}

void CWarp::setWarp(uint8_t type, uint32_t warpId) {
    m_mWarp = CMap::Instance() ? CMap::Instance()->getWarpoutPosition(m_posWarp, m_dirWarp, type, warpId) : MulId();
}

void CWarp::appearByFlags(int idxParam) {
    m_idxCheckParam = idxParam;
    // Warps are left out of the list, since this object must go on working to show the rest again.
    m_aComponent = BriselUtility::getComponentsWithoutType<CWarp>(node());
    updateState();
}

void CWarp::updateState() {
    if (m_idxCheckParam < 0 || !isOnCurrentMap()) return;
    const bool isShown = field::checkFlags(m_param, m_idxCheckParam);
    // m_isActive starts as true, so the components are first touched when the flags fail.
    if (isShown == m_isActive) return;
    m_isActive = isShown;
    BriselUtility::setComponetsState(m_aComponent, isShown);
}

void CWarp::enter(IObject& obj, Vec3) {
    if (!field::asChar(obj)) return obj.setEnterResult(e_EnterResult::Stop);
    // Leaves the enter result as it came.
    if (isSceneChangeTaken()) return;

    obj.setEnterResult(e_EnterResult::Sliding);
    CPlayer* player = field::asWalkingPlayer(obj);
    if (!player || player->blockInput() || m_mWarp == 0) return;
    // Must come before warp(), which takes its player from m_look.
    m_look.setPlayer(*player);
    m_look.lookAt(node().position() + WARP_FOCUS, WARP_VIEW, m_dir);
    warp();
}

bool CWarp::warp() {
    CPlayer* player = m_look.player();
    if (!player || m_mWarp == 0) return false;
    // Only a target on the world map needs the landing place handed over. Coming from a dungeon,
    // it also becomes the place to wake.
    if (CMap::isWorldBlock(m_mWarp)) {
        CMap& map = *CMap::Instance();
        map.setWarpPos(m_posWarp);
        map.setWarpAng(Dir::angle[m_dirWarp & 3]);
        if (map.mapState() == e_MapState::Dungeon && COwnData::Instance()) {
            COwnData::Instance()->setResurrectionInfo(m_mWarp, m_posWarp, m_dirWarp);
        }
    }
    stop();
    if (auto* animator = m_goAnimation ? m_goAnimation->component<engine::Animator>() : nullptr) animator->play("open");
    // Walks to the middle of the cell, facing against m_dir.
    player->moveTo(node().position(), Dir::rotation[Dir::reverse[m_dir]], 0.0f, 0.0f, e_MoveType::Walk,
                   e_MoveType::Turn45);
    playSound();
    if (CFadeScreen* fade = screenFade()) fade->startFadeOut(WARP_FADE_SECONDS);
    return true;
}

void CWarp::tick() {
    if (!m_look.isLooking()) return;
    m_look.moveIn();
    // While another change of scene is under way, the warp stays pending and asks again in the
    // next tick.
    if (!isFading() && !isSceneChangeTaken()) {
        m_look.stopLooking();
        enterTarget();
    }
    updateState();
}

void CWarp::stop() {
    m_look.hold();
    if (CPlayer* player = m_look.player()) player->battle().cancel(true, false);
}

void CWarp::restart() {
    m_look.letGo();
}

void CWarp::playSound() const {
    if (m_mSE != 0) playSE(m_mSE);
}

// An event scene on its way in has asked for its own change of scene, which a warp would cut off: the scene is lost.
// One that plays in place would be cut off as well.
bool CWarp::isSceneChangeTaken() {
    const CMainSystem* system = CMainSystem::Instance();
    // A missing main system counts as taken, so no warp starts that nobody could finish.
    return !system || system->isWarp() || system->isEventLoad() || CEventScene::Instance();
}

bool CWarp::isFading() {
    return screenFade() && screenFade()->isFade();
}

void CWarp::enterTarget() const {
    if (CMainSystem* system = CMainSystem::Instance()) system->warp(m_mWarp, true);
}

}  // namespace brisel
