#include "screens/system/win_share.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/system/main.h"
#include "core/system/main_system.h"
#include "core/system/share_controller.h"
#include "map/area/area.h"
#include "map/map.h"
#include "story/scene/event_scene.h"
#include "story/tutorial/tutorial_mgr.h"

namespace brisel {
namespace {

constexpr std::string_view SHARE = "the share";

}  // namespace

bool CWinShare::isShareable() {
    if (CTutorialMgr::Instance() && CTutorialMgr::Instance()->isActive()) return false;
    const CMap* map = CMap::Instance();
    return map && !map->isChangeArea() && map->getArea();
}

void CWinShare::onUpdate() {
    setCtrlHide(BUTTON_Share, !isShareable());
    // A share whose end found a lesson or an area change holds on until they are over, and gives back its own here.
    const CShareController* controller = CMainSystem::Instance()->share();
    if (m_bSharing && controller && !controller->isShare()) finish();
}

void CWinShare::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() != BUTTON_Share || !isShareable()) return;
    CShareController* controller = CMainSystem::Instance()->share();
    if (!controller || !controller->Share()) return;

    m_bSharing = true;
    holdStill(true);
}

void CWinShare::finish() {
    // A warp may end the share in the next scene, whose own window must leave the holds of that scene alone.
    if (!m_bSharing || !isShareable()) return;
    m_bSharing = false;
    holdStill(false);
}

void CWinShare::holdStill(bool isSharing) {
    // The share holds the area and the player as long as it runs; whoever else holds them keeps them held. An event
    // scene on a stage of its own has no player.
    CArea* current = CMap::Instance() ? CMap::Instance()->getArea() : nullptr;
    m_areaBlock.set(isSharing, current, &CArea::setBlock, *this, SHARE);
    m_heroSleep.set(isSharing, currentPlayer(), &CChar::holdSleep, *this, SHARE);
    // The event scene that the share stopped is the one that it starts again.
    if (isSharing) m_scene = CEventScene::Instance();
    if (m_scene) m_scene->setEnabled(!isSharing);
    if (!isSharing) m_scene.reset();
    // A lesson that began meanwhile keeps the button hidden after the share.
    CMain::hideDisplay(this, isSharing, *this, "the share");
}

}  // namespace brisel
