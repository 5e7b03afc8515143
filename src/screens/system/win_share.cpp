#include "screens/system/win_share.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/system/main.h"
#include "core/system/main_system.h"
#include "core/system/share_controller.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/menu/win_menu.h"
#include "story/scene/event_scene.h"
#include "story/tutorial/tutorial_mgr.h"

namespace brisel {

bool CWinShare::isShareable() {
    if (CTutorialMgr::Instance() && CTutorialMgr::Instance()->isActive()) return false;
    const CMap* map = CMap::Instance();
    return map && !map->isChangeArea() && map->getArea();
}

void CWinShare::onUpdate() {
    setCtrlHide(BUTTON_Share, !isShareable());
    // A share whose end found a lesson or an area change holds on, for the others leave the field to it: it ends here
    // once it can.
    const CShareController* controller = CMainSystem::Instance()->share();
    if (m_bSharing && controller && !controller->isShare()) finish();
}

void CWinShare::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() != BUTTON_Share || !isShareable()) return;
    CShareController* controller = CMainSystem::Instance()->share();
    if (!controller || !controller->Share()) return;

    m_blkArea = CMap::Instance()->getArea()->block();
    m_bSharing = true;
    holdStill(true);
}

void CWinShare::finish() {
    // A warp may end the share in the next scene, whose own window must leave the holds of that scene alone.
    if (!m_bSharing || !isShareable()) return;
    m_bSharing = false;
    holdStill(false);
}

bool CWinShare::takeOverField() {
    if (!m_bSharing) return false;
    m_blkArea = false;
    return true;
}

void CWinShare::holdStill(bool isSharing) {
    // Woken under the open menu, the field would fight on against a player who cannot answer.
    if (isSharing || !CWinMenu::holdsField()) {
        // A block from before belongs to a talk, a chest or a statue, and is the share's only once they let go.
        if (isSharing || !m_blkArea) CMap::Instance()->getArea()->setBlock(isSharing);
        // An event scene on a stage of its own has no player.
        if (CPlayer* player = currentPlayer()) player->setSleep(isSharing);
    }
    if (CEventScene* scene = CEventScene::Instance()) scene->setEnabled(!isSharing);
    // A lesson that began meanwhile keeps the button hidden after the share.
    CMain::hideDisplay(this, isSharing, *this, "the share");
}

}  // namespace brisel
