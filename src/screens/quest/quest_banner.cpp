/*
 * Builds the animation table that both quest banners use and takes the hold that stops the field
 * while one is up. The two parts share no state: the table goes to the banner's canvases, while
 * the hold is keyed by the banner itself, so the same banner has to take it and give it back.
 */
#include "screens/quest/quest_banner.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "map/area/area.h"
#include "map/map.h"

namespace brisel {

CCanvasAnimation questBannerAnimation(uint32_t callCanvas, uint32_t ribbonCanvas, uint32_t titleCanvas,
                                      Vec2 titleSize) {
    using Kind = CCanvasAnimation::e_Kind;
    constexpr float OUTLINE = 0.04f;
    const auto call = [callCanvas](Vec2 offset, int idxColor) {
        return CCanvasAnimation::t_Table{Kind::Caption, callCanvas, 0.5f,   1.0f,    {5.0f, 5.0f},
                                         {0.0f, 1.5f},  offset,     offset, idxColor};
    };
    // The call zooms over clock 0.5 to 1.0 as four copies in colour slot 1, shifted by 4 % of the
    // canvas to each corner, around one in slot 0. The title's row begins at 1.75, just as the
    // ribbon's ends.
    return CCanvasAnimation({
        call({OUTLINE, OUTLINE}, 1),
        call({-OUTLINE, OUTLINE}, 1),
        call({OUTLINE, -OUTLINE}, 1),
        call({-OUTLINE, -OUTLINE}, 1),
        call({0.0f, 0.0f}, 0),
        {Kind::Texture, ribbonCanvas, 1.5f, 1.75f, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, 0},
        {Kind::Caption, titleCanvas, 1.75f, 2.0f, {2.0f, 0.0f}, titleSize, {}, {}, 1},
    });
}

bool hasQuestField() {
    return CMap::Instance() && CMap::Instance()->getArea() && currentPlayer();
}

void CQuestFieldHold::take(const engine::Tracked& banner) {
    constexpr std::string_view BANNER = "the quest banner";
    if (!hasQuestField()) return;
    m_areaBlock.take(CMap::Instance()->getArea(), &CArea::setBlock, banner, BANNER);
    m_heroControl.take(currentPlayer(), &CPlayer::setBlockControl, banner, BANNER);
}

void CQuestFieldHold::giveBack(const engine::Tracked& banner) {
    m_areaBlock.giveBack(banner);
    m_heroControl.giveBack(banner);
}

}  // namespace brisel
