// Which area is current, and the way from one to another.
#include "characters/camera/follow_camera.h"
#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "core/save/own_data.h"
#include "core/system/fade_screen.h"
#include "core/system/main_system.h"
#include "items/field/pop_disp.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/map.h"
#include "story/scene/event_scene.h"
#include "story/story_mgr.h"

namespace brisel {
namespace {

constexpr float AREA_CHANGE_SECONDS = 1.5f;
constexpr float WARP_FADE_SECONDS = 0.25f;
/// How long the player takes to shrink to a line, to grow again, and the camera to follow.
constexpr float WARP_SECONDS = 0.5f;

/// The monsters and town people, who belong to an area as the player and the actors of a scene do not.
std::vector<Ref<CChar>> areaDwellers() {
    std::vector<Ref<CChar>> dwellers;
    if (!CCharMgr::Instance()) return dwellers;
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        if (chr->type() == e_ObjectType::Npc || chr->type() == e_ObjectType::Town) dwellers.emplace_back(chr);
    }
    return dwellers;
}

void setCharScale(const CChar* chr, const Vec3& scale) {
    if (chr && chr->transform()) chr->transform()->setLocalScale(scale);
}

/// From a thin, tall line at time 0 to the usual figure at `WARP_SECONDS`.
void setWarpStretch(const CChar* player, float time) {
    const float width = time / WARP_SECONDS;
    setCharScale(player, {width, 2.0f - width, width});
}

constexpr std::string_view AREA_CHANGE = "the area change";
constexpr std::string_view MAP_WARP = "the warp in the map";

CFadeScreen* screenFade() {
    return CMainSystem::Instance() ? CMainSystem::Instance()->fadeScreen() : nullptr;
}

/// Behind the fade of a warp in the map another has taken the hero over: a warp that leaves the scene, or an event
/// scene that his arrival in the new area has started. The warp then fades no more.
bool isHeroTakenOver() {
    const CMainSystem* system = CMainSystem::Instance();
    return CMainSystemBase::isAnySceneChanging() || CEventScene::Instance() || (system && system->isEventLoad());
}

bool hasCharMgr() {
    if (!CCharMgr::Instance()) log::error("CCharMgr == null");
    return CCharMgr::Instance() != nullptr;
}

}  // namespace

void CMap::blockPlayer(CPlayer& player, bool block, const engine::Tracked& taker) const {
    // The change step of a warp finishes as a change does, but the hero is the warp's to give back.
    if (!block && !player.inputHold().isHeldBy(taker) && !player.cameraHold().isHeldBy(taker)) return;
    player.setBlockControl(block, taker, &taker == &m_areaChange ? AREA_CHANGE : MAP_WARP);
}

void CMap::update() {
    if (!hasCharMgr()) return;
    // An area that is no longer current still settles its own hold: one that the share or a look froze before a warp
    // in the map comes free there, and so do the effects and the missiles that it stopped. Only a build or a release
    // of the map changes the list, and settling starts neither; walked by index with the size read each time, it
    // needs no copy a frame and would stay sound if that changed.
    for (size_t i = 0; i < m_aArea.size(); ++i) {
        if (CArea* area = m_aArea[i]) area->settleBlock();
    }
    if (isChangeArea()) updateChangeArea();
    updatePlayerLight();
}

CArea* CMap::getArea(int area) const {
    if (m_iNowArea < 0) return nullptr;
    return areaAt(area < 0 ? m_iNowArea : area);
}

CArea* CMap::areaAt(int area) const {
    return area >= 0 && area < std::ssize(m_aArea) ? m_aArea[area].get() : nullptr;
}

void CMap::setArea(int area) {
    if (area == m_iNowArea || !areaAt(area)) return;
    if (CArea* current = getArea()) current->setActive(false);
    updateArea(area);
    for (const Ref<CChar>& chr : areaDwellers()) {
        if (chr) chr->setActive(chr->area() == area);
    }
}

void CMap::updateArea(int area) {
    CArea* entered = areaAt(area);
    if (!entered) return;
    stampVisit(*entered);
    if (CArea* left = areaAt(m_iOldArea); left && left != entered) {
        countDownRepop(left->time());
        left->setTime(0.0f);
    }

    m_iNowArea = area;
    entered->setActive(true);
    m_oftGx = entered->gridOffsetX();
    m_oftGy = entered->gridOffsetY();
    if (CPlayer* player = currentPlayer()) player->setArea(area);
    stampVisit(*entered);
    entered->setPopData();
}

