#pragma once

#include "core/system/hold.h"
#include "screens/quest/canvas_animation.h"

namespace brisel {

class CArea;
class CPlayer;

/// The animation of both quest banners: an outlined call zooms in, then the ribbon grows, then the title settles on it.
CCanvasAnimation questBannerAnimation(uint32_t callCanvas, uint32_t ribbonCanvas, uint32_t titleCanvas, Vec2 titleSize);

/// Whether there is an area with a player in it.
bool hasQuestField();

/// What a quest banner holds while it is up: the area and the player's input and camera, given back as they were
/// taken, whichever area is current by then.
class CQuestFieldHold {
public:
    void take(const engine::Tracked& banner);
    void giveBack(const engine::Tracked& banner);

private:
    Holding<CArea> m_areaBlock;
    Holding<CPlayer> m_heroControl;
};

}  // namespace brisel
