#pragma once

#include "items/treasure_kinds.h"
#include "screens/equipment/win_change_equip.h"
#include "support/driver.h"

/// Using the pause menu by touch.
namespace brisel::test {

// From the field and back to it.

/// Puts the item on the current set, which must be one of the four that the menu shows.
void equip(Driver& game, const std::shared_ptr<CItemDataOne>& item);
void putToolOnBar(Driver& game, e_Treasure tool, int slot);

// The steps on the way.

/// Lets a closed window fade away, since it takes touches until then.
void awaitFades(Driver& game);
void openMenuAt(Driver& game, uint32_t tab);
void leaveMenu(Driver& game);
CWinCtrlBase& figureOfSet(Driver& game, int set);
void openStatusOfSet(Driver& game, int set);
/// Scrolls to the item's row, or to the one that takes the part off for null, and taps one of its controls.
void tapItem(Driver& game, const CWinEquipListCore& window, const std::shared_ptr<CItemDataOne>& item,
             uint32_t id = CWinChangeEquip::ICON_Dst);
/// From the status window; agrees to take the item from another set.
void wearOnPart(Driver& game, uint32_t partIcon, const std::shared_ptr<CItemDataOne>& item);
void dropOnSlot(Driver& game, const CWinCtrlBase& dragged, int slot);

}  // namespace brisel::test