void CMap::setNpcSleepState(int area, bool sleep, const Vec3& scale) {
    setNpcSleepState(area, sleep, scale, m_areaChange, AREA_CHANGE);
}

void CMap::setNpcSleepState(int /*area*/, bool sleep, const Vec3& scale, const engine::Tracked& taker,
                            std::string_view name) {
    for (const Ref<CChar>& chr : areaDwellers()) {
        if (!chr || chr->area() != m_iNowArea) continue;
        if (sleep || chr->sleepHold().isHeldBy(taker)) chr->holdSleep(sleep, taker, name);
        setCharScale(chr, scale);
    }
}

bool CMap::changeArea(CPlayer& player, const Vec3& posTo, int area) {
    if (m_eMapState == e_MapState::None || m_aArea.empty() || area >= std::ssize(m_aArea)) return false;
    blockPlayer(player, true, m_areaChange);
    player.battle().cancel(true, false);
    startRoutine(coChangeArea(&player, posTo, area));
    return true;
}

bool CMap::warp(CPlayer& player, const Vec3& posTo, int area) {
    if (m_eMapState == e_MapState::WorldMap) area = m_iNowArea;
    if (m_eMapState == e_MapState::None || !areaAt(area)) return false;
    blockPlayer(player, true, m_mapWarp);
    if (CFadeScreen* fade = screenFade()) fade->startFadeOut(WARP_FADE_SECONDS);
    startRoutine(coWarpArea(&player, posTo, area));
    return true;
}

/// Stills the area that is being left, and makes its characters ready to fade.
void CMap::prepareChange(CPlayer& player) {
    if (CArea* current = getArea()) current->setEnabled(false);
    m_player = &player;
    m_aOldAreaChar.clear();
    for (const Ref<CChar>& chr : areaDwellers()) {
        if (!chr) continue;
        const bool staysBehind = chr->area() == m_iNowArea;
        chr->setActive(true);
        if (staysBehind || chr->sleepHold().isHeldBy(m_areaChange))
            chr->holdSleep(staysBehind, m_areaChange, AREA_CHANGE);
        if (!staysBehind) continue;
        if (chr->shape()) chr->shape()->setShader(CCharMgr::Instance()->shaderAlpha());
        m_aOldAreaChar.push_back(chr);
    }
}

/// After a build that broke off there is no map to play on, unless another scene is about to take over.
void CMap::abandonChange() const {
    const CMainSystem* system = CMainSystem::Instance();
    if (system && (system->isEventLoad() || system->isChangingScene())) return;
    log::error("can't build map:{}", m_mId);
    engine::quit(EXIT_FAILURE);
}

void CMap::beginChange(CPlayer& player, int area) {
    m_iOldArea = m_iNowArea;
    updateArea(area);
    m_angChangeArea = Angle::InitLerpFactor();
    player.setArea(m_iNowArea);
}

void CMap::aimCamera(CPlayer& player, const Vec3& posTo, float time) {
    if (const CArea* current = getArea(); current && current->areamesh())
        m_camRect = current->areamesh()->getCameraRect();
    player.operation().resetCamera(posTo, m_camRect, time);
}

Routine CMap::coChangeArea(Ref<CPlayer> player, Vec3 posTo, int area) {
    prepareChange(*player);
    co_await until([this] { return !isBuilding(); });
    if (!player) co_return;
    if (isLoading()) {
        abandonChange();
        co_return;
    }

    if (CArea* old = getArea()) old->setActive(true);
    beginChange(*player, area < 0 ? m_resLoad : area);
    aimCamera(*player, posTo, AREA_CHANGE_SECONDS);
    player->moveTo(e_MoveType::Run, posTo, Angle::Atan(posTo - player->position()));
    updateChangeArea();
}

