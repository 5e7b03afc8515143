#include "characters/camera/follow_camera.h"
#include "characters/camera/target_camera.h"
#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "combat/projectiles/missile_mgr.h"
#include "core/save/own_data.h"
#include "core/system/fade_screen.h"
#include "core/system/main.h"
#include "core/system/main_system_base.h"
#include "effects/effect_mgr.h"
#include "effects/model/model_effect_mgr.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "layouts/win_main_base.h"
#include "layouts/win_menu_base.h"
#include "layouts/win_party_base.h"
#include "layouts/win_short_cut_base.h"
#include "map/map.h"
#include "screens/system/win_share.h"
#include "story/balloon/win_words_balloon.h"
#include "story/scene/event_avatar.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

constexpr float FADE_IN_SECONDS = 1.0f;
constexpr float FOV_RETURN_SECONDS = 1.0f;
constexpr uint8_t BACKGROUND_OF_MAP = 0;

/// A scene that ends gives back only its own hold: a lesson or a chest that hid a window as well keeps it hidden.
void hideFieldWindows(bool hide, const CEventScene& scene) {
    CMain::hideDisplays(
        {CWinMainBase::windowId, CWinPartyBase::windowId, CWinMenuBase::windowId, CWinShortCutBase::windowId}, hide,
        scene, "the scene in place");
}

void closeIfOpen(CWindowBase* window) {
    if (window && !window->isClose()) window->close();
}

void showOutlines(bool show) {
    if (CTargetCamera* outlines = CTargetCamera::Instance()) outlines->node().setActive(show);
}

void fadeIn() {
    if (CFadeScreen* fade = CMainSystemBase::Instance()->fadeScreen()) fade->startFadeIn(FADE_IN_SECONDS);
}

void returnControl(CPlayer& player) {
    player.setEventMode(false);
    if (CFollowCamera* camera = player.camera()) camera->setEnabled(true);
}

}  // namespace

void CEventScene::created() {
    if (m_instance) {
        log::error("already exist CEventScene");
        return;
    }
    m_instance = this;
    showOutlines(false);
}

void CEventScene::start(const CEventSceneData& esd, bool isViewer, bool isSeamless) {
    if (m_instance != this) {
        // The scene that is playing goes on, and must not stay behind the fade that was meant for this one.
        fadeIn();
        node().destroy();
        return;
    }
    m_IsLoading = true;
    m_isViewer = isViewer;
    m_isSeamless = isSeamless;
    m_camera = engine::Camera::main();
    m_transform = m_camera ? &m_camera->node() : nullptr;
    node().setName(MulId::ToString(esd.id()));
    if (!findWindow<CWinShare>()) m_winShare = CWinShareBase::create(nullptr);
    if (isSeamless) takeOverField();
    startRoutine(load(esd));
}

void CEventScene::takeOverField() {
    hideFieldWindows(true, *this);
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        if (chr->type() != e_ObjectType::Npc && chr->type() != e_ObjectType::Town) continue;
        chr->battle().clear();
        chr->holdSleep(true, *this, HOLDER);
    }
    if (CBattleSkillMissileMgr* missiles = CBattleSkillMissileMgr::Instance()) missiles->clear();
}

Routine CEventScene::load(CEventSceneData esd) {
    CModelEffectMgr* modelEffects = CModelEffectMgr::Instance();
    if (!modelEffects) {
        log::error("CModelEffectMgr == null");
        co_return;
    }
    modelEffects->startLoading();
    co_await until([&] { return !modelEffects->isLoading(); });

    CMap& map = *CMap::Instance();
    const bool buildsStage = !m_isSeamless && !esd.isSeamless();
    const bool isRefused = buildsStage && map.createEventMap(esd.floorId(), esd.mapcreatechunks()) < 0;
    co_await until([&] { return !map.isBuilding(); });
    if (isRefused || (buildsStage && map.isLoading()) || !m_camera) {
        m_IsLoading = false;
        leaveStage();
        co_return;
    }
    map.setBackground(true, BACKGROUND_OF_MAP);

    m_aChunkMap = esd.mapchunks();
    createAvatars(esd);
    placeCamera(esd);
    m_cWordsBalloon = CWinWordsBalloonBase::create(nullptr);
    co_await until([this] { return !m_cWordsBalloon || m_cWordsBalloon->state() != CWinWordsBalloon::e_State::None; });
    co_await awaitAvatarModels();

    m_light = map.lightPlayer();
    m_IsLoading = false;
    // The scene plays its effects even over an area that a sign's talk holds frozen: this is the one place that frees
    // them, whoever froze them. The freeze of those that still hold comes back when the scene ends.
    if (CEffectMgr* effects = CEffectMgr::Instance()) effects->liftBlock(*this);
    fixedTick();
    fadeIn();
}

void CEventScene::leaveStage() {
    if (m_isViewer) {
        CCharMgr::Instance()->release();
        node().destroy();
        CMap::Instance()->release();
        CMap::Instance()->releaseAreaMesh(e_MapState::None);
    } else if (m_isSeamless) {
        endInPlace();
    } else {
        COwnData::Instance()->restore();
    }
}

void CEventScene::endInPlace() {
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        chr->setEventMode(false);
        if (chr->type() == e_ObjectType::Event) chr->terminate();
    }
    // The scene gives back only its own hold of the hero: a warp that leaves the scene holds him with his area until
    // the scene is gone, or he could open a chest that lands on him behind the fade.
    m_heroControl.giveBack(*this);
    if (CPlayer* player = currentPlayer()) {
        player->shape()->setHideWeapon(false);
        player->shape()->setHide(false);
        if (CFollowCamera* camera = player->camera()) camera->resetFOV(FOV_RETURN_SECONDS);
    }
    node().destroy();
}

void CEventScene::destroyed() {
    if (m_instance != this) return;
    m_instance = nullptr;
    closeIfOpen(m_cWordsBalloon);
    for (const auto& avatar : m_aAvatar) {
        avatar->effects().releaseAll();
        if (!m_isSeamless && avatar->exists()) avatar->chr().terminate();
    }
    m_heroControl.giveBack(*this);
    if (CPlayer* player = currentPlayer()) {
        returnControl(*player);
        player->updateEquip();
    }
    showOutlines(true);
    m_lstEffect.releaseAll();
    m_dcChar.clear();
    closeIfOpen(m_winShare);
    if (m_isSeamless) handBackField();
}

void CEventScene::handBackField() {
    // The scene wakes the characters that it put to sleep; whoever else holds one asleep (an area's block, a warp
    // that leaves the scene) keeps it so.
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        if (chr->sleepHold().isHeldBy(*this)) chr->holdSleep(false, *this, HOLDER);
    }
    hideFieldWindows(false, *this);
    if (CMap* map = CMap::Instance()) map->setBackground(false, BACKGROUND_OF_MAP);
}

}  // namespace brisel
