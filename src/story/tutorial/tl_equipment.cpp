/*
 * Leads the player through the menu to put a shield on the first equipment set and to drag that
 * set to the shortcut bar. `runStep` picks the method for `m_step`; a step whose window or control
 * is not there yet returns without moving on, and so is tried again. Steps that show a remark are
 * followed by an unnamed number that waits for the next button. What the steps change in the
 * windows is remembered, so that `giveBack` can undo it even when the lesson is cut short.
 */
#include "story/tutorial/tl_equipment.h"

#include <algorithm>
#include <utility>

#include "core/save/own_data.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_box.h"
#include "items/inventory/item_data_one.h"
#include "screens/equipment/win_change_equip.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/equipment/win_status.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_short_cut.h"
#include "screens/menu/win_menu.h"
#include "story/tutorial/windows/win_tutorial.h"

namespace brisel {
namespace {

struct EquipmentText {
    static constexpr MulId INTRODUCTION{1, 0, 10};
    static constexpr MulId OPEN_MENU{1, 0, 20};
    static constexpr MulId SETS{1, 0, 40};
    static constexpr MulId CHOOSE_SET{1, 0, 50};
    static constexpr MulId CHOOSE_SLOT{1, 0, 60};
    static constexpr MulId CHOOSE_ITEM{1, 0, 70};
    static constexpr MulId CHANGED{1, 0, 80};
    static constexpr MulId SHORTCUTS{1, 0, 90};
    static constexpr MulId DRAG_SET{1, 0, 100};
    static constexpr MulId DROPPED{1, 0, 110};
    static constexpr MulId CLOSE_MENU{1, 0, 120};
    static constexpr MulId FAREWELL{1, 0, 130};
};

// The slot that `awaitDrop` watches; it has to be the one that `DragSet` points at,
// `RENDERICON_ShortCut4`.
constexpr int SHORTCUT_FOR_THE_SET = 4;

// Leaves the icon in row 0 of the list as the one control to touch, and answers it, or null while
// it is not there. Both choosing and dragging use it, so the set that gets the shield is the one
// that goes on the bar.
CWinCtrlBase* enableOnlyFirstSet() {
    return CTutorialBase::setDisable(CWinEquipSet::windowId, true, CWinEquipSet::LISTBOX_EquipSet, 0,
                                     CWinEquipSet::RENDERICON_EquipSet0, false);
}

}  // namespace

void CTLEquipment::runStep() {
    switch (m_step) {
    // `Introduce` is 0 and `OpenMenu` 2: the 1 between them waits for the next button.
    case Introduce: return remark(EquipmentText::INTRODUCTION);
    case OpenMenu: return pointAtMenuButton(EquipmentText::OPEN_MENU);
    case ChooseTab: return pointAtTab(CWinMenu::RADIO_EquipSet);
    case ExplainSets: return explainSets();
    case ChooseSet: return chooseSet();
    case ChooseSlot: return chooseSlot();
    case ChooseItem: return chooseItem();
    case AwaitChange: return awaitChange();
    case ExplainShortcuts: return ask(EquipmentText::SHORTCUTS);
    case DragSet:
        return pointAtShortcut(enableOnlyFirstSet(), CWinShortCut::RENDERICON_ShortCut4, EquipmentText::DRAG_SET);
    case AwaitDrop: return awaitDrop();
    case CloseMenu: return closeMenu();
    case AwaitField: return awaitField();
    case Pause: return pause();
    case Leave: return setStep(FinishStep);
    case FinishStep: return finish(FLAG_DONE);
    }
}

void CTLEquipment::explainSets() {
    auto* sets = findWindow<CWinEquipSet>();
    if (!sets) return;
    sets->setNohit(true);
    // Kept so that `giveBack` can make the window touchable again if the lesson ends before
    // `chooseSet` does so.
    m_cWinPassedThrough = sets;
    remark(EquipmentText::SETS);
}

void CTLEquipment::chooseSet() {
    CWinCtrlBase* icon = enableOnlyFirstSet();
    if (!icon) return;
    // Touches are given back before the branch below, since the way to the shortcuts needs the
    // icon touchable too, for dragging.
    icon->window()->setNohit(false);
    m_cWinPassedThrough.reset();
    // The list of shields starts with the row that takes a worn shield off, which the lesson would point at; and a
    // set that wields a greatsword has no shield slot. Then the lesson goes on with the shortcuts.
    if (!canPutOnAShield()) {
        // Goes from 6 straight to 11, past the slot, the item and the wait for the change.
        m_step = ExplainShortcuts;
        return;
    }
    window()->focusCtrl(icon, EquipmentText::CHOOSE_SET, false, e_TutorialFocusType::Up, e_TutorialMessagePos::Center);
    next();
}

void CTLEquipment::chooseSlot() {
    CWinCtrlBase* shield = setDisable(CWinStatus::windowId, true, CWinStatus::ICON_Shield);
    if (!shield) return;
    // A touch outside a pop-up would close it.
    CWindowBase& status = *shield->window();
    // The mask keeps nothing of the style but its `TOP` part; `setPriority` has stored the whole
    // of it first.
    setPriority(status, status.priorityStyle() & e_WinStyle::TOP);
    setDisable(CWinMenu::windowId, true, 0);
    window()->focusCtrl(shield, EquipmentText::CHOOSE_SLOT, false, e_TutorialFocusType::Right,
                        e_TutorialMessagePos::Top);
    next();
}

void CTLEquipment::chooseItem() {
    // Row 0 is a shield here, not the row that takes one off, because `chooseSet` comes this way
    // only when the set wears none.
    CWinCtrlBase* row = setDisable(CWinChangeEquip::windowId, true, CWinChangeEquip::LISTBOX_Items, 0,
                                   CWinChangeEquip::FRAME_Dst, true);
    if (!row) return;
    setPriority(*row->window(), e_WinStyle::NORMAL);
    // Mend: a new priority leaves the list where the pop-up lay, above the overlay, whose frame and arrow it would
    // hide until a touch on it; it takes its place below the overlay now.
    m_winmgr->bringToTop(*row->window());
    window()->focusCtrl(row, EquipmentText::CHOOSE_ITEM, false, e_TutorialFocusType::Down, e_TutorialMessagePos::Top);
    next();
}

void CTLEquipment::awaitChange() {
    // The list closing is the sign that the choice was made. The status window is closed next,
    // which leads back to the sets.
    if (findWindow<CWinChangeEquip>()) return;
    if (auto* status = findWindow<CWinStatus>()) status->close();
    remark(EquipmentText::CHANGED);
}

bool CTLEquipment::canPutOnAShield() const {
    // Set 0 is the one behind the first icon. It must have a free shield slot, and the inventory a
    // shield that is not worn yet.
    const CEquipItemBox* set = m_own->getEquipItemBox(0);
    if (!set || !set->canHoldShield() || set->get(e_EquipPart::Shield)) return false;
    return std::ranges::any_of(m_own->itembox().dcItemData(), [](const auto& item) {
        return item->equipPart() == e_EquipPart::Shield && !item->isEquip();
    });
}

void CTLEquipment::awaitDrop() {
    // An index of 0 or more means that a set lies on the slot; until then the step repeats.
    if (m_own->getShortCutInfo(SHORTCUT_FOR_THE_SET).m_idxEquipset >= 0) remark(EquipmentText::DROPPED);
}

void CTLEquipment::closeMenu() {
    CWinCtrlBase* back = setDisable(CWinMenu::windowId, true, CWinMenu::BUTTON_Back);
    if (!back) return;
    window()->focusCtrl(back, EquipmentText::CLOSE_MENU, false, e_TutorialFocusType::Up, e_TutorialMessagePos::Center);
    next();
}

void CTLEquipment::awaitField() {
    if (!findWindow<CWinMain>()) return;
    // `freezeField` asks for the current area anew, so the hold is on the area that the player
    // returns to.
    freezeField(true);
    remark(EquipmentText::FAREWELL);
}

void CTLEquipment::pause() {
    m_tmWait = 1.0f;
    next();
}

void CTLEquipment::setPriority(CWindowBase& window, e_WinStyle priority) {
    const bool isKnown =
        std::ranges::any_of(m_aPriorityAsFound, [&](const auto& kept) { return kept.first == &window; });
    // Only the first style is stored: a second change to the same window must not overwrite the
    // one to return to.
    if (!isKnown) m_aPriorityAsFound.emplace_back(&window, window.priorityStyle());
    window.setPriorityStyle(priority);
}

// One cut short also gives back the sets' touches and the list's priority, which the windows would keep until they open
// again.
void CTLEquipment::giveBack() {
    CMenuTutorial::giveBack();
    if (m_cWinPassedThrough) m_cWinPassedThrough->setNohit(false);
    // The exchange empties the list first, so a second call finds nothing to restore. A window
    // that is gone by now is skipped.
    for (const auto& [window, priority] : std::exchange(m_aPriorityAsFound, {})) {
        if (window) window->setPriorityStyle(priority);
    }
}

}  // namespace brisel
