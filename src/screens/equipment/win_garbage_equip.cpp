/*
 * Lets the player mark items for sale and sells them after a confirmation. The selection is a list
 * of uids apart from the rows, so it outlasts a change of tab, and prices are looked up in the
 * item box by uid. onUpdate() brings the frames, the sale button and the total into line with the
 * selection, so a tap need only change m_lstSelected. initialize() builds the rows again after a
 * sale or a locking.
 */
#include "screens/equipment/win_garbage_equip.h"

#include "core/save/own_data.h"
#include "items/inventory/item_data_one.h"
#include "screens/equipment/win_change_equip.h"
#include "screens/equipment/win_status.h"
#include "screens/pulse.h"
#include "ui/message_box.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

constexpr MulId CONFIRM_SALE_MESSAGE{100, 2, 30};
constexpr int SALE_DIVISOR = 4;

/// The grey level of a selected row swings about a middle value.
constexpr float FLASH_DEGREES_PER_SECOND = 270.0f;
// The level runs from 80 to 240 for pulses between -1 and 1.
constexpr float FLASH_MIDDLE = 160.0f;
constexpr float FLASH_SWING = 80.0f;

}  // namespace

CWinGarbageEquip* CWinGarbageEquip::create(e_EquipPart eEP, CWindowBase* parent) {
    CWinGarbageEquip* window = CWinGarbageEquipBase::create(parent);
    if (window) window->initialize(eEP);
    return window;
}

void CWinGarbageEquip::initialize(e_EquipPart eEP) {
    if (!COwnData::Instance()) return;
    eEP = std::min(eEP, e_EquipPart::Num);  // it may come from a save file

    CItemBox::Items offered;
    for (const auto& item : COwnData::Instance()->itembox().dcItemData())
        if ((eEP == e_EquipPart::Num || item->equipPart() == eEP) && !item->isEquip() && !item->isLock())
            offered.push_back(item);
    showRows(eEP, std::move(offered));
}

e_ItemSortKey& CWinGarbageEquip::savedSortKey(t_SaveData& save) const {
    return save.m_iskGarbage;
}

void CWinGarbageEquip::refresh() {
    CWinEquipListCore::refresh();
    // No row is null here, as initialize() offers no take-off row.
    for (int row = 0; row < std::ssize(rows()); ++row)
        if (const CWinContents* contents = rowContents(row))
            contents->setCtrlCaption(TEXT_Sell, std::to_string(calcSellPrice(*rows()[row])));
}

int CWinGarbageEquip::calcSellPrice(const CItemDataOne& ido) {
    // The division drops the fraction, and the price is at least 1: 11 gives 2 and 3 gives 1.
    return std::max(ido.sell() / SALE_DIVISOR, 1);
}

int CWinGarbageEquip::calcSellPrices() const {
    // Summed in 64 bits and capped at the end, so that a large total does not overflow an int.
    int64_t total = 0;
    for (const uint64_t uid : m_lstSelected) {
        if (const auto item = COwnData::Instance()->itembox().find(uid)) {
            total += calcSellPrice(*item);
        } else {
            log::error("can't find selected item data:{}", uid);
        }
    }
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

void CWinGarbageEquip::onUpdate() {
    const auto level =
        saturate<uint8_t>(FLASH_MIDDLE + FLASH_SWING * advancePulse(m_angFlush, FLASH_DEGREES_PER_SECOND));
    const WinColor flash(level, level, level, 255);
    for (int row = 0; row < std::ssize(rows()); ++row) {
        const CWinContents* contents = rowContents(row);
        if (CWinCtrlBase* frame = contents ? contents->find(FRAME_Dst) : nullptr)
            frame->setColor(std::ranges::count(m_lstSelected, rows()[row]->uid()) != 0 ? flash : WinColor::white);
    }

    setCtrlDisable(BUTTON_Done, m_lstSelected.empty());
    const int amount = calcSellPrices();
    // The caption is set only when the amount changes; m_oldAmount starts at -1, so the first 0 is
    // written too.
    if (std::exchange(m_oldAmount, amount) != amount) setCtrlCaption(TEXT_Amount, std::to_string(amount));
}

void CWinGarbageEquip::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() != BUTTON_Done) return CWinEquipListCore::onClick(cCtrl);
    CMessageBox::create(CMessage::window->text(CONFIRM_SALE_MESSAGE, m_lstSelected.size(), calcSellPrices()),
                        CMessageBox::e_Type::YesNo, 0, CMessageBox::bind(this, &CWinGarbageEquip::throwout));
}

void CWinGarbageEquip::onRowTapped(int row) {
    const uint64_t uid = rows()[row]->uid();
    // erase() returns 0 for an item that was not selected, so a tap switches the selection.
    if (std::erase(m_lstSelected, uid) == 0) m_lstSelected.push_back(uid);
}

void CWinGarbageEquip::onRowLocked(const CItemDataOne& item) {
    // Locked items are not offered for sale, so the item leaves the selection before initialize()
    // drops its row.
    std::erase(m_lstSelected, item.uid());
    initialize(equipPart());
}

bool CWinGarbageEquip::throwout(e_MessageBoxKind eKind, int) {
    COwnData* own = COwnData::Instance();
    if (eKind != e_MessageBoxKind::Yes || !own) return true;

    // The prices are read from the items, so the money is added before they are removed.
    own->addMoney(calcSellPrices());
    for (const uint64_t uid : std::exchange(m_lstSelected, {})) own->itembox().remove(uid);
    initialize(equipPart());

    if (auto* status = findWindow<CWinStatus>()) status->refresh();
    // The part is passed to build the list anew; the plain refresh() would show the sold items
    // again.
    if (auto* change = findWindow<CWinChangeEquip>()) change->refresh(change->equipPart());
    return true;
}

bool CWinGarbageEquip::onClose(int) {
    if (COwnData* own = COwnData::Instance()) own->savedata().m_epGarbage = equipPart();
    return true;
}

}  // namespace brisel
