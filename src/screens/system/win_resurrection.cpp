/*
 * Tells the player where the hero will revive and, on the button, carries it out from the saved
 * revival point. The position, angle and hit points are set before the warp is asked for, and the
 * window closes last.
 */
#include "screens/system/win_resurrection.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr MulId MSG_REVIVE_IN_TOWN(120, 0, 10);
constexpr MulId MSG_REVIVE_ELSEWHERE(120, 0, 20);
constexpr float REVIVAL_HP = 300.0f;

}  // namespace

void CWinResurrection::onCreate() {
    const bool isInTown = CMap::isTown(COwnData::Instance()->savedata().m_mapResurrection);
    setCtrlCaption(RICHTEXT_MESSAGE, getCaption(isInTown ? MSG_REVIVE_IN_TOWN : MSG_REVIVE_ELSEWHERE));
}

void CWinResurrection::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() != BUTTON_OK) return;
    const t_SaveData& save = COwnData::Instance()->savedata();
    if (CMap* map = CMap::Instance()) {
        // The saved point is flat: its y becomes the map's z, and the height is 0.
        map->setWarpPos({save.m_posResurrection.x, 0.0f, save.m_posResurrection.y});
        // The remainder brings a saved direction of Dir::Num or more back into the table, so
        // Dir::Num itself reads entry 0.
        map->setWarpAng(Dir::angle[save.m_dirResurrection % Dir::Num]);
    }
    if (CPlayer* player = currentPlayer()) player->setHp(REVIVAL_HP);
    CMainSystem::Instance()->warp(save.m_mapResurrection, true);
    close(0);
}

}  // namespace brisel
