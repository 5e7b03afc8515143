/*
 * Checks rules of the heads-up display that can be tested without a running game: how hit points
 * fill the hearts, what shape the touch stick is drawn in, and when the map needs a new picture.
 * The functions are static or free, so the tests call them directly with numbers.
 */
#include <gmock/gmock.h>

#include "screens/hud/touch_figures.h"
#include "screens/hud/win_party.h"
#include "screens/map/win_map_render.h"

namespace brisel::test {
namespace {

TEST(Hearts, FillByEighthsFromTheFirst) {
    // A heart stands for 100 points. 199.5 counts as 200 and fills the second heart, while 12
    // points make 0.96 of an eighth and show none, and 13 make 1.04 and show one. Values out of
    // range stop at empty and full.
    const std::pair<float, std::array<int, 3>> CASES[] = {
        {250.0f, {8, 8, 4}}, {199.5f, {8, 8, 0}}, {112.0f, {8, 0, 0}}, {113.0f, {8, 1, 0}}, {-30.0f, {0, 0, 0}}, {1e30f, {8, 8, 8}},
    };
    for (const auto& [hp, eighths] : CASES)
        for (int heart = 0; heart < 3; ++heart) EXPECT_EQ(CWinParty::heartEighths(hp, heart), eighths[heart]) << hp;
}

TEST(Stick, IsAClosedRingWhileTheTipIsInside) {
    std::vector<Vec2> corners;
    addStick(corners, {0.0f, 0.0f}, {120.0f, 0.0f}, 120.0f, 30.0f);
    // 24 quads of four corners. The first corner lies on the outer radius of 120 and the last on
    // the inner one, 120 - 30 = 90, at the same angle, so the ring closes.
    ASSERT_EQ(corners.size(), 96u);
    EXPECT_EQ(corners[0], Vec2(120.0f, 0.0f));
    EXPECT_LT(distance(corners.back(), Vec2(90.0f, 0.0f)), 0.01f);
}

TEST(Stick, OpensIntoADropTowardsATipOutsideInEveryDirection) {
    const Vec2 centre(300.0f, 500.0f);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const Vec2 towards(std::cos(degrees * engine::DEG_TO_RAD), std::sin(degrees * engine::DEG_TO_RAD));
        const Vec2 tip = centre + towards * 300.0f;
        std::vector<Vec2> corners;
        addStick(corners, centre, tip, 120.0f, 30.0f);

        // 15 quads for the arc and two for the sides of the tip, which come last.
        ASSERT_EQ(corners.size(), (15u + 2u) * 4u) << degrees;
        const auto tipQuads = std::span(corners).last(8);
        // Seen from a tip at 300, the tangents touch the circle at 120 * 120 / 300 = 48 along the
        // way, and the arc must not reach past that.
        for (const Vec2& corner : std::span(corners).first(60)) EXPECT_LE(dot(corner - centre, towards), 48.01f);
        for (const size_t quad : {0, 4}) {
            // The side meets the radius at a right angle, so it leaves the arc without a kink.
            EXPECT_NEAR(dot(engine::normalized(tipQuads[quad] - centre), tip - tipQuads[quad]), 0.0f, 0.01f);
            EXPECT_LT(distance(tipQuads[quad + 3], centre + towards * 270.0f), 0.01f);
        }
    }
}

TEST(MapPictures, ServeTheWholeWorldOrOneFloor) {
    // On map 250 one picture serves every place, so the other two numbers do not matter.
    EXPECT_FALSE(CWinMapRender::isNeedGenerate({250, 1, 2}, {250, 7, 3}));
    EXPECT_FALSE(CWinMapRender::isNeedGenerate({1, 2, 0}, {1, 2, 5}));
    EXPECT_TRUE(CWinMapRender::isNeedGenerate({1, 2, 0}, {1, 3, 0}));
    EXPECT_TRUE(CWinMapRender::isNeedGenerate({1, 2, 0}, {2, 2, 0}));
    // On 255 the last number counts as well, unlike on map 1 above.
    EXPECT_TRUE(CWinMapRender::isNeedGenerate({255, 2, 0}, {255, 2, 1}));
}

}  // namespace
}  // namespace brisel::test
