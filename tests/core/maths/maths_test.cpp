/*
 * Pins the numbers that the maths helpers return: angles with 65536 units to a turn, grid cells 2
 * wide, a seeded random sequence, colours and a spline. Many expected values are exact, because
 * truncation and wrapping are part of what is checked. The colour palette is shared state, which
 * its test resets before and after use.
 */
#include <gtest/gtest.h>

#include "core/maths/br_random.h"
#include "core/maths/catmull_rom_spline.h"
#include "core/maths/dir.h"
#include "core/maths/grid.h"
#include "core/maths/win_color.h"

namespace brisel::test {
namespace {

TEST(Angle, ConversionsTruncateAndOnlySomeWrap) {
    EXPECT_EQ(Angle::Deg2Ang(270.0f), 49152);
    EXPECT_EQ(Angle::Deg2Ang(360.0f), 65536);
    // 65536 / 360 is 182.04, and the fraction is dropped.
    EXPECT_EQ(Angle::Deg2Ang(1), 182);
    EXPECT_EQ(Angle::Deg2Ang(-90), -16384);
    EXPECT_EQ(Angle::Deg2Ang(NAN), 0);
    EXPECT_EQ(Angle::Normalize(32768), -32768);
    // 81920 is a turn and a quarter, which Ang2Deg keeps as 450 degrees while Sin sees only the
    // quarter.
    EXPECT_EQ(Angle::Ang2Deg(81920), 450.0f);
    EXPECT_EQ(Angle::Sin(81920), 1.0f);
    EXPECT_EQ(Angle::Rad2Deg(1.0f), 57.0f);
    EXPECT_EQ(Angle::NormalizeDeg(270.0f), -90.0f);
}

TEST(Angle, DifferencesGoTheShortWay) {
    // At exactly half a turn both ways are equally short, and the sign follows second minus first.
    EXPECT_EQ(Angle::deltaAngle(0, 32768), 32768);
    EXPECT_EQ(Angle::deltaAngle(32768, 0), -32768);
    EXPECT_EQ(Angle::deltaAngle(1000, 64536), 2000);
    // The first angle is shifted by a whole turn, 30000 - 65536, to lie 5536 from the second
    // instead of 60000. The result may therefore leave the normalized range.
    EXPECT_EQ(Angle::findNearAngle(30000, -30000), -35536);
    EXPECT_EQ(Angle::LerpDeg(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_NEAR(Angle::calcAngle({}, {0, 0, 1}, {1, 0, 0}), Angle::halfPI, 1);
}

TEST(Angle, EveryWayOfNamingADirectionAgrees) {
    for (int dir = 0; dir < Dir::Num; ++dir) {
        const int angle = Dir::angle[dir];
        for (const Vec3& ahead : {Angle::LookVector(angle), Angle::LookRotation(angle) * engine::VEC3_FORWARD,
                                  Dir::rotation[dir] * engine::VEC3_FORWARD, Angle::rotateY(engine::VEC3_FORWARD, angle),
                                  Vec3(Dir::dx[dir], 0, Dir::dy[dir]), -Dir::delta[Dir::reverse[dir]]}) {
            EXPECT_TRUE(engine::nearlyEqual(ahead, Dir::delta[dir])) << dir;
        }
        // Compared as a difference because the same direction may come back a whole turn away, and
        // within one unit to allow for rounding.
        EXPECT_NEAR(Angle::deltaAngle(Angle::getRotateY(Dir::rotation[dir]), angle), 0, 1);
    }
}

TEST(Angle, AnEasingOfOneSecondTakes61Frames) {
    int counter = Angle::InitLerpFactor();
    float sum = Angle::LerpFactorDelta(counter, 1.0f);
    // One sixtieth of 16384 is 273.07, cut to 273. Sixty such steps leave 4, so it takes a 61st to
    // reach 0.
    EXPECT_EQ(counter, 16384 - 273);
    int frames = 1;
    for (; counter > 0; ++frames) sum += Angle::LerpFactorDelta(counter, 1.0f);
    EXPECT_EQ(frames, 61);
    EXPECT_NEAR(sum, 1.0f, 1e-5f);

    for (const auto factor : {Angle::LerpFactor, Angle::LinearLerpFactor, Angle::LerpFactor2}) {
        counter = Angle::InitLerpFactor();
        EXPECT_LT(factor(counter, 1.0f), 0.03f);
        // A duration of zero completes at once and empties the counter.
        EXPECT_EQ(factor(counter, 0.0f), 1.0f);
        EXPECT_EQ(counter, 0);
    }
}

TEST(Angle, DistanceToALineAndToASegment) {
    const Vec3 end(0, 0, 10);
    EXPECT_EQ(Angle::distancePointAndLine({3, 0, 14}, {}, end, false), 3.0f);
    // Past the end of a segment the nearest point is the end itself, 3 and 4 away, hence 5; the
    // endless line is still only 3 away.
    EXPECT_EQ(Angle::distancePointAndLine({3, 0, 14}, {}, end, true), 5.0f);
    EXPECT_EQ(Angle::distancePointAndLine({3, 0, -4}, {}, end, true), 5.0f);
    EXPECT_EQ(Angle::distancePointAndLine({3, 0, 1}, {}, end, true), 3.0f);
    EXPECT_EQ(Angle::distancePointAndLine({3, 0, 1}, {}, {}, false), 0.0f);
}

TEST(Grid, RoundsDownAndCountsATouchAsACollision) {
    // -0.5 / 2 rounds down to -1, where cutting off the fraction would give 0.
    EXPECT_EQ(Grid(Vec3(-0.5f, 0.0f, 3.9f)).ToString(), "g(-1,1)");
    EXPECT_EQ(Grid::getGridCeterPosition({-0.5f, 7.0f, 3.9f}), Vec3(-1, 7, 3));
    EXPECT_TRUE(Grid(1, 1).collide(Vec2(5, 3), 1.0f));
    EXPECT_FALSE(Grid(1, 1).collide(Vec2(5, 5), 1.4f));
}

TEST(BrRandom, FollowsTheReferenceSequenceAndReplays) {
    BrRandom random;
    EXPECT_EQ(random.get(), 3701687786u);
    // An empty range returns its lower end without drawing, so the count stays at 1.
    EXPECT_EQ(random.Range(7, 3), 7);
    EXPECT_EQ(random.count(), 1);
    const BrRandom::Seed saved = random.seed();
    EXPECT_EQ(random.get(), 458299110u);
    random.setSeed(saved);
    // The restored seed draws 458299110 again, whose remainder by the width of 100 is 10.
    EXPECT_EQ(random.Range(-5, 95), -5 + 10);

    random.initialize(0x01020304);
    EXPECT_EQ(random.seed(), (BrRandom::Seed{123456789 ^ 0x01020304, 362436069 ^ 0x04010203, 521288629 ^ 0x02030401,
                                             88675123 ^ 0x03040102}));
}

TEST(WinColor, ArithmeticOnTheScaleOf128) {
    EXPECT_EQ(WinColor(0x80FF0000u), WinColor(255, 0, 0, 128));
    EXPECT_EQ(WinColor::white * WinColor::white, WinColor(126, 126, 126, 254));
    EXPECT_EQ((WinColor(0xFFFFFFFFu) * WinColor(0xFFFFFFFFu)).r, 252);
    for (const auto& [factor, channel] : {std::pair{0.7f, 88}, {2.0f, 254}, {3.0f, 255}, {-1.0f, 0}}) {
        EXPECT_EQ(WinColor::white * factor, WinColor(channel, channel, channel, 255)) << factor;
    }
    // The factor may lie outside 0 to 1. With black at 32 and white at 127, a factor of 2 gives 32
    // + 190 = 222, while -1 falls below zero and stops at 0.
    for (const auto& [k, channel] : {std::pair{0.5f, 79}, {2.0f, 222}, {-1.0f, 0}}) {
        EXPECT_EQ(WinColor::Lerp(WinColor::black, WinColor::white, k), WinColor(channel, channel, channel, 255)) << k;
    }
}

TEST(WinColor, ThePaletteGrows) {
    WinColor::resetColors();
    WinColor::registColor(13, WinColor::red);
    // Registering at 13 fills the gap before it with default colours, while an index past the end
    // yields white.
    EXPECT_EQ(WinColor::getColor(12), WinColor());
    EXPECT_EQ(WinColor::getColor(13), WinColor::red);
    EXPECT_EQ(WinColor::getColor(20), WinColor::white);
    WinColor::resetColors();
    EXPECT_EQ(WinColor::getColor(13), WinColor::white);
}

TEST(CatmullRomSpline, EndsOnItsThirdPoint) {
    Vec3 points[2];
    // The points run from the second control point to the third and leave out the start, so the
    // first of two lies halfway and the last is the third point itself.
    CatmullRomSpline::divide(points, {0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0});
    EXPECT_EQ(points[0], Vec3(1.5f, 1.125f, 0.0f));
    EXPECT_EQ(points[1], Vec3(2, 1, 0));
}

}  // namespace
}  // namespace brisel::test
