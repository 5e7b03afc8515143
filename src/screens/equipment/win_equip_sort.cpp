/*
 * Offers buttons for the sort keys and passes the chosen one to the list that opened the window.
 * Key and button are converted by their distance from BUTTON_AcquisitionTime, so the buttons'
 * identifiers must follow the order of the keys.
 */
#include "screens/equipment/win_equip_sort.h"

#include "screens/equipment/item_sort.h"
#include "screens/equipment/win_equip_list_core.h"

namespace brisel {

CWinEquipSort* CWinEquipSort::create(e_ItemSortKey eISK, CWinEquipListCore* parent) {
    constexpr WinColor CHOSEN{255, 255, 255, 255};

    CWinEquipSort* window = CWinEquipSortBase::create(parent);
    if (!window) return nullptr;
    window->m_parent = parent;
    if (CWinCtrlBase* button = window->find(idOfKey(eISK))) button->setColor(CHOSEN);
    return window;
}

uint32_t CWinEquipSort::idOfKey(e_ItemSortKey eISK) {
    return BUTTON_AcquisitionTime + static_cast<uint32_t>(withoutDirection(eISK));
}

void CWinEquipSort::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() < BUTTON_AcquisitionTime || cCtrl.id() > BUTTON_Dark) return;
    const auto key = static_cast<e_ItemSortKey>(cCtrl.id() - BUTTON_AcquisitionTime);
    // The list's present direction is kept; only the key changes.
    if (m_parent) m_parent->setItemsortkey(withDirection(key, isDescending(m_parent->itemsortkey())));
    close();
}

}  // namespace brisel
