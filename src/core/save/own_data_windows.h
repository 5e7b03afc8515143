#pragma once

#include "items/item_kinds.h"

// What the player's own data asks of the windows. The first two do nothing while their window is not open.

namespace brisel {

void refreshStatusWindow();
void refreshShortCutWindow();
/// Replaces the heads-up display by the menu with the selling window on top, and says why.
void openWindowsForSelling(e_EquipPart ePart);

}  // namespace brisel