Routine CMap::coWarpArea(Ref<CPlayer> player, Vec3 posTo, int area) {
    prepareChange(*player);
    co_await until([this] { return !isBuilding(); });
    if (player && isLoading()) {
        abandonChange();
        co_return;
    }
    for (float time = WARP_SECONDS; time > 0.0f;) {
        time = std::max(0.0f, time - deltaTime());
        setWarpStretch(player, time);
        co_await nextFrame();
    }
    if (!player) co_return;

    const bool staysInArea = area == m_iNowArea;
    m_angChangeArea = 0;
    // The new area comes first, since only its ground can tell the height.
    if (!staysInArea) beginChange(*player, area);
    player->setForcePosition(posTo.x, posTo.z);
    aimCamera(*player, posTo, WARP_SECONDS);
    while (player && isChangeArea()) {
        updateChangeArea();
        player->setBlockInput(true, m_mapWarp, MAP_WARP);
        co_await nextFrame();
    }
    if (!player) co_return;

    player->setBlockInput(true, m_mapWarp, MAP_WARP);
    player->setBlockCamera(false, m_mapWarp, MAP_WARP);
    if (!isHeroTakenOver()) {
        if (CFadeScreen* fade = screenFade()) fade->startFadeIn(WARP_FADE_SECONDS);
    }
    for (float time = 0.0f; time < WARP_SECONDS;) {
        time = std::min(WARP_SECONDS, time + deltaTime());
        setWarpStretch(player, time);
        co_await nextFrame();
    }
    if (!player) co_return;
    player->setBlockInput(false, m_mapWarp, MAP_WARP);
    if (CMainSystemBase::isAnySceneChanging()) co_return;
    if (staysInArea) resumeAfterWarp();
}

void CMap::resumeAfterWarp() {
    for (const Ref<CChar>& chr : std::exchange(m_aOldAreaChar, {})) {
        if (chr) chr->holdSleep(false, m_areaChange, AREA_CHANGE);
    }
    if (CArea* current = getArea(); current && !current->block()) current->setEnabled(true);
}

void CMap::updateChangeArea() {
    if (!hasCharMgr() || !isChangeArea()) return;
    fadeAreas(Angle::LerpFactor(m_angChangeArea, AREA_CHANGE_SECONDS));
    if (!isChangeArea()) finishChange();
}

/// In a dungeon the old area sinks and fades while the new one rises; in the world only the characters do.
void CMap::fadeAreas(float f) {
    const CArea* old = areaAt(m_iOldArea);
    const CArea* current = getArea();
    const Color faded = engine::COLOR_WHITE.withAlpha(1.0f - f);
    const auto fadeOldCharacters = [&] {
        for (const Ref<CChar>& chr : m_aOldAreaChar) {
            setCharScale(chr, {1.0f, 1.0f - f, 1.0f});
            if (chr && chr->shape()) chr->shape()->setAmbientColor(faded);
        }
    };

    if (m_eMapState == e_MapState::WorldMap) {
        setNpcSleepState(m_iNowArea, true, engine::VEC3_ONE);
        if (current) fadeOldCharacters();
    } else if (m_eMapState == e_MapState::Dungeon) {
        if (old) {
            old->areamesh()->setAreaColor(faded);
            old->setScale(1.0f - f);
            fadeOldCharacters();
        }
        if (current) {
            current->areamesh()->setAreaColor({f, f, f, f});
            current->setScale(f);
            setNpcSleepState(m_iNowArea, true, {1.0f, f, 1.0f});
        }
    }
}

void CMap::finishChange() {
    // A warp that began during the change holds the field until its scene is gone, with holds of its own: the change
    // gives back its own and starts nothing, or the hero, revived behind the fade, would open a chest on himself.
    const bool isLeavingScene = CMainSystemBase::isAnySceneChanging();
    const Ref<CPlayer> player = m_player;
    if (player) {
        if (player->camera())
            player->camera()->setCameraRect(m_camRect, player->operation().cameraTargetPosition(), 0.0f);
        blockPlayer(*player, false, m_areaChange);
    }
    const Ref<CArea> current = getArea();
    CArea* old = m_iOldArea != m_iNowArea ? areaAt(m_iOldArea) : nullptr;
    if (old) old->setActive(false);
    if (current) current->setActiveDoors(true);
    if (COwnData::Instance()) COwnData::Instance()->save();
    if (old && m_eMapState == e_MapState::WorldMap) old->node().destroyNow();

    for (const Ref<CChar>& chr : std::exchange(m_aOldAreaChar, {})) {
        if (chr) CCharMgr::Instance()->disappear(*chr);
    }
    if (CPopDisp::Instance()) CPopDisp::Instance()->clear();
    if (isLeavingScene) return CMainSystem::holdLeftScene();
    setNpcSleepState(m_iNowArea, false, engine::VEC3_ONE);
    if (current) current->optimizePopCtrl();
    if (CStoryMgr::Instance()) CStoryMgr::Instance()->onEnterMap(id());
    if (player && player->targetUID() == 0) player->ai().searchLockableEnemy(true);
}

}  // namespace brisel
