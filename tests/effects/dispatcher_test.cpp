/*
 * Tests how effect tables are read and how the dispatcher turns an id into a playing effect. An id
 * leads to a sound, billboard, particle or model effect, possibly by way of a redirect, and an
 * effect may link to another. Effects played at a position borrow a pooled emitter, and the idle
 * count shows whether it has come back. Log lines that a test provokes must be taken out, because
 * TearDown fails on leftovers.
 */
#include "effects/effect_test.h"

namespace brisel::test {
namespace {

TEST(EffectTables, ReadBytesWrittenByHand) {
    t_SoundEffectHeader sounds;
    ASSERT_TRUE(sounds.read(std::vector<uint8_t>{0x10, 0x10, 0xED, 0xFE, 1, 0, 1, 0, 0, 53, 0, 0, 0, 52, 2, 0, 0, 53}));
    EXPECT_EQ(sounds.m_aData.at(0).m_mAssetBundle, MulId(52, 0, 0));
    EXPECT_EQ(sounds.m_aData.at(0).m_idClip, MulId(53, 0, 2));

    // Zeros, but for a few telling bytes at the offsets of the formats.
    const auto zerosWith = [](size_t size, std::initializer_list<std::pair<size_t, uint8_t>> marks) {
        // With all else zero, a field read from a wrong offset loses its mark or picks up
        // another's. A mark beyond the size throws in at().
        std::vector<uint8_t> bytes(size);
        for (const auto& [offset, value] : marks) bytes.at(offset) = value;
        return bytes;
    };
    t_EffectAttribute redirect;
    ASSERT_TRUE(redirect.read(zerosWith(28, {{4, 1}, {12, 2}, {24, 3}})));
    EXPECT_EQ(std::tuple(redirect.m_mNoneId, redirect.m_mWaterId, redirect.m_mDarkId), std::tuple(1u, 2u, 3u));

    t_Billboards billboards;
    // A lone 0x40 in the top byte of a little-endian float reads as 2.0, and 0x3F as 0.5.
    ASSERT_TRUE(billboards.read(zerosWith(57, {{0, 1}, {24, 0x11}, {43, 0x40}, {44, 1}, {51, 9}, {56, 0x3F}})));
    const t_Billboard& billboard = billboards.aBillboard.at(0);
    EXPECT_EQ(std::tuple(billboard.m_flag, billboard.m_rotate), std::tuple(0x11u, 2.0f));
    EXPECT_EQ(std::tuple(billboard.aFrame.at(0).m_color.r, billboard.aFrame.at(0).m_frame), std::tuple(9, 0.5f));

    t_ParticleEffect particles;
    ASSERT_TRUE(particles.read(zerosWith(106, {{20, 7}, {53, 0x40}, {79, 0xC0}, {105, 0x3F}})));
    EXPECT_EQ(std::tuple(particles.m_num, particles.m_accel.x, particles.m_minAngleY, particles.m_alphaFadeTime),
              std::tuple(7, 2.0f, -16384, 0.5f));

    t_ModelEffect model;
    ASSERT_TRUE(model.read(zerosWith(73, {{4, 5}, {51, 0x40}, {63, 128}, {64, 1}, {72, 0x3F}})));
    EXPECT_EQ(std::tuple(model.m_mMesh, model.m_scale.x, model.m_color.a, model.m_aFrame.at(0).m_frame),
              std::tuple(5u, 2.0f, 128, 0.5f));
}

TEST_F(Effects, ManagersFinishLoadingWhenTheirDataIsMissing) {
    // load() has not run yet: a manager that finds no data has to report it and stop loading, or
    // whoever waits for it would wait forever.
    EXPECT_FALSE(CParticleEffectMgr::Instance()->isLoading());
    EXPECT_FALSE(CCubeParticleMgr::Instance()->isLoading());
    EXPECT_FALSE(CModelEffectMgr::Instance()->isLoading());
    EXPECT_EQ(log.take("can't load CSerializableScript:000_003_00001"), 1u);
    EXPECT_EQ(log.take("can't load texture resource for cubes"), 1u);
    load();

    const Color32 red{255, 0, 0, 255};
    cubes().crash({&red, 1}, {}, false, 1.0f, 2.0f);
    step(5);
    // One colour breaks into 24 cubes, which are simulated even though they cannot be drawn.
    EXPECT_EQ(cubes().particles().size(), 24u);
    EXPECT_EQ(cubes().index(), 0) << "without a texture nothing may pile up in the mesh";
    EXPECT_FALSE(dispatcher.initialize({}));
    EXPECT_EQ(log.take("assetload error!!"), 1u);
}

TEST_F(Effects, AnIdentifierKeepsItsFirstKind) {
    sounds.m_aData.push_back({.m_id = A, .m_mAssetBundle = {}, .m_idClip = A});
    addBillboard(A);
    addBillboard(B);
    addParticles(B);
    addParticles(C);
    load();
    using Type = CEffectMgr::e_EffectType;
    // A is both a sound and a billboard, B both a billboard and particles. Sounds come before
    // billboards and billboards before particles; Num means that nothing was found.
    EXPECT_EQ(dispatcher.getEffectType(A), Type::SoundEffect);
    EXPECT_EQ(dispatcher.getEffectType(B), Type::Billboard);
    EXPECT_EQ(dispatcher.getEffectType(C), Type::Particle);
    EXPECT_EQ(dispatcher.getEffectType(77), Type::Num);
    EXPECT_EQ(log.take("can't find effect:000_000_00077"), 1u);
    // B exists, but as a billboard, and that does not count as a sound.
    dispatcher.playSE(B);
    EXPECT_EQ(log.take("can't find SE:001_000_00002"), 1u);
}

TEST_F(Effects, ARedirectChoosesByElement) {
    t_EffectAttribute& redirect = redirects.m_aEffectAttribute.emplace_back();
    redirect.m_mId = A;
    redirect.m_mNoneId = B;
    redirect.m_mWaterId = C;
    addBillboard(B, Flag::Loop_Loop);
    addBillboard(C, Flag::Loop_Loop);
    load();
    // Element 2 picks m_mWaterId. Elements 0 and 6 and the negative one end at m_mNoneId, so an
    // odd element still plays something.
    for (const auto& [element, expected] : {std::pair{0, B}, {2, C}, {6, B}, {-1, B}}) {
        EXPECT_EQ(dispatcher.play(A, emitter, static_cast<e_AttributeKind>(element))->id(), expected) << element;
    }
}

TEST_F(Effects, ACircleOfLinksIsCutOff) {
    t_EffectAttribute& redirect = redirects.m_aEffectAttribute.emplace_back();
    redirect.m_mId = redirect.m_mNoneId = A;
    addParticles(B).m_mLink = B;
    load();
    // A redirects to itself and no effect is reached, so the result is null and the borrowed
    // emitter is idle again.
    EXPECT_EQ(dispatcher.play(A, Vec3()), nullptr);
    EXPECT_EQ(dispatcher.idleEmitterCount(), 1u);
    dispatcher.play(B, emitter);
    // B links to itself. Each level starts particles that take a reference, until the nesting
    // limit cuts the chain; the effects started so far keep playing.
    EXPECT_EQ(emitter->references, CEffectMgr::MAX_NESTING);
    EXPECT_EQ(log.take("leads back to itself"), 2u);
}

TEST_F(Effects, APositionalEmitterLastsAsLongAsItsEffects) {
    sounds.m_aData.push_back({.m_id = A, .m_mAssetBundle = {}, .m_idClip = A});
    addBillboard(B, Flag::Bind).m_mLink = C;
    // The billboard named here does not exist, so the particles fail to start and let go of the
    // emitter at once.
    addParticles(C).m_mBillboardId = MulId(9, 9, 9);
    load();
    dispatcher.play(A, Vec3());
    EXPECT_EQ(dispatcher.idleEmitterCount(), 1u) << "nothing holds it after a sound";

    // The link takes the emitter and gives it back before the billboard has started.
    dispatcher.play(B, Vec3());
    step(5);
    EXPECT_EQ(batch().playingCount(), 1u);
    // The emitter must not be idle while the billboard still uses it, or the next effect could
    // move it away.
    EXPECT_EQ(dispatcher.idleEmitterCount(), 0u);
    step(20);
    EXPECT_EQ(dispatcher.idleEmitterCount(), 1u);

    // Takes the pooled emitter again. The scene change has to end the billboard and return the
    // emitter once; the count of 1 shows that it was neither lost nor entered twice.
    dispatcher.play(B, Vec3());
    engine::loadScene("Empty");
    EXPECT_EQ(batch().playingCount(), 0u);
    EXPECT_EQ(dispatcher.idleEmitterCount(), 1u);

    EXPECT_EQ(log.take("can't find CBillboardEffect:009_009_00009"), 2u);
    // Released without a reference having been taken: this is reported, and the emitter is still
    // listed as idle just once.
    dispatcher.getEffectEmitter({})->releaseEmitter();
    EXPECT_EQ(log.take("reference counter error!"), 1u);
    EXPECT_EQ(dispatcher.idleEmitterCount(), 1u);
}

}  // namespace
}  // namespace brisel::test
