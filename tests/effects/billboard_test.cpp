/*
 * Tests billboards, trails and camera shakes from start to end, along with the curve that smooths
 * a trail. A test adds definitions, loads them, plays them through the dispatcher and steps; it
 * then reads the quads of the batch's mesh. The emitter's reference count shows whether an effect
 * still holds on to it.
 */
#include "effects/billboard/hermite_curve.h"
#include "effects/effect_test.h"
#include "engine/physics/collider.h"

namespace brisel::test {
namespace {

/// Whoever freezes the effects in these tests.
const engine::Tracked freezer;

TEST_F(Effects, ABillboardBlendsThroughItsFramesAndEnds) {
    addBillboard(A).aFrame[0].m_frame = 0.105f;
    billboards.aBillboard.back().aFrame[1].m_frame = 0.205f;
    load();
    EXPECT_EQ(dispatcher.play(A, emitter), nullptr);
    EXPECT_EQ(emitter->references, 1);

    // The first frame's overshoot is dropped: the second starts in step 7 with all its time.
    int steps = 0;
    // In step 13 the second frame is six steps old, 0.1 of its 0.205 seconds or 49 percent, and
    // red is 58. In step 19 it is twelve steps old, 98 percent, and red is 117. One more step
    // takes it past its end.
    for (const auto& [frame, red] : {std::pair{1, 0}, {7, 0}, {8, 9}, {13, 58}, {19, 117}}) {
        step(frame - std::exchange(steps, frame));
        ASSERT_EQ(quadsShown(batch()), 1u) << frame;
        EXPECT_EQ(shown(batch()).colors[0].r, red) << frame;
    }
    step();
    EXPECT_EQ(quadsShown(batch()), 0u);
    EXPECT_EQ(emitter->references, 0);
}

TEST_F(Effects, WhatEndsABillboard) {
    struct Case {
        uint32_t flag;
        std::function<void()> event;
        bool goesOn;
    };
    // Frozen time ends nothing, not even after 100 steps. A new animation ends just the kind tied
    // to it. Switching the emitter off ends a bound effect but not a free one, while destroying
    // the emitter lets even a bound one go on.
    const Case cases[] = {
        {Flag::Loop_Loop, [&] { step(100); }, true},
        {Flag::Loop_Once, [&] { dispatcher.setBlock(true, freezer, "the test"), step(100); }, true},
        {Flag::Loop_Once, [&] { ++emitter->animation; }, true},
        {Flag::Loop_Animation, [&] { ++emitter->animation; }, false},
        {Flag::Loop_Loop, [&] { emitter->node().setActive(false); }, true},
        {Flag::Loop_Loop | Flag::Bind, [&] { emitter->node().setActive(false); }, false},
        {Flag::Loop_Loop | Flag::Bind, [&] { emitter->node().destroyNow(); }, true},
    };
    for (uint32_t i = 0; i < std::size(cases); ++i) addBillboard(A + i, cases[i].flag);
    load();
    for (uint32_t i = 0; i < std::size(cases); ++i) {
        // Some events switch the emitter off or destroy it, so each case gets a new one.
        emitter = &Node::create("emitter").addComponent<TestEmitter>();
        const Ref<IEffectOne> handle = dispatcher.play(A + i, emitter);
        // A handle is given out for looping effects alone; others end by themselves and yield
        // null.
        EXPECT_EQ(handle != nullptr, Flag::isLoop(cases[i].flag)) << i;
        step();
        cases[i].event();
        step();
        EXPECT_EQ(quadsShown(batch()), cases[i].goesOn ? 1u : 0u) << i;
        dispatcher.setBlock(false, freezer, "the test");
        // Clears away what is still playing before the next case, and a Ref to an ended effect
        // then reads as null.
        engine::loadScene("Empty");
        EXPECT_EQ(handle, nullptr);
    }
}

TEST_F(Effects, BillboardsFollowOnlyWhenBoundAndAreDrawnNearestFirst) {
    addBillboard(A, Flag::Loop_Loop);
    addBillboard(B, Flag::Loop_Loop | Flag::Bind);
    load();
    dispatcher.play(A, emitter);
    dispatcher.play(B, emitter);
    emitter->node().setPosition({0.0f, 0.0f, -3.0f});
    step();
    // Each is pulled two units toward the camera.
    EXPECT_NEAR(shown(batch()).positions[0].z, -5.0f, 0.01f);
    EXPECT_NEAR(shown(batch()).positions[4].z, -2.0f, 0.01f);
}

TEST_F(Effects, BillboardsThatCannotStart) {
    addBillboard(A, Flag::Collision).m_mLink = B;
    addBillboard(B).m_fcBone = FiveCC("tail");
    addBillboard(C).aFrame.clear();
    load();
    auto& collider = emitter->node().addComponent<engine::SphereCollider>();
    // While the collider is enabled A does not start, and neither does its link: B's missing bone
    // is not reported yet.
    dispatcher.play(A, emitter);
    dispatcher.play(C, emitter);
    dispatcher.play(B, nullptr);
    EXPECT_EQ(log.take("emitter is NULL"), 1u);
    EXPECT_EQ(emitter->references, 0);

    // Now A starts and holds the one reference, and its link B is tried and fails on the bone.
    collider.setEnabled(false);
    dispatcher.play(A, emitter);
    EXPECT_EQ(log.take("can't find transform:tail"), 1u);
    EXPECT_EQ(emitter->references, 1);
}

TEST(HermiteCurve, LeavesOutItsEnds) {
    const auto xOf = [](const Vec3& v0, const Vec3& v1) {
        std::vector<float> xs;
        for (const Vec3& point : HermiteCurve::divide({}, v0, engine::VEC3_RIGHT, v1, 4)) xs.push_back(point.x);
        return xs;
    };
    const auto near = [](std::vector<float> xs) { return testing::Pointwise(testing::FloatNear(1e-5f), xs); };
    // Four points lie at t = 0.2, 0.4, 0.6 and 0.8. With zero tangents x is 3t² - 2t³, so 0.12 -
    // 0.016 = 0.104 at the first. A start tangent of 1 adds t(1 - t)², here 0.128, which gives the
    // 0.232 of the third case.
    EXPECT_THAT(xOf({}, {}), near({0.104f, 0.352f, 0.648f, 0.896f}));
    EXPECT_THAT(xOf(engine::VEC3_RIGHT, engine::VEC3_RIGHT), near({0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_THAT(xOf(engine::VEC3_RIGHT, {}), near({0.232f, 0.496f, 0.744f, 0.928f}));
    // Without its part along the first vector, (1, 1, 0) leaves (0, 1, 0).
    EXPECT_TRUE(engine::nearlyEqual(HermiteCurve::normal({2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}), engine::VEC3_UP));
}

TEST_F(Effects, ATrailGrowsToThreeSegmentsAndFadesTowardItsTail) {
    t_Billboard& trail = addBillboard(A, Flag::TrajectoryAxis | Flag::Loop_Loop);
    trail.m_width = 0.0f;
    trail.m_height = 2.0f;
    addBillboard(B, Flag::Trajectory).m_origin = FiveCC("tail");
    load();
    dispatcher.play(A, emitter);
    float x = 0.0f;
    // The bone moves one unit per step. The first position makes no segment yet, the first segment
    // has three quads, and each further one adds four. In the fifth step the oldest segment is
    // dropped, so the count stays at 11.
    for (const size_t quads : {0, 3, 7, 11, 11}) {
        emitter->node().setPosition({x++, 0.0f, 0.0f});
        step();
        EXPECT_EQ(quadsShown(batch()), quads);
    }
    // The oldest segment, from x = 1 to 2, starts upward; the newest ends short of the bone.
    const engine::Mesh& ribbon = shown(batch());
    EXPECT_LT(distance(ribbon.positions[1], Vec3(1.072f, 0.128f, 0.0f)), 1e-4f);
    // Eleven quads have 44 corners, so 42 and 43 are the last ones, at the fresh end of the trail.
    EXPECT_LT(distance(ribbon.positions[42], Vec3(3.8f, 2.0f, 0.0f)), 1e-4f);
    EXPECT_EQ(ribbon.colors[0].a, 0);
    EXPECT_GE(ribbon.colors[43].a, 254);

    dispatcher.play(B, emitter);
    step();
    EXPECT_EQ(log.take("m_root == null:tail"), 1u);
    // Unlike a plain bound billboard, a trail ends when its emitter is destroyed.
    emitter->node().destroyNow();
    step();
    EXPECT_EQ(batch().playingCount(), 0u);
}

TEST_F(Effects, AShakeJoltsTheCameraWithinItsSize) {
    addBillboard(A, Flag::CameraShake | Flag::Loop_Loop).m_height = 0.0f;
    load();
    const Vec3 rest = camera->position();
    dispatcher.play(A, emitter);
    float widest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        // The camera is put back at the end of each round, so every jolt is measured from the same
        // place. With a height of 0 it can move sideways but not up or down.
        const Vec3 jolt = camera->position() - rest;
        widest = std::max(widest, std::abs(jolt.x));
        EXPECT_TRUE(jolt.y == 0.0f && engine::nearlyEqual(camera->up(), engine::VEC3_UP));
        camera->setPosition(rest);
    }
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.5f), testing::Le(1.0f)));
    EXPECT_EQ(quadsShown(batch()), 0u);

    // A frozen shake must leave the camera alone, not hold it at its last jolt.
    dispatcher.setBlock(true, freezer, "the test");
    step();
    EXPECT_EQ(camera->position(), rest);
}

}  // namespace
}  // namespace brisel::test
