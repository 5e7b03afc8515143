#include "characters/camera/follow_camera.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "core/maths/dir.h"
#include "core/records/uid.h"
#include "core/save/own_data.h"
#include "core/system/main.h"
#include "core/system/main_system.h"
#include "core/system/scene_names.h"
#include "effects/effect_mgr.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/map.h"
#include "screens/system/win_wait.h"
#include "story/scene/event_scene.h"
#include "story/scene/event_scene_data.h"
#include "story/scene/event_scene_data_mgr.h"
#include "story/story_mgr.h"

namespace brisel {
namespace {

/// Lower parts of a dungeon target; any other arrives at the floor's warp point.
constexpr uint32_t AT_UP_STAIRS = 0xFFFE;
constexpr uint32_t AT_DOWN_STAIRS = 0xFFFF;
constexpr uint32_t DUNGEON_NUMBER_END = 100;

constexpr float MAP_FADE_IN_SECONDS = 1.0f;
constexpr float EVENT_FADE_OUT_SECONDS = 0.5f;

struct Arrival {
    Vec3 position;
    int angle;
    /// None where the map chooses the area itself.
    std::optional<int> area;
};

int headingOf(uint8_t dir) {
    return Dir::angle[dir % Dir::Num];
}

Arrival atUpStairs(const CMap& map) {
    return {map.upstairsPos(), headingOf(map.upstairsDir()), map.upstairsArea()};
}

Arrival arrivalAt(const CMap& map, MulId target) {
    if (target.Upper() == CMap::WORLD) return {map.warpPos(), map.warpAng()};
    if (target.Upper() == CMap::ONE_ROOM) return {map.entrancePos(), headingOf(map.entranceDir())};
    switch (target.Lower()) {
    case AT_UP_STAIRS: return atUpStairs(map);
    case AT_DOWN_STAIRS: return {map.downstairsPos(), headingOf(map.downstairsDir()), map.downstairsArea()};
    default: return {map.warpPos(), map.warpAng(), map.warpArea()};
    }
}

/// Negative when the map refuses or lacks the data.
int startBuilding(CMap& map, MulId target) {
    map.optimizeFloorSaveData();
    switch (target.Upper()) {
    case CMap::WORLD: return map.createWorldMap(static_cast<int>(target.Middle()), static_cast<int>(target.Lower()));
    case CMap::ONE_ROOM: return map.createOneRoomMap(target);
    default: return map.create(static_cast<uint8_t>(target.Upper()), static_cast<uint8_t>(target.Middle()));
    }
}

/// Makes the arrival's area current; false when there is no such area or the arrival lies outside it.
bool enterArea(CMap& map, const Arrival& arrival) {
    map.setArea(*arrival.area);
    const Grid cell(arrival.position);
    return map.area() == arrival.area && map.Item(cell.x, cell.y).isArea(static_cast<uint8_t>(map.area()));
}

CPlayer* placePlayer(CMap& map, CCharMgr& characters, MulId target) {
    Arrival arrival = arrivalAt(map, target);
    // Mend: the grid check below passes a spot off the floor. A warp point outside its area, or in an area that the
    // floor lacks, would set the hero down off the map (in no area, for the latter), with grid errors in the log.
    if (arrival.area && !enterArea(map, arrival)) {
        arrival = atUpStairs(map);
        map.setArea(*arrival.area);
    }
    const bool isDungeonEntrance = arrival.area && target.Middle() == 0 && target.Lower() == AT_UP_STAIRS;
    if (auto* own = COwnData::Instance(); own && isDungeonEntrance) {
        own->setResurrectionInfo(target, map.upstairsPos(), map.upstairsDir());
    }

    characters.create(e_ObjectType::Player, UID::create(), arrival.position, map.area(), 0);
    CPlayer* player = characters.player();
    if (!player) return nullptr;
    player->setRotation(Angle::LookRotation(arrival.angle));

    Vec3 standing;
    if (target.Upper() < DUNGEON_NUMBER_END &&
        player->checkGrid(standing, arrival.position, Vec3()) != e_CheckGridResult::Success) {
        const Arrival stairs = atUpStairs(map);
        map.setArea(*stairs.area);
        player->initialize(map.area(), e_Relation::SideA, player->uid(), stairs.position.x, stairs.position.z, stairs.angle);
    }
    return player;
}

void aimCameraAt(const CPlayer& player, const CArea* area) {
    if (!player.camera() || !area || !area->areamesh()) return;
    player.camera()->setCameraRect(area->areamesh()->getCameraRect(), player.operation().cameraTargetPosition(), 0.0f);
}

}  // namespace

/// As the map's own warps do. A revival or a quest asks for a map with the hero free, and in the fade he could still
/// strike, be struck, or open a chest whose show the change of scene cuts short. A stage without a hero (an event
/// scene's, or none) plays on to the end of its fade.
void CMainSystem::holdLeftScene() {
    constexpr std::string_view LEAVING = "the change of scene";
    CPlayer* player = currentPlayer();
    if (!player || !Instance()) return;
    player->battle().cancel(true, false);
    // The scene's going takes the hero and the area with it, and these holds too.
    player->setBlockControl(true, *Instance(), LEAVING);
    if (CArea* area = CMap::Instance() ? CMap::Instance()->getArea() : nullptr)
        area->setBlock(true, *Instance(), LEAVING);
}

int CMainSystem::warp(uint32_t mId, bool isSave) {
    if (m_cOwnData && isSave) m_cOwnData->save();
    holdLeftScene();
    stopRunningWarp();
    m_mWarp = mId;
    if (isEndingDue(mId)) {
        m_cOwnData->setFlag(FLAG_ENDING_SEEN);
        changeScene(c_Scene::Ending, false);
    } else {
        startWarp();
    }
    return 0;
}

int CMainSystem::warpFromEnding() {
    stopRunningWarp();
    startWarp();
    return 0;
}

void CMainSystem::stopRunningWarp() {
    if (!m_bWarp) return;
    log::warning("already execute warp process");
    m_coWarp.stop();
    // Mend: the ending may take the place of the stopped entry. Left set, this would hold its credits still for ever.
    m_bWarp = false;
}

bool CMainSystem::isEndingDue(MulId target) const {
    return m_cOwnData && CMap::isWorldBlock(target) && m_cOwnData->checkFlag(FLAG_ENDING_DUE) &&
           !m_cOwnData->checkFlag(FLAG_ENDING_SEEN);
}

void CMainSystem::startWarp() {
    m_bWarp = true;
    m_coWarp = startRoutine(enterMap(m_mWarp));
}

Routine CMainSystem::enterMap(MulId target) {
    if (auto* effects = CEffectMgr::Instance()) effects->releaseBlock();
    changeScene(c_Scene::Main, true);
    co_await until([this] { return !isChangingScene(); });

    CMap* map = CMap::Instance();
    if (!map) co_return log::error("CMap == null");
    CCharMgr* characters = CCharMgr::Instance();
    if (!characters) co_return log::error("CCharMgr == null");
    const Ref<CWinWait> waitWindow = CWinWait::create();
    if (!waitWindow) {
        m_bWarp = false;
        co_return;
    }
    co_await until([] { return !CMain::Instance() || !CMain::Instance()->isLoading(); });

    const int result = startBuilding(*map, target);
    if (result >= 0) co_await until([&] { return !map->isBuilding(); });
    // A build also breaks off, without fault, to make way for an event scene.
    if (result < 0 || (map->isLoading() && !isEventLoad())) {
        log::error("can't build the map {}", target);
        co_return engine::quit(EXIT_FAILURE);
    }
    if (CPlayer* player = placePlayer(*map, *characters, target)) {
        if (!isEventLoad()) aimCameraAt(*player, map->getArea());
        player->initialize();
    }
    co_await until([this] { return !isLoading(); });
    finishWarp(waitWindow);
}

void CMainSystem::finishWarp(CWinWait* waitWindow) {
    if (m_cOwnData) m_cOwnData->save();
    m_bWarp = false;
    if (!isEventLoad()) {
        if (waitWindow) waitWindow->close();
        if (fadeScreen()) fadeScreen()->startFadeIn(MAP_FADE_IN_SECONDS);
    }
    const CMap& map = *CMap::Instance();
    if (auto* story = CStoryMgr::Instance()) story->onEnterMap(map.id());
    if (CArea* area = map.getArea()) area->optimizePopCtrl();
}

bool CMainSystem::isEventLoad() const {
    return m_bEventLoad || (CEventScene::Instance() && CEventScene::Instance()->isLoading());
}

int CMainSystem::startEventScene(uint32_t mId) {
    if (!m_bWarp && scenename() == c_Scene::Main && m_cOwnData) m_cOwnData->save();
    const auto* scenes = CEventSceneDataMgr::Instance();
    if (!scenes) {
        log::error("CEventSceneDataMgr == null");
        return -1;
    }
    const CEventSceneData* esd = scenes->find(mId);
    if (!esd) {
        log::error("can't find Event Scene Data:{}", MulId(mId));
        return -2;
    }
    if (esd->isNeedNewScene()) {
        m_bEventLoad = true;
        startRoutine(doStartEventScene(esd));
    } else {
        auto& scene = Node::create("scene").addComponent<CEventScene>();
        if (fadeScreen()) fadeScreen()->startFadeOut(EVENT_FADE_OUT_SECONDS);
        scene.start(*esd, false, true);
    }
    return 0;
}

Routine CMainSystem::doStartEventScene(const CEventSceneData* esd) {
    co_await until([] { return !CMap::Instance() || !CMap::Instance()->isBuilding(); });
    co_await until([this] { return !m_bWarp; });
    // Mend: held as for a warp. Free in the fade, the hero could cross a world seam and begin a build of the next
    // block, which the change of scene broke off with errors in the log.
    holdLeftScene();
    changeScene(c_Scene::EventScene, true);
    co_await until([this] { return !isChangingScene(); });

    if (auto* scene = CEventScene::Instance()) scene->start(*esd, false, false);
    co_await until([] { return !CEventScene::Instance() || !CEventScene::Instance()->isLoading(); });
    m_bEventLoad = false;
}

}  // namespace brisel
