/*
 * Opens a window on the map being played and registers the player's mark again after each base
 * update, which clears the marks.
 */
#include "screens/map/win_map.h"

#include "characters/task/char_mgr.h"
#include "map/map.h"

namespace brisel {

CWinMap* CWinMap::create() {
    if (!currentPlayer() || !CMap::Instance()) return nullptr;
    CWinMap* window = CWinMapBase::create();
    if (window) window->initialize(CMap::Instance()->id(), RICHTEXT_Title);
    return window;
}

void CWinMap::onUpdate() {
    CWinMapCore::onUpdate();
    maprender().registMarkPlayer();
}

}  // namespace brisel
