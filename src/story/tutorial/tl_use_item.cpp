/*
 * Walks the player through dragging the candle onto a shortcut. One step runs per frame: runStep
 * picks the handler for m_step, and numbers such as 1, 5 and 8 have no case, so the script rests
 * there until onNext raises the step.
 */
#include "story/tutorial/tl_use_item.h"

#include "characters/player/player.h"
#include "core/save/own_data.h"
#include "screens/hud/win_short_cut.h"
#include "screens/menu/win_inventory.h"
#include "screens/menu/win_menu.h"
#include "story/tutorial/windows/win_tutorial.h"

namespace brisel {
namespace {

struct ToolText {
    static constexpr MulId INTRODUCTION{2, 0, 10};
    static constexpr MulId OPEN_MENU{2, 0, 20};
    static constexpr MulId TOOLS{2, 0, 40};
    static constexpr MulId DRAG_TOOL{2, 0, 50};
    static constexpr MulId DROPPED{2, 0, 60};
};

constexpr int SHORTCUT_FOR_THE_TOOL = 3;

}  // namespace

void CTLUseItem::runStep() {
    switch (m_step) {
    case Introduce: return introduce();
    case OpenMenu: return pointAtMenuButton(ToolText::OPEN_MENU);
    case ChooseTab: return pointAtTab(CWinMenu::RADIO_Inventory);
    case ExplainTools: return explainTools();
    case DragTool: return dragTool();
    case AwaitDrop: return awaitDrop();
    case Leave: return leave();
    case FinishStep: return finish(FLAG_DONE);
    }
}

void CTLUseItem::introduce() {
    blockInput(true);
    remark(ToolText::INTRODUCTION);
}

void CTLUseItem::explainTools() {
    if (!findWindow<CWinInventory>()) return;
    remark(ToolText::TOOLS);
}

void CTLUseItem::dragTool() {
    // Must come before the pointing: it locks the whole inventory, frees the candle alone and
    // answers it, or null if that window is not open.
    CWinCtrlBase* candle = setDisable(CWinInventory::windowId, true, CWinInventory::ICON_Candle);
    pointAtShortcut(candle, CWinShortCut::RENDERICON_ShortCut3, ToolText::DRAG_TOOL);
}

// Looks at the saved slot and not at the touch, so the step holds until the shortcut really
// contains something.
void CTLUseItem::awaitDrop() {
    if (m_own->getShortCutInfo(SHORTCUT_FOR_THE_TOOL).m_eTreasure != e_Treasure::None) remark(ToolText::DROPPED);
}

void CTLUseItem::leave() {
    setDisable(CWinMenu::windowId, false, 0);
    setStep(FinishStep);
}

}  // namespace brisel
