/*
 * Shows the slots from the save data and starts what a tapped slot holds. A control's id gives the
 * slot index, and the saved record decides between a tool icon and a rendered figure of an
 * equipment set. A drop writes that record and redraws the slot. Figures go through a helper that
 * is told when icon rendering begins and ends; a slot whose figure is pending is neither redrawn
 * nor dropped on. Tool counts are handled apart from this, when the stock changes.
 */
#include "screens/hud/win_short_cut.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "items/inventory/equip_item_box.h"
#include "items/treasure_info.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/hud/shortcut_actions.h"
#include "screens/menu/treasure_icons.h"
#include "screens/menu/win_inventory.h"

namespace brisel {
namespace {

// The order gives the slot index: the second id is slot 1.
constexpr std::array<uint32_t, CWinShortCut::nShortCut> SHORTCUT_SLOT_IDS = {
    CWinShortCut::RENDERICON_ShortCut0, CWinShortCut::RENDERICON_ShortCut1, CWinShortCut::RENDERICON_ShortCut2,
    CWinShortCut::RENDERICON_ShortCut3, CWinShortCut::RENDERICON_ShortCut4};

constexpr int TOOL_PICTURE_SLOT = 2;
constexpr int TOOL_BADGE_SLOT = 3;

}  // namespace

void CWinShortCut::onCreate() {
    for (int i = 0; i < nShortCut; ++i) m_aCtrlIcon[i] = find<CWinCtrlRenderIcon>(SHORTCUT_SLOT_IDS[i]);
    refresh();
}

int CWinShortCut::getShortCutIndex(uint32_t id) {
    const auto found = std::ranges::find(SHORTCUT_SLOT_IDS, id);
    return found == SHORTCUT_SLOT_IDS.end() ? -1 : static_cast<int>(found - SHORTCUT_SLOT_IDS.begin());
}

void CWinShortCut::refresh() {
    for (int i = 0; i < nShortCut; ++i) refresh(i);
}

void CWinShortCut::refresh(int idx) {
    CWinCtrlRenderIcon* icon = m_aCtrlIcon.at(idx);
    if (!icon || !COwnData::Instance()) return;
    if (m_figures.isPending(idx)) return log::error("logic error");

    const t_ShortCutInfo slot = COwnData::Instance()->getShortCutInfo(idx);
    // A treasure wins over a set index, and onClick decides in the same order.
    const bool holdsSet = slot.m_eTreasure == e_Treasure::None && slot.m_idxEquipset >= 0;
    icon->setHideRenderMesh(!holdsSet);
    if (!holdsSet) {
        CTreasureInfo::setTreasureIcon(slot.m_eTreasure, *icon);
        return;
    }
    icon->setNeedToRender(true);
    // Clears the caption and the two pictures that a tool may have left on the icon.
    icon->setCaption("");
    icon->setPartId(TOOL_PICTURE_SLOT, 0);
    icon->setPartId(TOOL_BADGE_SLOT, 0);
    m_figures.prepare(idx, slot.m_idxEquipset);
}

void CWinShortCut::onUpdate() {
    const COwnData* own = COwnData::Instance();
    if (!own) return;
    showCount(e_Treasure::PotionLevel, own->potion(), m_nPotion);
    showCount(e_Treasure::BombLevel, own->bomb(), m_nBomb);
}

void CWinShortCut::showCount(e_Treasure eTreasure, int count, int& shown) {
    // Stores the new count and stops if it was already shown. With 3 shown and 2 in stock, the
    // slots holding that tool get the caption 2. The value -1 stands for nothing shown yet and
    // makes the next count differ.
    if (std::exchange(shown, count) == count) return;
    for (int i = 0; i < nShortCut; ++i)
        if (m_aCtrlIcon[i] && COwnData::Instance()->getShortCutInfo(i).m_eTreasure == eTreasure)
            m_aCtrlIcon[i]->setCaption(std::to_string(count));
}

void CWinShortCut::onClick(CWinCtrlBase& cCtrl) {
    const int idx = getShortCutIndex(cCtrl.id());
    if (idx < 0 || m_bEditMode || !COwnData::Instance()) return;
    const t_ShortCutInfo slot = COwnData::Instance()->getShortCutInfo(idx);
    if (slot.m_eTreasure != e_Treasure::None) {
        use(slot.m_eTreasure);
    } else if (slot.m_idxEquipset >= 0) {
        changeEquip(slot.m_idxEquipset);
    }
}

void CWinShortCut::use(e_Treasure eTreasure) {
    if (CPlayer* player = currentPlayer()) useTool(*player, eTreasure);
}

void CWinShortCut::changeEquip(int idxEquip) {
    COwnData* own = COwnData::Instance();
    // Tapping the set that is already worn does nothing.
    if (!own || idxEquip == own->equipset()) return;
    CPlayer* player = currentPlayer();
    if (!player) return log::error("player == null");
    if (!player->checkSkill()) return;

    const CEquipItemBox* set = own->getEquipItemBox(idxEquip);
    if (!set) return log::error("equipitembox == null:{}", idxEquip);
    if (!set->isEnable()) return log::error("can't change equipment:{}", idxEquip);
    const t_SkillSrcData* skill = findChangeEquipSkill(idxEquip);
    if (!skill) return log::error("logic error");
    // The set is not put on here; this starts the skill found for its index.
    startChangeEquipSkill(*player, *skill);
}

void CWinShortCut::onDrop(CWinCtrlBase& cCtrl, CWindowBase& cDragWindow, CWinCtrlBase& cDragCtrl) {
    const int idx = getShortCutIndex(cCtrl.id());
    COwnData* own = COwnData::Instance();
    if (idx < 0 || m_figures.isPending(idx) || !own) return;

    // The window dragged from tells what is dropped: the set list gives a set index, the inventory
    // a treasure. Other windows leave the slot as it is.
    if (const auto* sets = dynamic_cast<CWinEquipSet*>(&cDragWindow)) {
        const int idxEquip = sets->getEquipSetIdx(cDragCtrl);
        if (idxEquip < 0) return log::error("logic error");
        own->setShortCutInfo(t_ShortCutInfo(idxEquip), idx);
    } else if (cDragWindow.id() == CWinInventory::windowId) {
        own->setShortCutInfo(t_ShortCutInfo(getTreasure(cDragCtrl)), idx);
        // Makes the next update write both counts again, since the slot may now hold a potion or
        // bomb whose stock has not changed.
        m_nBomb = m_nPotion = -1;
    } else {
        return;
    }
    refresh(idx);
}

bool CWinShortCut::onBeginRenderIcon(CWinCtrlRenderIcon& cCtrl) {
    return m_figures.onBeginRenderIcon(getShortCutIndex(cCtrl.id()), cCtrl);
}

bool CWinShortCut::onEndRenderIcon(CWinCtrlRenderIcon& cCtrl) {
    return m_figures.onEndRenderIcon(getShortCutIndex(cCtrl.id()), cCtrl);
}

}  // namespace brisel
