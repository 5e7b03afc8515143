#include "screens/system/win_share.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/system/main_system.h"
#include "core/system/share_controller.h"
#include "map/area/area.h"
#include "map/map.h"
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
}

void CWinShare::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() != BUTTON_Share || !isShareable()) return;
    CShareController* controller = CMainSystem::Instance()->share();
    if (!controller || !controller->Share()) return;

    // An event scene on a stage of its own has no player.
    m_wasPlayerAsleep = currentPlayer() && currentPlayer()->sleep();
    m_blkArea = CMap::Instance()->getArea()->block();
    holdStill(true);
}

void CWinShare::finish() {
    if (isShareable()) holdStill(false);
}

void CWinShare::holdStill(bool isSharing) {
    CMap::Instance()->getArea()->setBlock(isSharing || m_blkArea);
    if (CPlayer* player = currentPlayer()) player->setSleep(isSharing || m_wasPlayerAsleep);
    if (CEventScene* scene = CEventScene::Instance()) scene->setEnabled(!isSharing);
    setHide(isSharing);
}

}  // namespace brisel
