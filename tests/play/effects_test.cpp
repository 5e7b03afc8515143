/*
 * Plays the game's effects in a running scene and checks them through screenshots, node counts,
 * the pool of idle emitters and the log. The first test goes from a calm picture through playing,
 * frozen, woken and released effects to long repeated runs, and each stage builds on the state
 * that the previous one left. The others load a model table with one missing mesh and drive the
 * particle viewer by taps.
 */
#include "characters/model/animation_event.h"
#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "core/config/layers.h"
#include "effects/cube/cube_particle_mgr.h"
#include "effects/effect_mgr.h"
#include "effects/model/model_effect_mgr.h"
#include "effects/particle/particle_effect_mgr.h"
#include "effects/particle/particle_emitter.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "map/map.h"
#include "support/pictures.h"
#include "support/play.h"

namespace brisel::test {
namespace effects {

constexpr MulId FLAME{9, 0, 14};
constexpr MulId FIREBALL{5, 2, 10};
constexpr MulId SLASH{4, 1, 0};
constexpr MulId CUBE_FOUNTAIN{9, 5, 1};

/// Something that glides east and can be destroyed.
struct Glider : Component, IEffectEmitter {
    // Whichever index is asked for, an effect bound to a glider gets this one moving node.
    Node* getTransform(uint32_t) override { return &node(); }
    void tick() override { node().setPosition(node().position() + engine::VEC3_RIGHT * deltaTime()); }
};

/// Every effect that the content names itself, on the hero.
void playEverything(Driver& game) {
    constexpr uint32_t PACKERS_OWN[] = {MulId::Id(9, 1, 0) >> 16, MulId::Id(9, 2, 0) >> 16};
    // An id counts as excluded when it matches above its low 16 bits, so each entry of the list
    // rules out a whole group. The others get two frames each before release, and the closing
    // three seconds let what is still fading end.
    for (const uint32_t id : CEffectMgr::Instance()->enumrate()) {
        if (std::ranges::count(PACKERS_OWN, id >> 16) != 0) continue;
        Ref<IEffectOne> loop = game.hero().shape()->animationEvent()->play(id);
        game.step(2);
        releaseEffect(loop);
    }
    game.step(3 * Driver::SECOND);
}

// Cycles through the five kinds, one effect a frame, so a count of 200 plays each kind 40 times.
// The two seconds at the end let them finish, so that callers count nodes and emitters at rest.
void playAtPositions(Driver& game, int count) {
    constexpr uint32_t KINDS[] = {c_Effect::Hit, c_Effect::Parry, c_Effect::HammerBreak, SLASH, MulId::Id(53, 2, 0)};
    for (int i = 0; i < count; ++i) {
        CEffectMgr::Instance()->play(KINDS[i % std::size(KINDS)], game.hero().position());
        game.step();
    }
    game.step(2 * Driver::SECOND);
}

TEST_F(Play, Effects) {
    newGame();
    CEffectMgr& effects = *CEffectMgr::Instance();
    CCubeParticles& cubes = *CCubeParticleMgr::Instance()->cubeparticles();
    const Vec3 here = hero().position();
    const size_t idleNodes = engine::nodeCount();
    // The node is a live reference while calmEye is a copy from before the first effect, which
    // lets the later comparison reveal a lasting shift.
    const Node& eye = engine::Camera::main()->node();
    const Vec3 calmEye = eye.position();
    const engine::Image calm = screenshot("effects_none");

    auto& glider = Node::create("glider").addComponent<Glider>();
    glider.node().setPosition(here + Vec3(-3.0f, 1.0f, -4.0f));
    const Ref<IEffectOne> flame = effects.play(FLAME, &glider);
    const Ref<IEffectOne> fountain = CCubeParticleMgr::Instance()->play(CUBE_FOUNTAIN, &glider, e_AttributeKind::None);
    Ref<IEffectOne> fireball = effects.play(FIREBALL, here + Vec3(3.0f, 1.0f, -4.0f));
    ASSERT_TRUE(flame && fountain && fireball);
    step(SECOND);
    // The glider has moved on for a second by now, so a flame left at its starting point would
    // miss this tolerance.
    EXPECT_LT(distance(flame->transform()->position(), glider.node().position()), 0.3f);

    // This effect yields nothing when it is asked to follow an emitter. playAtPositions gives it a
    // position instead.
    EXPECT_EQ(effects.play(SLASH, &hero()), nullptr);
    effects.play(c_Effect::HammerBreak, here + Vec3(0.0f, 0.0f, 7.0f));
    effects.play(c_Effect::Hit, here + Vec3(-3.0f, 1.0f, 1.0f), e_AttributeKind::Water);
    effects.play(c_Effect::Parry, here + Vec3(3.0f, 1.0f, 1.0f));
    cubes.crash(hero().shape()->colors(), here + Vec3(-3.0f, 1.0f, 1.0f), true, 3.0f, 5.0f);
    step(6);
    EXPECT_GT(differingPixels(calm, screenshot("effects_playing")), 20000);

    // Frozen effects stay in the picture for as long as it takes, while the cubes fly on and vanish.
    effects.setBlock(true, theTest(), "the test");
    step(2 * SECOND);
    EXPECT_TRUE(cubes.particles().empty());
    EXPECT_GT(differingPixels(calm, screenshot("effects_frozen")), 20000);
    effects.setBlock(false, theTest(), "the test");
    step(10);
    screenshot("effects_woken");

    // The glider goes first on purpose: the fountain must survive the loss of its emitter, since
    // release() is called through it afterwards.
    glider.node().destroyNow();
    fountain->release();
    releaseEffect(fireball);
    step(2 * SECOND);
    // Nothing assigns to flame after it was played, so it compares equal to null only because the
    // effect itself has ended.
    EXPECT_EQ(flame, nullptr) << "particles end with the bone that they are bound to";
    EXPECT_LT(distance(eye.position(), calmEye), 0.01f) << "a shake leaves the camera where it was";
    playEverything(*this);
    EXPECT_LT(engine::nodeCount(), idleNodes + 200);

    // A scene change under playing effects loses none of their emitters.
    playAtPositions(*this, 200);
    // Counted after the settling time of playAtPositions. The ten fireballs then start with no
    // frame in between, so the warp meets them still playing, and an equal count afterwards shows
    // that all their emitters came back.
    const size_t emitters = effects.idleEmitterCount();
    for (int i = 0; i < 10; ++i) effects.play(FIREBALL, here);
    warpInWorld(here);
    EXPECT_EQ(effects.idleEmitterCount(), emitters);
    playAtPositions(*this, 400);
    // The 400 plays fill the pools before the baseline is taken. Of the next 1000, each kind gets
    // 200, so even a single kind that leaked one node per play would far exceed the allowance of
    // 8.
    const size_t warmNodes = engine::nodeCount();
    playAtPositions(*this, 1000);
    EXPECT_LE(engine::nodeCount(), warmNodes + 8) << "lives vary, so the busiest moment may come later";
}

TEST_F(Play, AMissingEffectModelSparesTheOthers) {
    constexpr MulId LOST{8, 0, 1};
    constexpr MulId KEY{8, 0, 2};
    newGame();
    t_ModelEffectHeader table;
    // Only the mesh of the first record cannot be found. Writing the table out and loading its
    // bytes takes both records through the same reading path.
    for (const auto& [id, mesh] : {std::pair{LOST, MulId(5, 1, 999)}, {KEY, MulId(5, 1, 1)}}) {
        t_ModelEffect& record = table.m_aModelEffect.emplace_back();
        record.m_mId = id;
        record.m_mMesh = mesh;
    }
    CWriteVariable writer;
    table.write(writer);
    CModelEffectMgr& models = *CModelEffectMgr::Instance();
    models.load(writer.copybuffer());
    models.startLoading();
    // Loading spans frames, so the checks wait for it to finish.
    runUntil([&] { return !models.isLoading(); });

    EXPECT_EQ(log.take("can't find effect mesh:005_001_00999"), 1u);
    log.take("005_001_00999");
    // The lost id still has a reference to call play on, and only the play itself comes back
    // empty.
    EXPECT_EQ(models.reference(LOST)->play(Vec3(), e_AttributeKind::None), nullptr);
    EXPECT_EQ(models.reference(KEY)->play(Vec3(), e_AttributeKind::None)->node().layer(), e_LayerId::Object);
}

TEST_F(Play, ParticleViewer) {
    start("ParticleViewer");
    // The manager appears and gets its ids some time after the scene starts, and the check below
    // needs a first id to compare with.
    runUntil([] { return CEffectMgr::Instance() && !CEffectMgr::Instance()->enumrate().empty(); });
    step(SECOND);
    const engine::Image idle = screenshot("particle_viewer_idle");
    // Turns a distance from the top edge into the upward y that tap expects: on a screen 1334
    // high, 110 becomes 1224.
    const auto fromTop = [](float x, float y) { return Vec2(x, static_cast<float>(engine::screen::height()) - y); };
    tap(fromTop(60.0f, 110.0f));
    step(2);
    const auto* emitter = Node::findInScene("Emitter")->component<CParticleEmitter>();
    EXPECT_EQ(emitter->m_tPE.m_mId, CParticleEffectMgr::Instance()->enumrate().front());
    tap(fromTop(60.0f, 20.0f));
    step(10);
    EXPECT_GT(differingPixels(idle, screenshot("particle_viewer")), 2000);
}

}  // namespace effects
}  // namespace brisel::test
