/*
 * Checks the follow camera on a bare engine, without the game: where a target, angles and distance
 * place it, how it eases there, how a rectangle limits it, and how a second camera keeps up with
 * it.
 */
#include <gmock/gmock.h>

#include "characters/camera/follow_camera.h"
#include "characters/camera/target_camera.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

namespace brisel::test {
namespace {

class FollowCamera : public testing::Test {
protected:
    void step(int frames) {
        while (frames-- > 0) m_engine.step();
    }

    // Must stay ahead of the camera: members are initialized in this order, and the node is
    // created in the engine.
    engine::Engine m_engine;
    CFollowCamera& m_camera = Node::create("camera").addComponent<CFollowCamera>();
};

TEST_F(FollowCamera, EasesToAPoseAndCanBeStoppedOnTheWay) {
    m_camera.set({0.0f, 1.0f, 0.0f}, {30.0f, 90.0f}, 0.0f, 2.0f);
    // At distance 2 and a pitch of 30 degrees, the camera is 2 sin 30 = 1 above the target and 2
    // cos 30 = √3 behind it.
    EXPECT_LT(distance(m_camera.position(), Vec3(-std::sqrt(3.0f), 2.0f, 0.0f)), 1e-4f);
    EXPECT_LT(distance(m_camera.up(), Vec3(1.0f, 0.0f, 0.0f)), 1e-4f);
    EXPECT_LT(distance(m_camera.right(), Vec3(0.0f, 0.0f, -1.0f)), 1e-4f);

    m_camera.set({0.0f, 1.0f, 10.0f}, {30.0f, 90.0f}, 2.0f, 2.0f);
    step(60);
    // Halfway through the two seconds the camera has covered 10 sin 45 = 7.07 of the 10 units,
    // more than half, because it slows towards the end.
    EXPECT_NEAR(m_camera.position().z, 7.07f, 0.05f);
    m_camera.setLerp(false);
    step(60);
    EXPECT_NEAR(m_camera.position().z, 7.07f, 0.05f);
}

TEST_F(FollowCamera, ALevelCameraStillHasAWayUpTheScreen) {
    m_camera.set({}, {0.0f, 180.0f}, 0.0f, 8.0f);
    EXPECT_LT(distance(m_camera.up(), Vec3(0.0f, 0.0f, -1.0f)), 1e-4f);
}

TEST_F(FollowCamera, KeepsTheViewInsideTheRectangle) {
    m_camera.camera().fieldOfView = 30.0f;
    m_camera.camera().fixedAspect = 0.5f;
    const Vec3 inside = m_camera.cameraTargetPos({-9.0f, 7.0f, 9.0f}, {0.0f, 0.0f, 4.0f, 4.0f}, 15.0f);
    EXPECT_LT(distance(inside, Vec3(1.39f, 7.0f, 2.0f)), 0.01f);
    // An empty rectangle sets no limit.
    EXPECT_EQ(m_camera.cameraTargetPos({-9.0f, 7.0f, 9.0f}, {}, 15.0f), Vec3(-9.0f, 7.0f, 9.0f));
}

TEST_F(FollowCamera, ItsCopiesFollowItsPoseAndLens) {
    m_camera.initialize();
    m_camera.set({3.0f, 0.0f, 4.0f}, {55.0f, 0.0f}, 0.0f, 15.0f);
    m_camera.camera().fieldOfView = 20.0f;
    m_camera.resetFOV(1.0f);
    step(10);
    const engine::Camera& outlines = *CTargetCamera::Instance()->Camera();
    EXPECT_EQ(outlines.node().position(), m_camera.position());
    EXPECT_EQ(outlines.fieldOfView, m_camera.camera().fieldOfView);
    // The lens is on its way from 20 to 60 after ten frames and exactly at 60 once the second is
    // over.
    EXPECT_THAT(outlines.fieldOfView, testing::AllOf(testing::Gt(20.0f), testing::Lt(60.0f)));
    step(60);
    EXPECT_EQ(outlines.fieldOfView, 60.0f);
}

}  // namespace
}  // namespace brisel::test
