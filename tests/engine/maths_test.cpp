/*
 * Pins down the conventions of the vector, rotation and camera maths: the order of Euler turns,
 * the results for input without a direction, and the way from a point to the screen and back. The
 * first two tests call free functions; the last needs an engine for its camera node.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

TEST(Space, RotationsFollowTheConventions) {
    const std::tuple<Vec3, Vec3, Vec3> cases[] = {
        {{0, 90, 0}, VEC3_FORWARD, VEC3_RIGHT},
        {{90, 0, 0}, VEC3_FORWARD, VEC3_DOWN},
        {{90, 90, 90}, VEC3_RIGHT, VEC3_RIGHT},  // z takes it up, x forward, y back to the right
    };
    for (const auto& [euler, from, to] : cases) EXPECT_LT(distance(fromEuler(euler) * from, to), 1e-5f);

    // Angles come back between 0 and 360, so 350 must not turn into -10. At a pitch of 90, y and z
    // turn about the same axis, and the whole turn has to be reported as y.
    for (const Vec3& euler : {Vec3(30, 200, 10), Vec3(350, 0, 0), Vec3(90, 45, 0), Vec3()})
        EXPECT_LT(distance(toEuler(fromEuler(euler)), euler), 0.01f);
    EXPECT_TRUE(nearlyEqual(lookRotation({1, -1, 0}), fromEuler(45, 90, 0)));
}

TEST(Space, DegenerateInputGivesNoNaN) {
    // A vector this short counts as zero instead of being blown up to length 1.
    EXPECT_EQ(normalized(Vec3(9e-6f, 0, 0)), Vec3());
    EXPECT_EQ(lookRotation({}), Quat());
    EXPECT_LT(distance(lookRotation(VEC3_DOWN) * VEC3_FORWARD, VEC3_DOWN), 1e-5f);
    // Opposite directions have no unique path between them; the length is still interpolated, (1 +
    // 3) / 2 = 2.
    EXPECT_NEAR(length(slerp(VEC3_UP, VEC3_DOWN * 3.0f, 0.5f)), 2.0f, 1e-5f);
    EXPECT_EQ(angleBetween(Vec3(), VEC3_UP), 0.0f);
    // The factor is clamped to 1.
    EXPECT_EQ(lerp(1.0f, 3.0f, 7.0f), 3.0f);
}

TEST(Space, AScreenRayLeadsBackToItsPoint) {
    Engine engine;
    auto& camera = Node::create("camera").addComponent<Camera>();
    camera.node().setPosition({0, 10, -10});
    camera.node().lookAt({});
    const Vec3 northEast(2, 0, 3);
    const Vec3 pixel = camera.worldToScreen(northEast);
    // The point lies to the right of the one looked at and beyond it, so it appears further right
    // and higher up: y grows upwards on the screen.
    EXPECT_TRUE(pixel.x > 375 && pixel.y > 667 && pixel.z > 0);
    const Ray ray = camera.screenRay(pixel);
    // With a direction of length 1, the cross product's length is the distance of the point from
    // the ray.
    EXPECT_LT(length(cross(northEast - ray.origin, ray.direction)), 1e-3f);
}

}  // namespace
}  // namespace engine
