/*
 * Steps effects frame by frame and compares quad counts, positions, sizes and cache entries with
 * fixed values. A test fills the effect tables, calls load(), and then plays records through a
 * manager or a component, or feeds them straight to a CParticle. Table changes have to be in place
 * before load(). The fixture's emitter counts references, which tells whether an effect still
 * holds it. The expected numbers rest on sixty steps to the second.
 */
#include "core/maths/angle.h"
#include "effects/effect_test.h"
#include "effects/particle/fixed_particle.h"
#include "resources/textures/texture_resource.h"

namespace brisel::test {
namespace {

/// Whoever freezes the effects in these tests.
const engine::Tracked particleFreezer;

// With a span of 15 frames, particles start at frames 1, 16, 31, 46 and 61, so 1, 2 and 4 are
// alive at the first three counts. By frame 200 a one-off has lost all five, while Loop_Loop goes
// on emitting. Without a span all five start together, and even Loop_Loop does not emit them
// again.
TEST_F(Effects, Emission) {
    struct Case {
        uint32_t flag;
        float span;
        std::array<size_t, 4> aliveAt;  // frames 1, 20, 50 and 200
        bool ends;
    };
    // Five particles that live for a second; a span of 0.24 is 15 frames.
    const Case cases[] = {
        {Flag::Loop_Once, 0.0f, {5, 5, 5, 0}, true},
        {Flag::Loop_Once, 0.24f, {1, 2, 4, 0}, true},
        {Flag::Loop_Once | Flag::Bind, 0.0f, {5, 5, 5, 0}, false},
        {Flag::Loop_Loop, 0.0f, {5, 5, 5, 0}, false},
        {Flag::Loop_Loop, 0.24f, {1, 2, 4, 4}, false},
        {Flag::Loop_Animation, 0.24f, {1, 2, 2, 0}, true},
    };
    for (uint32_t i = 0; i < std::size(cases); ++i) addParticles(A + i, cases[i].flag).m_span = cases[i].span;
    load();
    for (uint32_t i = 0; i < std::size(cases); ++i) {
        emitter = &Node::create("emitter").addComponent<TestEmitter>();
        // A handle comes back for looping flags alone; a one-off plays just the same but returns
        // null.
        EXPECT_EQ(dispatcher.play(A + i, emitter) != nullptr, Flag::isLoop(cases[i].flag)) << i;
        std::vector<size_t> alive;
        for (const int frames : {1, 19, 30, 150}) {
            step(frames);
            alive.push_back(quadsShown(batch()));
            // The change of animation after frame 20 stops a Loop_Animation effect from emitting:
            // its two particles live on, so frame 50 shows 2 instead of 4. The other flags take no
            // notice.
            if (alive.size() == 2) ++emitter->animation;
        }
        EXPECT_THAT(alive, testing::ElementsAreArray(cases[i].aliveAt)) << i;
        // A bound or looping effect keeps its reference to the emitter even when no quad is left,
        // as the two cases with {5, 5, 5, 0} and no end show.
        EXPECT_EQ(emitter->references, cases[i].ends ? 0 : 1) << i;
        // Three of the cases leave an effect running, so the scene is emptied before the next one
        // counts its quads.
        engine::loadScene("Empty");
    }
}

TEST_F(Effects, ParticleMotion) {
    load();
    struct Case {
        const char* name;
        std::function<void(t_ParticleEffect&)> change;
        Vec3 afterHalfASecond;
    };
    // Thirty frames at speed 2 cover 1.0. Acceleration changes the speed before the move, so the
    // fall is 8 * (1 + 2 + ... + 30) / 3600 = 1.0333, not the 1.0 of the exact formula. Damping of
    // 6 keeps 0.9 of the speed per frame: 2 / 60 * (0.9 + ... + 0.9^30) = 0.2873.
    const Case cases[] = {
        {"along the bone", [](auto&) {}, {1.0f, 0.0f, 0.0f}},
        {"in the world", [](auto& r) { r.m_flag = Flag::NotBindAngle; }, {0.0f, 0.0f, 1.0f}},
        {"upward", [](auto& r) { r.m_flag = Flag::NotBindAngle, r.m_minAngleX = r.m_maxAngleX = -16384; }, {0.0f, 1.0f, 0.0f}},
        {"falling", [](auto& r) { r.m_accel.y = -8.0f; }, {1.0f, -1.0333f, 0.0f}},
        {"damped", [](auto& r) { r.m_damping = 6.0f; }, {0.2873f, 0.0f, 0.0f}},
    };
    // The quarter turn about y points the node's forward axis along +x, which tells a particle
    // that follows the node from one that ignores its angle and goes along +z.
    emitter->node().setEuler({0.0f, 90.0f, 0.0f});
    for (const Case& test : cases) {
        t_ParticleEffect record = particleRecord(A);
        record.m_minSpeed = record.m_maxSpeed = 2.0f;
        test.change(record);
        CParticle particle;
        particle.initialize(record, emitter->node());
        for (int frame = 0; frame < 30; ++frame) particle.calc();
        EXPECT_LT(distance(particle.position(), test.afterHalfASecond), 1e-3f) << test.name;
    }

    t_ParticleEffect gather = particleRecord(A, Flag::Gather);
    gather.m_generateRange = 2.0f;
    gather.m_accel = {10.0f, 99.0f, 99.0f};
    CParticle particle;
    particle.initialize(gather, emitter->node());
    // A gathering particle starts in the outer fifth of its range: 0.8 * 2 = 1.6 up to 2.
    EXPECT_THAT(length(particle.position()), testing::AllOf(testing::Ge(1.6f), testing::Le(2.0f)));
    while (particle.calc()) continue;
    // The length is squared, so the particle has to end within about 0.32 of the origin.
    EXPECT_LT(engine::lengthSquared(particle.position()), 0.1f);
}

TEST_F(Effects, AParticleFadesLateAndItsFramesLastAsLongAsTheirPredecessors) {
    // Rounded up to whole steps, 0.11 s lasts 7 frames (6.6) and 0.31 s lasts 19 (18.6).
    billboards.aBillboard[0].aFrame[0].m_frame = 0.11f;
    billboards.aBillboard[0].aFrame[1].m_frame = 0.31f;
    load();
    t_ParticleEffect record = particleRecord(A);
    record.m_lifeTime = 2.0f;
    record.m_endSize = 4.0f;
    record.m_sizeFadeTime = 0.25f;
    record.m_alphaFadeTime = 0.5f;
    CParticle particle;
    particle.initialize(record, *batch().reference(SPRITE), emitter->node());

    std::vector<int> changes;
    for (int frame = 1; frame <= 90; ++frame) {
        const CBillboardAnimationFrame* before = particle.frame();
        particle.update();
        if (particle.frame() != before) changes.push_back(frame);
        if (frame < 30) {
            EXPECT_EQ(particle.calcSize(), 1.0f);
        }
    }
    // The gaps are 7, 7, 19, 7, 19, 7, 19. The first picture lasts its own 7 frames, then the
    // second lasts the first one's 7 and the first lasts the second one's 19.
    EXPECT_THAT(changes, testing::ElementsAre(7, 14, 33, 40, 59, 66, 85));
    // Size starts to change at 0.25 of the two seconds, which is frame 30. At frame 90, 1.0 s of
    // the remaining 1.5 s has gone by: 1 + (4 - 1) * 2 / 3 = 3.
    EXPECT_NEAR(particle.calcSize(), 3.0f, 1e-3f);
    // Alpha holds until half the life, frame 60, and is halfway down at frame 90: 200 becomes 100.
    EXPECT_NEAR(particle.calcAlpha(200), 100, 1);
}

TEST_F(Effects, AReleasedEffectDiesOutTakesItsLinkAlongAndIsReused) {
    t_ParticleEffect& record = addParticles(A, Flag::Loop_Loop);
    record.m_span = 0.1f;
    record.m_mLink = B;
    addBillboard(B, Flag::Loop_Loop);
    addParticles(C, Flag::Loop_Loop).m_fcBone = TestEmitter::HAND;
    load();
    const Ref<IEffectOne> first = dispatcher.play(A, emitter);
    const Node* node = first->transform();
    step(10);
    first->release();
    // A hundred steps would outlast any particle here, so the three quads (two particles and the
    // linked billboard) prove that nothing ages while blocked, not even a released effect.
    dispatcher.setBlock(true, particleFreezer, "the test");
    step(100);
    EXPECT_EQ(quadsShown(batch()), 3u);
    dispatcher.setBlock(false, particleFreezer, "the test");
    // The second particle starts at about frame 7 and dies near frame 67; ten frames had passed
    // before the block, which leaves 57. The handle turns null by itself when the effect ends.
    EXPECT_NEAR(framesUntil([&] { return first == nullptr; }), 57, 2);
    EXPECT_EQ(emitter->references, 0);

    // The new effect runs on the node of the finished one.
    EXPECT_EQ(dispatcher.play(C, emitter)->transform(), node);
    EXPECT_EQ(first, nullptr) << "the old handle must not lead to the new effect";
    emitter->hand->destroyNow();
    EXPECT_EQ(dispatcher.play(C, emitter), nullptr);
    EXPECT_EQ(log.take("can't find parent transform:hand"), 1u);
    EXPECT_EQ(CParticleEffectMgr::Instance()->cacheSize(), 1u);
}

TEST_F(Effects, AFixedParticlePlaysWhileItsNodeIsActive) {
    addParticles(A, Flag::Loop_Loop).m_span = 0.1f;
    load();
    auto& fixed = Node::create("torch").addComponent<CFixedParticle>();
    fixed.Upper = fixed.Lower = 1;
    // A span of 0.1 s is longer than three frames, so one particle is out.
    step(3);
    EXPECT_EQ(quadsShown(batch()), 1u);
    fixed.node().setActive(false);
    step();
    EXPECT_EQ(quadsShown(batch()), 0u);
    fixed.node().destroyNow();
    // Seventy steps outlast the particle's sixty, after which the effect is in the cache instead
    // of gone with the torch.
    step(70);
    EXPECT_EQ(CParticleEffectMgr::Instance()->cacheSize(), 1u);
}

TEST_F(Effects, CubeBurstsShareOnePool) {
    load();
    cubes().node().addComponent<engine::Renderer>();
    cubes().initialize(makeSheet());
    const Color32 orange{255, 128, 0, 255};
    const auto burst = [&](bool critical) { cubes().crash({&orange, 1}, {}, critical, 3.0f, 5.0f); };
    burst(false);
    EXPECT_EQ(cubes().particles().size(), 24u);
    // Eight critical bursts on top of the first 24 cubes run into the limit of 256.
    for (int i = 0; i < 8; ++i) burst(true);
    EXPECT_EQ(cubes().particles().size(), 256u);

    dispatcher.setBlock(true, particleFreezer, "the test");
    step(10);
    EXPECT_EQ(quadsShown(cubes()), 256u);
    EXPECT_EQ(shown(cubes()).colors[0], (Color32{127, 64, 0, 255}));
    EXPECT_TRUE(std::ranges::is_sorted(cubes().particles(), {}, &CCubeParticle::depth));
    // The block is still on, yet the cubes age: the 10 steps above and these 50 make up their one
    // second.
    EXPECT_NEAR(framesUntil([&] { return cubes().particles().empty(); }), 50, 2);

    burst(false);
    engine::loadScene("Empty");
    EXPECT_TRUE(cubes().particles().empty());
    // The angle moves by speed / 60 and wraps at 6: 5.9 + 0.4 = 6.3 becomes 0.3, and 0.1 - 0.4 =
    // -0.3 becomes 5.7.
    EXPECT_NEAR(CCubeParticle::tumble(5.9f, 24.0f), 0.3f, 1e-5f);
    EXPECT_NEAR(CCubeParticle::tumble(0.1f, -24.0f), 5.7f, 1e-5f);
}

TEST_F(Effects, ACubeEffectEmitsOneCubeAFrame) {
    cubeEffects.m_aParticleEffect = {particleRecord(A), particleRecord(B, Flag::Loop_Loop | Flag::Bind)};
    load();
    const auto play = [&](uint32_t id) { return CCubeParticleMgr::Instance()->play(id, emitter, {}); };
    const Ref<IEffectOne> once = play(A);
    step(3);
    EXPECT_EQ(cubes().particles().size(), 3u);
    // The fifth and last cube starts at frame 5 and lives for sixty more, so the effect ends at
    // about frame 66, three of which are already over.
    EXPECT_NEAR(framesUntil([&] { return once == nullptr; }), 63, 1);

    // A loop starts to count only when its bone is gone.
    const Ref<IEffectOne> loop = play(B);
    step(20);
    emitter->node().setActive(false);
    step(20);
    // Twenty cubes came while the bone was active, then the five that the record allows.
    EXPECT_EQ(cubes().particles().size(), 25u);
    loop->release();
    step();
    // A release stops the emission and gives the emitter back at once, while the cubes already out
    // live on.
    EXPECT_EQ(cubes().particles().size(), 25u);
    EXPECT_EQ(emitter->references, 0);
}

}  // namespace
}  // namespace brisel::test
