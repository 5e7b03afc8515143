/*
 * Lists the items that could replace what one set wears on one part, and passes the choice on to
 * the parent window. The inventory is filtered into rows, which the base class sorts and shows
 * through the virtual refresh(). A tapped row goes to wear(), by way of a message box if another
 * set has the item, and wear() hands its uid to CWinStatus and closes.
 */
#include "screens/equipment/win_change_equip.h"

#include "core/save/own_data.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_data_one.h"
#include "screens/equipment/win_garbage_equip.h"
#include "screens/equipment/win_status.h"
#include "ui/message_box.h"

namespace brisel {
namespace {

constexpr MulId NOTHING_WORN_MESSAGE{100, 2, 10};
constexpr MulId IN_ANOTHER_SET_MESSAGE{100, 2, 40};

}  // namespace

CWinChangeEquip* CWinChangeEquip::create(int idxEB, e_EquipPart eEP, CWindowBase* parent) {
    CWinChangeEquip* window = CWinChangeEquipBase::create(parent);
    if (window && window->initialize(idxEB)) window->refresh(eEP);
    return window;
}

bool CWinChangeEquip::initialize(int idxEIB) {
    m_cEIB = COwnData::Instance() ? COwnData::Instance()->getEquipItemBox(idxEIB) : nullptr;
    if (!m_cEIB) log::error("can'nt find equip item box:{}", idxEIB);
    return m_cEIB != nullptr;
}

e_ItemSortKey& CWinChangeEquip::savedSortKey(t_SaveData& save) const {
    return save.m_iskEquipItem;
}

void CWinChangeEquip::refresh(e_EquipPart eEP) {
    if (!m_cEIB) return;
    // Set ahead of showRows(), which ends in the virtual refresh() and so draws the worn item.
    m_idoSrc = m_cEIB->get(eEP);

    CItemBox::Items offered;
    // A weapon can be replaced but not taken off.
    if (m_idoSrc && eEP != e_EquipPart::Weapon) offered.push_back(nullptr);
    // Items that other sets wear stay in the list; onRowTapped() asks about them.
    for (const auto& item : COwnData::Instance()->itembox().dcItemData())
        if (item->equipPart() == eEP && item != m_idoSrc) offered.push_back(item);
    showRows(eEP, std::move(offered));
}

void CWinChangeEquip::refresh() {
    showWornItem();
    CWinEquipListCore::refresh();
}

void CWinChangeEquip::showWornItem() {
    setItemDataOne(m_idoSrc.get(), *getContents(), TEXT_Src, NOTHING_WORN_MESSAGE, equipPart());
}

void CWinChangeEquip::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() == BUTTON_Garbage) {
        CWinGarbageEquip::create(equipPart(), this);
    } else if (cCtrl.id() == TEXTURE_SrcLock && m_idoSrc) {
        // The worn item is not among the rows, so redrawing it alone is enough.
        m_idoSrc->setLock(!m_idoSrc->isLock());
        showWornItem();
    } else {
        CWinEquipListCore::onClick(cCtrl);
    }
}

void CWinChangeEquip::onRowTapped(int row) {
    if (!rows()[row] || !rows()[row]->isEquip()) return wear(row);
    CMessageBox::create(IN_ANOTHER_SET_MESSAGE, CMessageBox::e_Type::OkCancel, row,
                        CMessageBox::bind(this, &CWinChangeEquip::swap));
}

bool CWinChangeEquip::swap(e_MessageBoxKind eKind, int idx) {
    // The row number went through the message box, so it is checked against the rows as they are
    // now.
    if (eKind == e_MessageBoxKind::Ok && idx >= 0 && idx < std::ssize(rows())) wear(idx);
    return true;
}

void CWinChangeEquip::wear(int row) {
    // A uid of 0 tells changeEquip() to clear the part.
    if (auto* status = dynamic_cast<CWinStatus*>(parent()))
        status->changeEquip(rows()[row] ? rows()[row]->uid() : 0, equipPart());
    close();
}

}  // namespace brisel
