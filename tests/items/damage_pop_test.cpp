/*
 * Checks that a new damage number moves up just far enough to clear one already on show, and that
 * numbers shrink near the camera. The overlap is measured along the right and up axes of the view
 * and comes back as a distance, which the caller applies with raise.
 */
#include <gmock/gmock.h>

#include "items/field/damage_pop.h"
#include "items/field/pop_disp.h"

namespace brisel::test {
namespace {

constexpr Vec3 RIGHT{1.0f, 0.0f, 0.0f};
constexpr Vec3 UP{0.0f, 1.0f, 0.0f};

CDamagePop number(const Vec3& anchor, uint32_t damage, float scale = 1.0f) {
    CDamagePop pop;
    pop.initialize(anchor, damage, e_AttributeKind::None, false);
    pop.setScale(scale);
    return pop;
}

TEST(DamagePop, ANewNumberIsLiftedOnlyOffTheOnesItCovers) {
    struct Case {
        const char* what;
        Vec3 anchor;
        uint32_t damage;
        float scale;
        float lift;
    };
    // The number shown is 12 at the origin: 1.4 wide and 1.05 high, grown.
    const Case cases[] = {
        {"on top of it", {0.0f, 0.0f, 0.0f}, 34, 1.0f, 1.15f},
        {"half a digit higher", {0.0f, 0.5f, 0.0f}, 34, 1.0f, 0.65f},
        {"just above it", {0.0f, 1.05f, 0.0f}, 34, 1.0f, 0.0f},
        {"touching its side", {1.5f, 0.0f, 0.0f}, 34, 1.0f, 1.15f},
        {"a gap beside it", {2.0f, 0.0f, 0.0f}, 34, 1.0f, 0.0f},
        {"a longer one that reaches it", {2.0f, 0.0f, 0.0f}, 12345, 1.0f, 1.15f},
        {"in front of it, along the view", {0.0f, 0.0f, -3.0f}, 34, 1.0f, 1.15f},
        {"a small one, close to the camera", {0.0f, 0.5f, 0.0f}, 34, 0.5f, 1.125f},
    };
    // A number at the same spot has to rise by 1.15, the height of 1.05 and a gap of 0.1. One that
    // starts 0.5 higher needs 0.65. The gap is added only to numbers that overlap: one that starts
    // 1.05 higher stays put.
    const CDamagePop shown = number(Vec3(0.0f), 12);
    for (const Case& c : cases) {
        CDamagePop next = number(c.anchor, c.damage, c.scale);
        const float lift = next.overlap(shown, RIGHT, UP);
        EXPECT_NEAR(lift, c.lift, 1e-4f) << c.what;
        next.raise(UP * lift);
        // The gap also takes up rounding, so a second look finds exactly no overlap and the number
        // doesn't creep upwards.
        EXPECT_EQ(next.overlap(shown, RIGHT, UP), 0.0f) << c.what << ", once lifted";
    }
}

TEST(DamagePop, ANumberCloseToTheCameraShrinksToItsUsualSizeOnScreen) {
    // The scale is the distance divided by 16, kept between 0.25 and 1: 8 / 16 gives 0.5, while 1
    // / 16 would be too small to read and is raised to 0.25.
    for (const auto& [distance, scale] : {std::pair(30.0f, 1.0f), {16.0f, 1.0f}, {8.0f, 0.5f}, {1.0f, 0.25f}})
        EXPECT_EQ(CPopDisp::scaleAtDistance(distance), scale) << distance << " away";
}

}  // namespace
}  // namespace brisel::test
