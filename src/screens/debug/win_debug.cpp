#include "screens/debug/win_debug.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "screens/debug/win_debug_flag_check.h"

namespace brisel {

void CWinDebug::onClick(CWinCtrlBase& cCtrl) {
    constexpr int MONEY_GIFT = 9999;
    COwnData* own = COwnData::Instance();
    switch (cCtrl.id()) {
    case BUTTON_Heal:
        if (CPlayer* player = currentPlayer()) player->setHp(player->maxhp());
        break;
    case BUTTON_Save:
        // Only a save that was written says so: a failed one has logged its error, and must not read as done.
        if (own && own->save() == 0) log::info("save!!");
        break;
    case BUTTON_Money:
        if (own) own->addMoney(MONEY_GIFT);
        break;
    case BUTTON_FlagTest: CWinDebugFlagCheck::create(this); break;
    }
}

}  // namespace brisel
