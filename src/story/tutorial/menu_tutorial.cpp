#include "story/tutorial/menu_tutorial.h"

#include "characters/player/player.h"
#include "core/save/own_data.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/equipment/win_change_equip.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/equipment/win_status.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_short_cut.h"
#include "screens/menu/win_inventory.h"
#include "screens/menu/win_menu.h"
#include "story/tutorial/tutorial_mgr.h"
#include "story/tutorial/windows/win_tutorial.h"

namespace brisel {
namespace {

/// The windows whose controls the menu tutorials disable. Of their own controls only one is disabled elsewhere: the
/// status window's close button, while its set cannot be worn, and that window then refuses to close all the same.
constexpr uint32_t WINDOWS_POINTED_INTO[] = {
    CWinShortCut::windowId, CWinMain::windowId,   CWinMenu::windowId,        CWinInventory::windowId,
    CWinEquipSet::windowId, CWinStatus::windowId, CWinChangeEquip::windowId,
};

}  // namespace

bool CMenuTutorial::initialize() {
    if (!CTutorialBase::initialize()) return false;
    opendTutorialWindow();
    blockInput(true);
    freezeField(true);
    return true;
}

void CMenuTutorial::pointAtMenuButton(uint32_t message) {
    setDisable(CWinShortCut::windowId, true, 0);
    CWinCtrlBase* button = setDisable(CWinMain::windowId, true, CWinMain::BUTTON_Menu);
    if (!button) return;
    window()->focusCtrl(button, message, false, e_TutorialFocusType::Up, e_TutorialMessagePos::Center);
    next();
}

void CMenuTutorial::pointAtTab(uint32_t tab) {
    constexpr MulId CHOOSE_THIS_TAB{1, 0, 30};
    CWinCtrlBase* radio = setDisable(CWinMenu::windowId, true, tab);
    if (!radio) return;
    // The menu may have opened on the very tab that the player is to choose.
    findWindow<CWinMenu>()->refresh(e_Menu::Map);
    window()->focusCtrl(radio, CHOOSE_THIS_TAB, false, e_TutorialFocusType::Down, e_TutorialMessagePos::Center);
    next();
}

void CMenuTutorial::pointAtShortcut(CWinCtrlBase* source, uint32_t slot, uint32_t message) {
    CWinCtrlBase* target = setDisable(CWinShortCut::windowId, true, slot);
    if (!source || !target) return;
    window()->focusCtrl(target, source, message, false, e_TutorialFocusType::Up, e_TutorialMessagePos::Bottom);
    next();
}

void CMenuTutorial::remark(uint32_t message) {
    window()->setFocusTarget(nullptr);
    ask(message);
}

void CMenuTutorial::finish(int flagDone) {
    // The bar stays open on the field, where it would keep all but one slot disabled: no step gives it back.
    setDisable(CWinShortCut::windowId, false, 0);
    m_bFinished = true;
    freezeField(false);
    blockInput(false);
    m_own->setFlag(flagDone);
    m_mgr->end();
}

void CMenuTutorial::giveBack() {
    CTutorialBase::giveBack();
    // One cut short gives every window back, the menu's way back among them. A lesson that finished leaves its windows
    // as its steps left them: the tool lesson's inventory keeps the candle alone to touch until it opens again.
    if (!m_bFinished) {
        for (const uint32_t window : WINDOWS_POINTED_INTO) setDisable(window, false, 0);
    }
    freezeField(false);
}

void CMenuTutorial::freezeField(bool frozen) {
    m_areaBlock.set(frozen, CMap::Instance() ? CMap::Instance()->getArea() : nullptr, &CArea::setBlock, *this, name());
}

}  // namespace brisel
