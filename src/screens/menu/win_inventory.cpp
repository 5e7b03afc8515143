/*
 * Fills the window with six tool icons and the player's figure, opens an icon's description on a
 * click, and destroys the figure on closing.
 */
#include "screens/menu/win_inventory.h"

#include "story/tutorial/tutorial_mgr.h"
#include "ui/controls/ctrl_render.h"

namespace brisel {

void CWinInventory::onCreate() {
    using enum e_Treasure;
    m_icons.initialize(*this, std::array{PotionLevel, BombLevel, Candle, Hook, Bow, Hammer});
    m_cAvatar.initialize(find<CWinCtrlRender>(RENDER_Avatar), -1, e_LayerId::Status);
}

void CWinInventory::onClick(CWinCtrlBase& cCtrl) {
    // While a tutorial is active, a click opens no description.
    if (CTutorialMgr::Instance() && CTutorialMgr::Instance()->isActive()) return;
    describeTreasure(cCtrl);
}

bool CWinInventory::onClose(int) {
    m_cAvatar.release();
    return true;
}

}  // namespace brisel
