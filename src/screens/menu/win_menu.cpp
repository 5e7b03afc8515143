/*
 * Runs the menu from one table with a row for each tab, holding its radio button, its window and
 * whether the shortcut bar goes with it. Refresh reads the checked radio, closes the other tabs'
 * windows and opens the chosen one unless it is open already. Closing first makes sure that the
 * equipment set is usable and the bag within capacity, then gives back the field, brings the hero
 * up to date and clears away the tabs' windows.
 */
#include "screens/menu/win_menu.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "combat/skill_mgr.h"
#include "core/save/own_data.h"
#include "items/inventory/equip_item_box.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/equipment/win_change_equip.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/equipment/win_status.h"
#include "screens/hud/shortcut_actions.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_short_cut.h"
#include "screens/map/win_map.h"
#include "screens/menu/win_inventory.h"
#include "screens/menu/win_juery_box.h"
#include "screens/quest/win_quest_list.h"
#include "screens/system/win_config.h"
#include "story/quest_mgr.h"
#include "ui/controls/ctrl_button.h"

namespace brisel {
namespace {

struct MenuTab {
    uint32_t radio;
    uint32_t window;
    bool viewShortcut;
    CWindowBase* (*open)();
};

// Gives each window class's create the one signature that the table's open pointer needs.
template <class Window>
CWindowBase* openTabWindow() {
    return Window::create();
}

CWindowBase* openQuestTab() {
    return CQuestMgr::Instance() ? CQuestMgr::Instance()->openQuestlistAtMenu() : nullptr;
}

/// In the order of `e_Menu`.
constexpr std::array<MenuTab, 5> MENU_TABS = {{
    {CWinMenu::RADIO_EquipSet, CWinEquipSet::windowId, true, openTabWindow<CWinEquipSet>},
    {CWinMenu::RADIO_Juerybox, CWinJueryBox::windowId, false, openTabWindow<CWinJueryBox>},
    {CWinMenu::RADIO_Inventory, CWinInventory::windowId, true, openTabWindow<CWinInventory>},
    {CWinMenu::RADIO_Map, CWinMap::windowId, false, openTabWindow<CWinMap>},
    {CWinMenu::RADIO_Quest, CWinQuestList::windowId, false, openQuestTab},
}};

}  // namespace

void CWinMenu::onCreate() {
    // A radio's index here is also its tab's e_Menu value, so a new tab needs the enum, the table
    // and the array of five radios to grow together.
    for (size_t i = 0; i < MENU_TABS.size(); ++i) m_aCtrlRadio[i] = find<CWinCtrlRadio>(MENU_TABS[i].radio);
    COwnData* own = COwnData::Instance();
    if (!own) return;
    refresh(own->savedata().m_eMenu);
    m_aEquipItemUID = own->equipitembox().ArrayEquipItemUID();
}

void CWinMenu::refresh(e_Menu eMenu) {
    const auto index = static_cast<size_t>(eMenu);
    // A saved value beyond the table falls back to the first tab: 7 with five tabs checks radio 0.
    if (CWinCtrlRadio* radio = m_aCtrlRadio[index < MENU_TABS.size() ? index : 0]) radio->setCheck(true);
    refresh();
}

// Were several radios checked, the last would win; with none the answer is empty and refresh does
// nothing.
std::optional<e_Menu> CWinMenu::chosenTab() const {
    std::optional<e_Menu> chosen;
    for (size_t i = 0; i < m_aCtrlRadio.size(); ++i)
        if (m_aCtrlRadio[i] && m_aCtrlRadio[i]->check()) chosen = static_cast<e_Menu>(i);
    return chosen;
}

void CWinMenu::refresh() {
    const std::optional<e_Menu> chosen = chosenTab();
    if (!currentPlayer() || !chosen || !COwnData::Instance()) return;
    const MenuTab& tab = MENU_TABS[static_cast<size_t>(*chosen)];
    // The chosen tab's window, if already open, is kept as it is, so choosing the tab again does
    // not create it a second time.
    if (closeChildWindow(tab.viewShortcut, tab.window)) return;
    m_current = tab.open();
    // Kept in the save data, where onCreate reads it to restore the tab next time.
    COwnData::Instance()->savedata().m_eMenu = *chosen;
}

bool CWinMenu::closeChildWindow(bool viewShortcut, uint32_t idNotCloseWindow) {
    CWindowMgr& windows = *CWindowMgr::Instance();
    // An id of 0 spares no window, which is how onClose clears away the tabs' windows together.
    const auto closeOther = [&](uint32_t id) {
        if (CWindowBase* window = windows.find(id); window && id != idNotCloseWindow) window->close();
    };
    for (const MenuTab& tab : MENU_TABS) closeOther(tab.window);
    closeOther(CWinChangeEquip::windowId);

    if (!viewShortcut) {
        closeOther(CWinShortCut::windowId);
    } else if (!findWindow<CWinShortCut>()) {
        // A bar that is already open keeps its mode; a new one is put in edit mode when a tab's
        // window is to stay.
        if (CWinShortCut* bar = CWinShortCut::create()) bar->setEditmode(idNotCloseWindow != 0);
    }
    return idNotCloseWindow != 0 && windows.find(idNotCloseWindow);
}

void CWinMenu::onClick(CWinCtrlBase& cCtrl) {
    COwnData* own = COwnData::Instance();
    if (!own) return;
    const CWinStatus* status = findWindow<CWinStatus>();
    // An unusable set blocks the tabs and both buttons alike, and the refusal comes before a
    // window is opened or closed.
    if (!own->equipitembox().isEnable() || (status && !status->canClose())) return CWinStatus::refuseUnusableSet();

    if (cCtrl.id() == BUTTON_Config) {
        CWinConfig::create();
    } else if (cCtrl.id() == BUTTON_Back) {
        CWinMain::create();
        close();
    } else {
        refresh();
    }
}

bool CWinMenu::onClose(int) {
    CPlayer* player = currentPlayer();
    COwnData* own = COwnData::Instance();
    if (!player || !own || !CSkillMgr::Instance()) return false;
    if (!own->equipitembox().isEnable()) {
        CWinStatus::refuseUnusableSet();
        return false;
    }
    CArea* area = CMap::Instance() ? CMap::Instance()->getArea() : nullptr;
    if (!area) return true;

    // An overfull inventory keeps the menu open, and the field held by it, until enough has been sold; whoever else
    // holds the field meanwhile keeps it held after the menu.
    if (!own->verifyItemBoxCapacity()) return false;
    m_areaBlock.giveBack(*this);
    m_heroSleep.giveBack(*this);
    const CEquipItemBox& worn = own->equipitembox();
    const bool isChanged = worn.ArrayEquipItemUID() != m_aEquipItemUID;
    // The hero takes what the menu leaves him at once, not only when the change's skill lands: a blow may cut that
    // short, and a change to another set with the same items starts none. Until then he would wear a sheet that the
    // menu has rewritten, or another set's, and guard with a shield that he no longer has.
    if (isChanged || player->playerstatus() != &worn.status()) {
        player->updateEquip();
    } else {
        player->calcStatus();
    }
    if (isChanged) putOnChangedEquipment(*player);
    // closeChildWindow leaves an open bar's mode alone, so edit mode has to be ended here; the
    // call that follows opens a plain bar if there is none.
    if (CWinShortCut* bar = findWindow<CWinShortCut>()) bar->setEditmode(false);
    closeChildWindow(true, 0);
    return true;
}

void CWinMenu::holdField(CArea* area, CChar* hero, std::string_view name) {
    // Both holds are taken with this menu as owner, and onClose gives them back under the same
    // owner.
    m_areaBlock.take(area, &CArea::setBlock, *this, name);
    m_heroSleep.take(hero, &CChar::holdSleep, *this, name);
}

bool CWinMenu::holdFieldForSale(CArea* area, CChar* hero) {
    CWinMenu* menu = findWindow<CWinMenu>();
    if (menu) menu->holdField(area, hero, "the sale");
    return menu != nullptr;
}

// Relies on onClose having found COwnData and refitted the hero, so a missing skill costs the
// change's action but not the new equipment.
void CWinMenu::putOnChangedEquipment(CPlayer& player) const {
    const int set = COwnData::Instance()->equipset();
    const t_SkillSrcData* skill = findChangeEquipSkill(set);
    if (!skill) return log::error("can't find change equip skill:{}", set);
    // The battle action and the stun are ended first, so that the skill starts on a hero who is
    // free of both.
    player.battle().cancel(true, false);
    player.setStun(0.0f);
    startChangeEquipSkill(player, *skill);
}

}  // namespace brisel
