/*
 * Works the menu windows by touch, in small steps that equip and putToolOnBar chain into whole
 * trips from the field and back. Each step expects the window that the one before it left open, so
 * their order matters. Pauses for fades stand between steps, because a closing window still takes
 * touches.
 */
#include "support/players/menu_user.h"

#include "core/save/own_data.h"
#include "items/inventory/item_data_one.h"
#include "items/treasure_info.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/equipment/win_status.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_short_cut.h"
#include "screens/menu/win_inventory.h"
#include "screens/menu/win_menu.h"
#include "ui/controls/scrolling/ctrl_listbox.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

// The same control id occurs in every row, so the row is picked first and the id is sought only
// inside it.
CWinCtrlBase& ctrlOfRow(const CWindowBase& window, uint32_t list, int row, uint32_t id) {
    return *window.find(list)->getContentsFromIndex(row)->find(id);
}

}  // namespace

void awaitFades(Driver& game) {
    game.step(Driver::SECOND / 2);
}

void openMenuAt(Driver& game, uint32_t tab) {
    game.tap<CWinMain>(CWinMain::BUTTON_Menu);
    game.tap<CWinMenu>(tab);
    awaitFades(game);
}

void leaveMenu(Driver& game) {
    awaitFades(game);
    game.tap<CWinMenu>(CWinMenu::BUTTON_Back);
    game.window<CWinMain>();
    awaitFades(game);
}

CWinCtrlBase& figureOfSet(Driver& game, int set) {
    // Each row holds two sets: set 3 is in row 1 (3 / 2) and is the second icon there (3 % 2 = 1).
    return ctrlOfRow(game.window<CWinEquipSet>(), CWinEquipSet::LISTBOX_EquipSet, set / 2,
                     set % 2 == 0 ? CWinEquipSet::RENDERICON_EquipSet0 : CWinEquipSet::RENDERICON_EquipSet1);
}

void tapItem(Driver& game, const CWinEquipListCore& window, const std::shared_ptr<CItemDataOne>& item, uint32_t id) {
    const auto found = std::ranges::find(window.rows(), item);
    if (found == window.rows().end()) game.giveUp("the item is not listed");
    // The place among the window's rows serves as the row index of the list box, so both must have
    // the same order.
    const auto row = static_cast<int>(found - window.rows().begin());
    auto& list = *window.find<CWinCtrlListbox>(CWinChangeEquip::LISTBOX_Items);
    list.setOffset(list.getContentsOffset(row, e_Anchor::Center));
    // The tap aims at where the control is on the screen, so the scrolled list gets a frame first.
    game.step();
    game.tap(ctrlOfRow(window, list.id(), row, id));
}

void openStatusOfSet(Driver& game, int set) {
    // Tapping a set that is not worn only puts it on; a tap on the worn set opens its status.
    if (COwnData::Instance()->equipset() != set) game.tap(figureOfSet(game, set));
    game.tap(figureOfSet(game, set));
    game.window<CWinStatus>();
}

void wearOnPart(Driver& game, uint32_t partIcon, const std::shared_ptr<CItemDataOne>& item) {
    game.tap<CWinStatus>(partIcon);
    tapItem(game, game.window<CWinChangeEquip>(), item);
    if (findWindow<CMessageBox>()) game.tap<CMessageBox>(CMessageBox::BUTTON_OK);
    awaitFades(game);
}

void dropOnSlot(Driver& game, const CWinCtrlBase& dragged, int slot) {
    constexpr uint32_t SLOT_STEP = CWinShortCut::RENDERICON_ShortCut1 - CWinShortCut::RENDERICON_ShortCut0;
    // Assumes evenly spaced ids: with a step of 3, slot 2 is 6 past the first slot's id.
    const uint32_t id = CWinShortCut::RENDERICON_ShortCut0 + slot * SLOT_STEP;
    game.drag(Driver::centerOf(dragged), Driver::centerOf(*game.window<CWinShortCut>().find(id)));
    awaitFades(game);
}

void equip(Driver& game, const std::shared_ptr<CItemDataOne>& item) {
    constexpr std::array ICON_OF_PART = {CWinStatus::ICON_Weapon, CWinStatus::ICON_Shield, CWinStatus::ICON_Armor, CWinStatus::ICON_Helm};
    openMenuAt(game, CWinMenu::RADIO_EquipSet);
    openStatusOfSet(game, COwnData::Instance()->equipset());
    // The array follows the numeric order of the equip parts, and at() throws for a part beyond
    // the four.
    wearOnPart(game, ICON_OF_PART.at(static_cast<size_t>(item->equipPart())), item);
    game.tap<CWinStatus>(CWinStatus::BUTTON_Close);
    leaveMenu(game);
}

void putToolOnBar(Driver& game, e_Treasure tool, int slot) {
    openMenuAt(game, CWinMenu::RADIO_Inventory);
    dropOnSlot(game, *game.window<CWinInventory>().find(CTreasureInfo::getTreasureIconCtrlId(tool)), slot);
    leaveMenu(game);
}

}  // namespace brisel::test
