/*
 * Looks up the windows that the player's data affects, refreshes the status and shortcut windows,
 * and sets up the screen for selling surplus items.
 */
#include "core/save/own_data_windows.h"

#include "screens/equipment/win_garbage_equip.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_party.h"
#include "screens/hud/win_short_cut.h"
#include "screens/menu/win_menu.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel {

void refreshStatusWindow() {
    if (CWinParty* window = findWindow<CWinParty>()) window->refresh();
}

void refreshShortCutWindow() {
    if (CWinShortCut* window = findWindow<CWinShortCut>()) window->refresh();
}

void openWindowsForSelling(e_EquipPart ePart) {
    constexpr MulId MESSAGE_TOO_MANY_ITEMS{100, 1, 1000};
    if (CWinMain* display = findWindow<CWinMain>()) display->close();
    CWinMenu* menu = findWindow<CWinMenu>();
    // An open menu is reused; otherwise a new one is created to carry the selling window.
    CWinGarbageEquip::create(ePart, menu ? menu : CWinMenuBase::create(nullptr));
    CMessageBox::create(MESSAGE_TOO_MANY_ITEMS, CMessageBox::e_Type::Ok);
}

}  // namespace brisel
