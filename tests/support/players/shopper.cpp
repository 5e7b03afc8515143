/*
 * Buys goods through the shop's own windows, by drags and taps. chooseGoods can be called
 * repeatedly before payAndLeave, which needs the shop window still open.
 */
#include "support/players/shopper.h"

#include "screens/shop/win_shop.h"
#include "screens/shop/win_shop_result.h"
#include "ui/controls/scrolling/ctrl_listbox.h"

namespace brisel::test {

void chooseGoods(Driver& game, std::string_view name) {
    constexpr int MOST_SWIPES = 10;
    constexpr float SWIPE_PIXELS = 300.0f;
    const auto& list = *game.window<CWinShop>().find<CWinCtrlListbox>(CWinShop::LISTBOX_Item);
    for (int i = 0; i < list.count(); ++i) {
        const CWinContents& row = *list.getContentsFromIndex(i);
        if (row.find(CWinShop::TEXT_Item)->caption() != name) continue;
        // Swipes until the row lies wholly inside the list, and gives up swiping after ten tries.
        for (int swipe = 0; swipe < MOST_SWIPES && row.clipState() != ClipRect::State::Inside; ++swipe) {
            // Offsets grow upwards, so a smaller y means the row is below and the drag must go up.
            const bool isBelow = list.getContentsOffset(i, e_Anchor::Top).y < list.offset().y;
            const Vec2 from = Driver::centerOf(list);
            game.drag(from, from + Vec2(0.0f, isBelow ? SWIPE_PIXELS : -SWIPE_PIXELS));
            // The clip state is read again only once the list has come to rest.
            game.runUntil([&list] { return !list.isMove(); });
        }
        return game.tap(*row.find(CWinShop::BUTTON_Item));
    }
    game.giveUp(fmt::format("the shop has no {}", name));
}

void payAndLeave(Driver& game) {
    game.tap<CWinShop>(CWinShop::BUTTON_Purchase);
    game.tap<CWinShopResult>(CWinShopResult::BUTTON_Confirm);
    game.readBalloon();
}

}  // namespace brisel::test
