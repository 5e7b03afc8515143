/*
 * Runs the field scene: `prepare` opens the windows, waits for effects and textures, builds the
 * displays and hands over to the player. `m_isLoading` is cleared only once the displays exist,
 * and `tick` relies on that when it uses them. The static functions for hiding pass requests to
 * the running instance's `m_displays`, which `tick` settles and `destroyed` empties.
 */
#include "core/system/main.h"

#include "screens/menu/win_menu.h"

#include "characters/camera/follow_camera.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "effects/model/model_effect_mgr.h"
#include "items/field/pop_disp.h"
#include "map/area/area.h"
#include "map/map.h"
#include "resources/sprites/sprite_data_mgr.h"
#include "resources/textures/texture_resource_mgr.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_party.h"
#include "screens/hud/win_short_cut.h"
#include "screens/hud/win_target.h"
#include "screens/system/win_share.h"
#include "story/scene/event_scene.h"
#include "ui/text/name_disp.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

/// Damage numbers, gauges and drops.
constexpr std::array<MulId, 3> POP_UP_TEXTURES = {MulId(202, 0, 0), MulId(200, 0, 0), MulId(204, 0, 0)};

template <class Manager>
bool hasManager(std::string_view name) {
    if (!Manager::Instance()) log::error("{} == null", name);
    return Manager::Instance() != nullptr;
}

}  // namespace

CMain::CMain() = default;
CMain::~CMain() = default;

void CMain::created() {
    becomeInstance("already exist instance");
}

Routine CMain::prepare() {
    openWindows();
    // The checks stop at the first missing manager, so only that one is logged. The windows opened
    // above stay, and `m_isLoading` is left as it is.
    if (!hasManager<CMap>("CMap") || !hasManager<CTextureResourceMgr>("CTextureResourceMgr") ||
        !hasManager<CSpriteDataMgr>("CSpriteDataMgr") || !hasManager<CModelEffectMgr>("CModelEffectMgr")) {
        co_return;
    }
    m_map = CMap::Instance();
    CModelEffectMgr::Instance()->startLoading();
    co_await until([] { return !CModelEffectMgr::Instance()->isLoading(); });
    co_await createDisplays();
    // `createDisplays` returns no result; a null `m_cPopDisp` is the sign that a texture failed.
    if (!m_cPopDisp) co_return;
    m_isLoading = false;

    const CMainSystem* system = CMainSystem::Instance();
    // Without a main system there is no warp to wait for, and the player takes over at once. While
    // an event is being loaded the handover is left out.
    co_await until([&] { return !system || !system->isWarp(); });
    if (!system || !system->isEventLoad()) handOverToPlayer();
}

void CMain::openWindows() {
    CWinMainBase::create(nullptr);
    CWinShareBase::create(nullptr);
    CWinShortCutBase::create(nullptr);
    CWinPartyBase::create(nullptr);
    m_winTarget = CWinTargetBase::create(nullptr);
}

Routine CMain::createDisplays() {
    std::vector<std::shared_ptr<CTextureResource>> textures;
    for (const MulId id : POP_UP_TEXTURES) {
        const auto texture = CTextureResourceMgr::Instance()->reference(id);
        // A null reference ends the wait immediately and is dealt with as a failure below.
        co_await until([&] { return !texture || texture->state() != CResourceBase::e_State::LOADING; });
        if (!texture || !texture->isLoaded()) {
            // A scene change refuses references too, and is about to end this scene anyway.
            if (CMainSystemBase::isAnySceneChanging()) co_return;
            log::error("can't play without the texture {}", id);
            co_return engine::quit(EXIT_FAILURE);
        }
        textures.push_back(texture);
    }
    // The order is that of `POP_UP_TEXTURES`. All three are present, since the loop leaves the
    // routine on the first failure.
    m_cPopDisp = std::make_unique<CPopDisp>(textures[0], textures[1], textures[2]);
    m_cNameDisp = std::make_unique<CNameDisp>();
}

void CMain::handOverToPlayer() {
    CPlayer* player = CCharMgr::Instance() ? CCharMgr::Instance()->player() : nullptr;
    if (!player) return;
    if (player->camera()) player->camera()->initialize();
    // Without own data there is no capacity to check, so the player simply carries on.
    if (auto* own = COwnData::Instance(); !own || own->verifyItemBoxCapacity()) return;
    // The menu that the sale has opened holds them, and gives them back when it closes. Without one nobody could sell
    // or give them back, and the hero would sleep on for good: he plays on.
    CWinMenu::holdFieldForSale(CMap::Instance()->getArea(), player);
}

void CMain::tick() {
    // Runs before the loading test, so that a display whose taker ends during loading still comes
    // back.
    m_displays.settle();
    if (m_isLoading) return;
    // An event scene stops the map's update, while the pop-ups below go on.
    if (m_map && !CEventScene::Instance()) m_map->update();
    m_cPopDisp->update();
}

void CMain::destroyed() {
    // The windows go with the scene, and so does everything that was held of them.
    m_displays.releaseAll();
    // Both are null if the scene ends before `createDisplays` has finished.
    if (m_cPopDisp) m_cPopDisp->release();
    if (m_cNameDisp) m_cNameDisp->release();
    resignInstance();
}

void CMain::setWindowHideState(bool hide, const engine::Tracked& taker, std::string_view name) {
    // Does nothing without an instance, whereas `hideDisplays` would then change the windows
    // directly.
    if (Instance()) hideDisplays({CWinMain::windowId, CWinShortCut::windowId}, hide, taker, name);
}

void CMain::hideDisplays(std::initializer_list<uint32_t> ids, bool hide, const engine::Tracked& taker,
                         std::string_view name) {
    // What was hidden goes back to the windows that were hidden, not to others of the same kind opened since.
    if (!hide && Instance()) return Instance()->m_displays.giveBackWindows(ids, taker);
    // Reached for hiding, and also for showing when there is no instance and so no record of what
    // was hidden.
    const CWindowMgr* windows = CWindowMgr::Instance();
    if (!windows) return;
    // A window that is not open needs no test here, because null is ignored further down on either
    // path.
    for (const uint32_t id : ids) hideDisplay(windows->find(id), hide, taker, name);
}

template <class Display>
void CMain::hideOne(Display* display, bool hide, const engine::Tracked& taker, std::string_view name) {
    // Only an instance can count takers. Without one the display is switched directly, and a
    // single call with false shows it, whoever else wanted it hidden.
    if (Instance()) {
        Instance()->m_displays.setHide(display, hide, taker, name);
    } else if (display) {
        display->setHide(hide);
    }
}

void CMain::hideDisplay(CWindowBase* window, bool hide, const engine::Tracked& taker, std::string_view name) {
    hideOne(window, hide, taker, name);
}

void CMain::hideDisplay(CWinCtrlBase* ctrl, bool hide, const engine::Tracked& taker, std::string_view name) {
    hideOne(ctrl, hide, taker, name);
}

void CMain::giveBackDisplays(const engine::Tracked& taker) {
    // Without an instance no holds are recorded, so there is nothing to give back.
    if (Instance()) Instance()->m_displays.giveBackAll(taker);
}

}  // namespace brisel
