/*
 * Checks three small calculations behind windows without opening one: the price of healing in the
 * shop, the state of an animated canvas row at a given time, and the reading of typed debug flags.
 */
#include <gmock/gmock.h>

#include "screens/debug/win_debug_flag_check.h"
#include "screens/quest/canvas_animation.h"
#include "screens/shop/win_shop.h"
#include "support/log_capture.h"

namespace brisel::test {
namespace {

TEST(Shop, HealingCostsMoreWithEveryHeart) {
    // Ten more per heart up to six hearts, then steeper: at that pace ten hearts would cost 120,
    // not 170.
    for (const auto& [hearts, price] : {std::pair(3, 50), {4, 60}, {5, 70}, {6, 80}, {10, 170}}) {
        EXPECT_EQ(CWinShop::healPrice(hearts), price);
    }
}

TEST(CanvasAnimation, ARowFadesInBetweenItsTimesAndKeepsItsShape) {
    const CCanvasAnimation::t_Table row{CCanvasAnimation::e_Kind::Caption, 1, 1.0f, 2.0f, {2, 0}, {0, 0.5f}, {}, {0.5f, 0}, 0};
    const auto at = [&row](float time, Vec2 object = {40, 10}) {
        return CCanvasAnimation::doAnimationCore(row, time, {100, 20}, object);
    };
    EXPECT_FALSE(at(1.0f));
    EXPECT_EQ(at(1.5f)->alpha, 127);
    // A size with one zero side takes it from the object's shape. It starts at width 2 * 100 =
    // 200, so 200 by 50, and ends at height 0.5 * 20 = 10, so 40 by 10. Halfway lies 120 by 30.
    EXPECT_EQ(at(1.5f)->size, Vec2(120, 30));
    EXPECT_EQ(at(9.0f)->size, Vec2(40, 10));
    EXPECT_EQ(at(9.0f)->offset, Vec2(50, 0));
    // An object without width has no shape to keep, so there is nothing to show.
    EXPECT_FALSE(at(9.0f, {0, 10}));
}

TEST(DebugFlags, ParsesKindsAndRefusesTheRest) {
    std::vector<uint16_t> flags;
    const auto tokens = CWinDebugFlagCheck::parse("!S12, q3 ,,7 g1 !C2");
    for (const auto& token : tokens.value()) flags.push_back(token.flag);
    // Kind and negation sit in the high bits above the number: !S12 is 0x8000 + 0x1000 + 12.
    // Blanks and commas separate, and empty places between them are skipped.
    EXPECT_THAT(flags, testing::ElementsAre(0x900C, 0x4003, 7, 0x2001, 0xD002));

    LogCapture log;
    for (const std::string bad : {"X1", "65536", "S", "!", "-1", "1S"}) {
        // The leading 1 is valid, so this shows that one bad word refuses the whole input.
        EXPECT_FALSE(CWinDebugFlagCheck::parse("1 " + bad));
        EXPECT_EQ(log.take("format error:" + bad), 1u);
    }
}

}  // namespace
}  // namespace brisel::test
