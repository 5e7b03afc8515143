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
    if (!hasManager<CMap>("CMap") || !hasManager<CTextureResourceMgr>("CTextureResourceMgr") ||
        !hasManager<CSpriteDataMgr>("CSpriteDataMgr") || !hasManager<CModelEffectMgr>("CModelEffectMgr")) {
        co_return;
    }
    m_map = CMap::Instance();
    CModelEffectMgr::Instance()->startLoading();
    co_await until([] { return !CModelEffectMgr::Instance()->isLoading(); });
    co_await createDisplays();
    if (!m_cPopDisp) co_return;
    m_isLoading = false;

    const CMainSystem* system = CMainSystem::Instance();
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
        co_await until([&] { return !texture || texture->state() != CResourceBase::e_State::LOADING; });
        if (!texture || !texture->isLoaded()) {
            // A scene change refuses references too, and is about to end this scene anyway.
            if (CMainSystemBase::isAnySceneChanging()) co_return;
            log::error("can't play without the texture {}", id);
            co_return engine::quit(EXIT_FAILURE);
        }
        textures.push_back(texture);
    }
    m_cPopDisp = std::make_unique<CPopDisp>(textures[0], textures[1], textures[2]);
    m_cNameDisp = std::make_unique<CNameDisp>();
}

void CMain::handOverToPlayer() {
    CPlayer* player = CCharMgr::Instance() ? CCharMgr::Instance()->player() : nullptr;
    if (!player) return;
    if (player->camera()) player->camera()->initialize();
    if (auto* own = COwnData::Instance(); !own || own->verifyItemBoxCapacity()) return;
    // The menu that the sale has opened holds them, and gives them back when it closes.
    const CWinMenu* menu = findWindow<CWinMenu>();
    const engine::Tracked& seller = menu ? static_cast<const engine::Tracked&>(*menu) : *player;
    player->holdSleep(true, seller, "the sale");
    if (CArea* area = CMap::Instance()->getArea()) area->setBlock(true, seller, "the sale");
}

void CMain::tick() {
    if (m_isLoading) return;
    if (m_map && !CEventScene::Instance()) m_map->update();
    m_cPopDisp->update();
}

void CMain::destroyed() {
    if (m_cPopDisp) m_cPopDisp->release();
    if (m_cNameDisp) m_cNameDisp->release();
    resignInstance();
}

void CMain::setWindowHideState(bool hide, const void* holder) {
    constexpr std::array<uint32_t, 2> ids = {CWinMain::windowId, CWinShortCut::windowId};
    const CWindowMgr* windows = CWindowMgr::Instance();
    if (!windows) return;
    if (!Instance()) {
        for (const uint32_t id : ids) {
            if (CWindowBase* window = windows->find(id)) window->setHide(hide);
        }
        return;
    }
    // Each holder gives back only what it hid, and a window shows again only when the last of them has: a lesson that
    // keeps the menu out of reach goes on doing so after a talk or a chest, and a chest that ends does not uncover a
    // display that another pause still hides.
    std::vector<t_HiddenWindow>& hidden = Instance()->m_aHiddenWindow;
    if (!hide) {
        for (t_HiddenWindow& entry : hidden) {
            std::erase(entry.holders, holder);
            if (entry.holders.empty() && entry.window) entry.window->setHide(false);
        }
        std::erase_if(hidden, [](const t_HiddenWindow& entry) { return entry.holders.empty() || !entry.window; });
        return;
    }
    for (const uint32_t id : ids) {
        CWindowBase* window = windows->find(id);
        if (!window) continue;
        const auto entry =
            std::ranges::find(hidden, window, [](const t_HiddenWindow& held) { return held.window.get(); });
        if (entry != hidden.end()) {
            if (std::ranges::find(entry->holders, holder) == entry->holders.end()) entry->holders.push_back(holder);
        } else if (!window->hide()) {
            window->setHide(true);
            hidden.push_back({window, {holder}});
        }
    }
}

}  // namespace brisel
