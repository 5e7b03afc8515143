/*
 * Checks how speech text is cut into pages and how a balloon's outline is built around a caption.
 * The page tests compare whole lists, so a missing or extra page fails. The shape tests go through
 * `shapeOf`, which makes a new generator for each shape, and then count and measure outline
 * points, the tail's tip being one of them.
 */
#include <gmock/gmock.h>

#include "story/balloon/balloon_shape.h"

namespace brisel::test {
namespace {

using enum e_BalloonType;
using Pages = std::vector<t_WordsBalloon>;

BalloonShape shapeOf(Vec2 caption, e_BalloonType type, e_BalloonSide side = e_BalloonSide::Center) {
    BrRandom random;
    return BalloonShape::around(caption, type, side, random);
}

TEST(Balloon, LinesArePagesThatChooseTheirBubble) {
    EXPECT_EQ(splitBalloonPages("one\n\\m2two\n", ""), (Pages{{"one"}, {"two", Thinking}, {""}}));
    // A marker without a digit, or with 9, chooses no bubble and stays in the text.
    EXPECT_EQ(splitBalloonPages("\\m\n\\m9x", ""), (Pages{{"\\m"}, {"\\m9x"}}));
}

TEST(Balloon, ATypedNameCannotActAsRichText) {
    // The name's backslash comes out doubled, so its `\m1` picks no bubble, and the `%P` inside it
    // is not replaced again.
    EXPECT_EQ(splitBalloonPages("%P, %P!", "\\m1%P"), Pages{{"\\c[11]\\\\m1%P\\c, \\c[11]\\\\m1%P\\c!"}});
}

TEST(Balloon, TheTailLeavesOnTheSpeakersSide) {
    // 384 by 96 with the margins: 12 points along and 3 up.
    for (const auto& [side, index] :
         {std::pair{e_BalloonSide::Left, 2}, {e_BalloonSide::Center, 6}, {e_BalloonSide::Right, 9}}) {
        const BalloonShape shape = shapeOf({320, 32}, Default, side);
        // Twice 12 + 3 makes 30 points, and the tip is one more. It comes before the opposite
        // corner, which is therefore 16, not 15.
        ASSERT_EQ(shape.outline.size(), 31u);
        EXPECT_EQ(shape.tipIndex, index);
        EXPECT_EQ(shape.outline[index], shape.tip);
        EXPECT_EQ(shape.outline[0], Vec2(-192, 48));
        EXPECT_EQ(shape.outline[16], Vec2(192, -48));
    }
    // The tail's base is at (-16, 48), and it reaches 128 further in that direction.
    const Vec2 tip = shapeOf({320, 32}, Default).tip;
    // (-16, 48) is 50.6 long; stretched to 128 it is (-40.477, 121.431). Only x is then drawn in
    // to a fifth.
    EXPECT_NEAR(tip.x, 0.2f * (-16 - 40.477f), 0.01f);
    EXPECT_NEAR(tip.y, 48 + 121.431f, 0.01f);
}

TEST(Balloon, EachTypeHasItsOwnOutline) {
    const BalloonShape plain = shapeOf({}, Default);
    const BalloonShape shout = shapeOf({}, Shout);
    ASSERT_EQ(plain.outline.size(), 13u);
    for (size_t i = 0; i < plain.outline.size(); ++i) {
        const float spike = length(shout.outline[i]) - length(plain.outline[i]);
        // Only points 5, 7, 9 and 11 stick out; the others must match exactly.
        EXPECT_TRUE(i % 2 == 1 && i > 3 ? spike >= 25 && spike < 49 : spike == 0) << i;
    }
    EXPECT_EQ(shapeOf({}, Square).outline.size(), 11u);
    EXPECT_TRUE(shapeOf({}, Square).puffs.empty());

    const BalloonShape thought = shapeOf({}, Thinking);
    ASSERT_EQ(thought.puffs.size(), 3u);
    EXPECT_LT(thought.puffs[0].center.y, thought.puffs[2].center.y);
    // A puff's outline is relative to its own centre, so the length is its radius.
    EXPECT_NEAR(length(thought.puffs[1].outline.at(7)), 16.0f, 0.01f);
}

}  // namespace
}  // namespace brisel::test
