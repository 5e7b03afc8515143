/*
 * Keeps the rows of an equipment list and turns clicks on its tabs, buttons and rows into calls on
 * the derived window. A derived window builds its rows and gives them to showRows(), which goes on
 * through setItemsortkey() to the virtual refresh(). The sort key is not a member: savedSortKey()
 * returns a reference into the save data, which is read and written in place. A new sort reorders
 * the present rows, while a click on a tab has listPart() build them anew.
 */
#include "screens/equipment/win_equip_list_core.h"

#include "core/save/own_data.h"
#include "items/inventory/item_data_one.h"
#include "layouts/win_garbage_equip_base.h"
#include "screens/equipment/item_sort.h"
#include "screens/equipment/win_equip_sort.h"
#include "ui/controls/scrolling/ctrl_listbox.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

/// Both lists are laid out from the same fragments, so either one's identifiers serve.
using EquipListIds = CWinGarbageEquipBase;

/// In the order of `e_EquipPart`.
constexpr std::array<uint32_t, EQUIP_PART_NUM + 1> EQUIP_PART_TABS = {
    EquipListIds::RADIO_Weapon, EquipListIds::RADIO_Shield, EquipListIds::RADIO_Armor, EquipListIds::RADIO_Helm,
    EquipListIds::RADIO_All};

constexpr MulId TAKE_OFF_MESSAGE{100, 2, 3};

}  // namespace

void CWinEquipListCore::onCreate() {
    m_lbItem = find<CWinCtrlListbox>(EquipListIds::LISTBOX_Items);
}

void CWinEquipListCore::showRows(e_EquipPart eEP, std::vector<std::shared_ptr<CItemDataOne>> rows) {
    m_eEP = eEP;
    m_aIDO = std::move(rows);
    // at() throws for a part beyond Num, whose entry is the last one, RADIO_All.
    if (CWinCtrlBase* tab = find(EQUIP_PART_TABS.at(static_cast<size_t>(eEP)))) tab->setCheckState(true);
    // Storing the key it has just read looks idle, but this call sorts the new rows and draws
    // them.
    setItemsortkey(itemsortkey());
}

e_ItemSortKey CWinEquipListCore::itemsortkey() const {
    COwnData* own = COwnData::Instance();
    return own ? savedSortKey(own->savedata()) : e_ItemSortKey::Physics;
}

void CWinEquipListCore::setItemsortkey(e_ItemSortKey key) {
    COwnData* own = COwnData::Instance();
    if (!own) return;
    // The key may come from the save, so it passes validSortKey() before it is stored and used.
    key = validSortKey(key);
    savedSortKey(own->savedata()) = key;
    sortItems(m_aIDO, sortChain(key));
    refresh();
}

CWinContents* CWinEquipListCore::rowContents(int row) const {
    return m_lbItem ? m_lbItem->getContentsFromIndex(row) : nullptr;
}

void CWinEquipListCore::refresh() {
    const int count = static_cast<int>(m_aIDO.size());
    // The rows must exist before rowContents() can return their contents.
    if (m_lbItem) m_lbItem->resize(count);
    for (int row = 0; row < count; ++row)
        if (CWinContents* contents = rowContents(row))
            setItemDataOne(m_aIDO[row].get(), *contents, ROW_BASE, TAKE_OFF_MESSAGE, m_eEP);

    if (const COwnData* own = COwnData::Instance())
        setCtrlCaption(EquipListIds::RICHTEXT_Capacity,
                       CMessage::capacitynum(own->itembox().count(), own->itembox().capacity()));
    setSortButtons(itemsortkey(), EquipListIds::BUTTON_SortKind, EquipListIds::BUTTON_SortAscDesc);
}

void CWinEquipListCore::setSortButtons(e_ItemSortKey isk, uint32_t mSortKind, uint32_t mSortAscDesc) {
    setCtrlCaption(mSortKind, getCaption(CWinEquipSort::idOfKey(isk)));
    if (CWinCtrlBase* direction = find(mSortAscDesc)) direction->setPartId(FiveCC(isDescending(isk) ? "SDEC?" : "SASC?"));
}

void CWinEquipListCore::onClick(CWinCtrlBase& cCtrl) {
    // The place in the table is the part: RADIO_Armor is at index 2 and so gives part 2.
    if (const auto tab = std::ranges::find(EQUIP_PART_TABS, cCtrl.id()); tab != EQUIP_PART_TABS.end())
        return listPart(static_cast<e_EquipPart>(tab - EQUIP_PART_TABS.begin()));

    switch (cCtrl.id()) {
        case EquipListIds::BUTTON_SortKind: CWinEquipSort::create(itemsortkey(), this); break;
        case EquipListIds::BUTTON_SortAscDesc:
            setItemsortkey(withDirection(itemsortkey(), !isDescending(itemsortkey())));
            break;
        case EquipListIds::BUTTON_Close: close(); break;
        case EquipListIds::ICON_Dst:
        case EquipListIds::LISTBOX_DstME:
        case EquipListIds::FRAME_Dst:
        case EquipListIds::TEXTURE_DstLock: tapRow(cCtrl); break;
    }
}

void CWinEquipListCore::tapRow(const CWinCtrlBase& cCtrl) {
    const int row = m_lbItem ? m_lbItem->getContentsIndex(&cCtrl) : -1;
    // Thanks to this check, onRowTapped() can index rows() without one of its own.
    if (row < 0 || row >= std::ssize(m_aIDO)) return;
    if (cCtrl.id() != EquipListIds::TEXTURE_DstLock) return onRowTapped(row);

    // The copied pointer keeps the item alive while onRowLocked() replaces the rows that it came
    // from.
    if (const std::shared_ptr<CItemDataOne> item = m_aIDO[row]) {
        item->setLock(!item->isLock());
        onRowLocked(*item);
    }
}

}  // namespace brisel
