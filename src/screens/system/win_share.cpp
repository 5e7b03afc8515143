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
    // Only what the share took is given back: a block or a sleep that was there before belongs to a talk, a chest or
    // the menu, which may well have ended it meanwhile, and which would wait for ever if it came back.
    if (isSharing || !m_blkArea) CMap::Instance()->getArea()->setBlock(isSharing);
    CPlayer* player = currentPlayer();
    if (player && (isSharing || !m_wasPlayerAsleep)) player->setSleep(isSharing);
    if (CEventScene* scene = CEventScene::Instance()) scene->setEnabled(!isSharing);
    setHide(isSharing);
}

}  // namespace brisel
