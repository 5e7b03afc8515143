/*
 * Shows one equipment set with its figure, items, values and skills, and carries out changes to
 * it. A click on a part opens CWinChangeEquip, which answers by calling changeEquip(). Putting on
 * and taking off both end in commitChange(), which updates the set, notes the change and refreshes
 * the window. The set is reached through m_cAvatar, and without one clicks and refresh() do
 * nothing. Closing is refused while the set is not enabled; after a change it refreshes the parent
 * list of sets and the short cut window.
 */
#include "screens/equipment/win_status.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_data_one.h"
#include "screens/equipment/win_change_equip.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/equipment/win_garbage_equip.h"
#include "screens/hud/win_short_cut.h"
#include "ui/controls/ctrl_render.h"
#include "ui/controls/ctrl_texture.h"
#include "ui/controls/scrolling/ctrl_listbox.h"
#include "ui/message_box.h"

namespace brisel {
namespace {

constexpr MulId UNUSABLE_SET_MESSAGE{100, 0, 40};

struct PartIcon {
    e_EquipPart part;
    uint32_t id;
};

// Read both ways: showItems() goes from part to icon, onClick() from icon to part.
constexpr PartIcon PART_ICONS[] = {
    {e_EquipPart::Weapon, CWinStatus::ICON_Weapon},
    {e_EquipPart::Shield, CWinStatus::ICON_Shield},
    {e_EquipPart::Armor, CWinStatus::ICON_Armor},
    {e_EquipPart::Head, CWinStatus::ICON_Helm},
};

/// Puts `uid` on a part of the set; what was there goes to the same part of `giver`, if there is one.
void replacePart(CEquipItemBox& set, e_EquipPart part, uint64_t uid, CEquipItemBox* giver) {
    const auto index = static_cast<size_t>(part);
    // The old uid has to be passed on before it is overwritten: with 7 here and 9 in the giver,
    // the giver ends up with 7 and this set with 9.
    if (giver) giver->ArrayEquipItemUID()[index] = set.ArrayEquipItemUID()[index];
    set.ArrayEquipItemUID()[index] = uid;
}

}  // namespace

CWinStatus* CWinStatus::create(int idxSet, CWindowBase* parent) {
    CWinStatus* window = idxSet < EQUIP_SET_NUM ? CWinStatusBase::create(parent) : nullptr;
    if (window) window->initialize(idxSet);
    return window;
}

void CWinStatus::refuseUnusableSet() {
    CMessageBox::create(UNUSABLE_SET_MESSAGE, CMessageBox::e_Type::Ok);
}

void CWinStatus::initialize(int idxSet) {
    m_idxSet = idxSet;
    m_cAvatar.initialize(find<CWinCtrlRender>(RENDER_Player), idxSet, e_LayerId::Status);
    if (parent()) {
        setPriorityStyle(e_WinStyle::POPUP);
    } else {
        setCtrlHide(BUTTON_Close, true);
    }
    refresh();
}

void CWinStatus::changeTab(int idxSet) {
    if (idxSet == m_idxSet) return;
    initialize(idxSet);
    if (COwnData* own = COwnData::Instance()) own->setEquipset(idxSet);
}

bool CWinStatus::canClose() const {
    return !m_cAvatar.equipitembox() || m_cAvatar.equipitembox()->isEnable();
}

void CWinStatus::refresh() {
    CEquipItemBox* set = m_cAvatar.equipitembox();
    if (!set) return;
    m_cAvatar.refresh();
    showItems(*set);
    setCtrlDisable(BUTTON_Close, !canClose());

    set->update();
    const CPlayer* player = currentPlayer();
    // The values are worked out in the set's own status, which setWinCtrl() then reads, so this
    // order matters.
    CChar::calcStatus(set->status(), player ? &player->magic() : nullptr);
    set->status().setWinCtrl(*getContents(), TEXT_Hp, LISTBOX_Atk, LISTBOX_Def, TEXT_Cri, TEXT_Blk, false);
    showSkills(*set);
}

void CWinStatus::showItems(const CEquipItemBox& set) const {
    for (const auto& [part, id] : PART_ICONS) {
        auto* icon = find<CWinCtrlIcon>(id);
        if (!icon) continue;
        if (const auto item = set.get(part)) {
            item->setItemIcon(*icon);
        } else {
            CItemDataOne::clearItemIcon(*icon, part);
        }
    }
    setCtrlHide(ICON_Shield, !set.canHoldShield());
}

void CWinStatus::showSkills(const CEquipItemBox& set) const {
    auto* list = find<CWinCtrlListbox>(LISTBOX_ME);
    if (!list) return;
    const EquipItems items = set.enumrate(true).value_or(EquipItems());

    int count = 0;
    for (const auto& item : items) count += item ? item->passiveSkillNum() : 0;
    // The list gets its full size before it is filled. Items with 2, 0 and 3 skills make 5 rows
    // and begin at rows 0, 2 and 2.
    list->resize(count);
    int row = 0;
    for (const auto& item : items) row += item ? item->setPassiveSkillsToListbox(*list, TEXT_MEName, row) : 0;
}

// Returns 0 on success, -1 without own data or a set, and -2 if no item has the uid. A uid of 0
// takes the part off.
int CWinStatus::changeEquip(uint64_t uid, e_EquipPart ep) {
    if (uid == 0) {
        removeEquip(ep);
        return 0;
    }
    COwnData* own = COwnData::Instance();
    CEquipItemBox* set = m_cAvatar.equipitembox();
    if (!own || !set) {
        log::error("COWnData == null");
        return -1;
    }
    const auto item = own->itembox().find(uid);
    if (!item) {
        log::error("can't find item!!:{}", uid);
        return -2;
    }

    CEquipItemBox* giver = item->isEquip() ? own->getEquipItemBox(item->equipIndex()) : nullptr;
    replacePart(*set, ep, uid, giver);
    // The shield goes the same way as the weapon. With sword 5 and shield 7 here and the
    // two-handed 9 in the giver, the giver gets 5 and 7, this set 9 and 0.
    if (item->isTowHandedWeapon()) replacePart(*set, e_EquipPart::Shield, 0, giver);
    if (giver) giver->update();
    commitChange();
    return 0;
}

void CWinStatus::removeEquip(e_EquipPart ep) {
    if (!m_cAvatar.equipitembox()) return;
    // With no giver the old uid goes to no other set; the item itself stays in the item box.
    replacePart(*m_cAvatar.equipitembox(), ep, 0, nullptr);
    commitChange();
}

void CWinStatus::commitChange() {
    m_cAvatar.equipitembox()->update();
    m_bChangeEquip = true;
    refresh();
}

void CWinStatus::onClick(CWinCtrlBase& cCtrl) {
    if (!m_cAvatar.equipitembox()) return;
    if (cCtrl.id() == BUTTON_Close) {
        close();
    } else if (cCtrl.id() == BUTTON_Garbage) {
        CWinGarbageEquip::create(e_EquipPart::Num, this);
    } else if (const auto* icon = std::ranges::find(PART_ICONS, cCtrl.id(), &PartIcon::id);
               icon != std::end(PART_ICONS)) {
        CWinChangeEquip::create(m_idxSet, icon->part, this);
    }
}

bool CWinStatus::onClose(int) {
    // The disabled button covers only clicks on it, so the set is checked here too. The figure is
    // released after the check and so survives a refusal.
    if (!canClose()) {
        refuseUnusableSet();
        return false;
    }
    m_cAvatar.release();
    if (m_bChangeEquip) {
        if (auto* sets = dynamic_cast<CWinEquipSet*>(parent())) sets->refresh();
        if (auto* bar = findWindow<CWinShortCut>()) bar->refresh();
    }
    return true;
}

}  // namespace brisel
