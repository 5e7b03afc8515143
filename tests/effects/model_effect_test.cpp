/*
 * Tests effects made from a model, and the components that animate materials or lay effects over a
 * scene. Model definitions share a cache of instances by mesh id, so an instance that has ended
 * can serve another definition. The fixture first loads the tables and then hands each definition
 * a small model made here. Time runs at sixty steps per second, which the expected frames and
 * values rest on.
 */
#include "effects/camera/effect_camera.h"
#include "effects/effect_test.h"
#include "effects/model/magic_square_effect.h"
#include "effects/model/material_animation.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace brisel::test {
namespace {

/// Whoever freezes the effects in these tests.
const engine::Tracked modelFreezer;

// Answers the material read back from the renderer, so tests look at what the renderer really
// holds.
engine::Material& addMaterial(Node& node, const char* shader) {
    node.addComponent<engine::Renderer>().setMaterial(engine::Material::create(shader));
    return *node.component<engine::Renderer>()->material();
}

/// All definitions share one model, whose clip lasts half a second.
class ModelEffects : public Effects {
protected:
    // Change the record before adding the next one, which may move the list's elements and leave
    // this reference dangling.
    t_ModelEffect& addModel(uint32_t id, uint32_t flag = 0) {
        t_ModelEffect& record = models.m_aModelEffect.emplace_back();
        record.m_mId = id;
        // The mesh id is the key of the cache, so every definition here draws on the same
        // instances.
        record.m_mMesh = 1;
        record.m_fcAnim = FiveCC("play");
        record.m_flag = flag;
        record.m_scale = engine::VEC3_ONE;
        return record;
    }

    void loadWithModel() {
        load();
        Node& model = Node::create("model");
        // The model is a template for instances and stays switched off itself.
        model.setActive(false);
        addMaterial(model, "Custom/CubesFade");
        auto clip = std::make_shared<engine::Clip>();
        // Must match the m_fcAnim of the records, by which the clip is found.
        clip->name = "play";
        clip->length = 0.5f;
        model.addComponent<engine::Animator>().addClip(clip);
        for (const uint32_t id : mgr().enumrate()) mgr().reference(id)->initialize(nullptr, model, nullptr);
    }

    static CModelEffectMgr& mgr() { return *CModelEffectMgr::Instance(); }
};

TEST_F(ModelEffects, AOneShotEndsWithItsClipAndServesTheNextEffectOfItsModel) {
    addModel(A);
    addModel(B, Flag::Loop_Loop).m_color = WinColor(128, 64, 128, 128);
    loadWithModel();
    EXPECT_EQ(dispatcher.play(A, emitter), nullptr);
    // The sixty frozen steps would be twice the clip's length, yet they must not count. Afterwards
    // the half second takes its thirty steps and about one more.
    dispatcher.setBlock(true, modelFreezer, "the test");
    step(60);
    dispatcher.setBlock(false, modelFreezer, "the test");
    EXPECT_NEAR(framesUntil([&] { return emitter->references == 0; }), 31, 1);

    IEffectOne* next = dispatcher.play(B, emitter);
    // B is playing, but the name still carries A's id: the instance was taken from the cache and
    // not made anew.
    EXPECT_EQ(next->transform()->name(), "model effect:001_000_00001");
    // Red, green and blue are full at 128, so 64 is a half; alpha 128 is a half by itself.
    EXPECT_EQ(next->transform()->component<engine::Renderer>()->material()->color(), (Color{1.0f, 0.5f, 1.0f, 0.5f}));
    step(100);
    EXPECT_TRUE(next->isActive());
}

TEST_F(ModelEffects, ABoundOneFollowsItsBoneUntilThatIsSwitchedOff) {
    addModel(A, Flag::Loop_Loop | Flag::Bind).m_offset = {0.0f, 1.0f, 2.0f};
    addModel(B, Flag::Loop_Loop | Flag::YBillboard);
    loadWithModel();
    const Ref<IEffectOne> bound = dispatcher.play(A, emitter);
    const Ref<IEffectOne> upright = dispatcher.play(B, Vec3(0.0f, 5.0f, 0.0f));
    emitter->node().setEuler({0.0f, 90.0f, 0.0f});
    step();
    // The offset (0, 1, 2) turns with the bone: 90 degrees about the y axis carries z to x, giving
    // (2, 1, 0).
    EXPECT_LT(distance(bound->transform()->position(), Vec3(2.0f, 1.0f, 0.0f)), 1e-4f);
    // It stands five units up and faces the camera without tilting toward it.
    EXPECT_LT(distance(upright->transform()->forward(), -engine::VEC3_FORWARD), 1e-4f);
    emitter->node().setActive(false);
    step();
    EXPECT_EQ(bound, nullptr);

    emitter->node().setActive(true);
    // A destroyed bone, unlike one that is switched off, leaves the effect running.
    const Ref<IEffectOne> orphan = dispatcher.play(A, emitter);
    emitter->node().destroyNow();
    step(2);
    EXPECT_TRUE(orphan->isActive());
}

TEST_F(ModelEffects, HandingOneBackEndsItsLinkAndFreesItsEmitter) {
    addModel(A, Flag::Loop_Loop).m_mLink = B;
    addBillboard(B, Flag::Loop_Loop);
    loadWithModel();
    CModelEffectOne* bomb = mgr().reference(A)->play(Vec3(), e_AttributeKind::None);
    // Handing the instance back must also stop the billboard that it started by its link, and free
    // the emitter made for the position.
    mgr().addCache(bomb);
    EXPECT_EQ(batch().playingCount(), 0u);
    EXPECT_EQ(dispatcher.idleEmitterCount(), 1u);
    // A second return is refused. Otherwise the instance would be in the cache twice and two
    // effects could share it; the two getCache() calls below show that it is there once.
    mgr().addCache(bomb);
    EXPECT_EQ(log.take("already exist in cache:"), 1u);
    EXPECT_EQ(mgr().getCache(1), bomb);
    EXPECT_EQ(mgr().getCache(1), nullptr);
}

TEST_F(ModelEffects, ADefinitionWithoutItsModelPlaysNothing) {
    addModel(A, Flag::Loop_Loop);
    // Loads the tables but supplies no model. Even the play at a position, which borrows an
    // emitter, must give it back.
    load();
    EXPECT_EQ(dispatcher.play(A, emitter), nullptr);
    EXPECT_EQ(mgr().reference(A)->play(Vec3(), e_AttributeKind::None), nullptr);
    EXPECT_EQ(dispatcher.idleEmitterCount(), 1u);
    EXPECT_FALSE(mgr().load(std::vector<uint8_t>{5, 0, 0xED, 0xFE, 0, 0}));
    EXPECT_EQ(log.take("model effect data is illegal"), 1u);
}

TEST(ModelEffectLook, MovesThroughItsColours) {
    ModelEffectLook look;
    look.m_color = {0.0f, 1.0f, 0.0f};
    look.m_aFrame = {{0.5f, {1.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 0.0f, 1.0f}}};
    // The first frame leads from m_color to red in 0.5 seconds, so 0.25 is halfway. The second
    // takes 1.0 second to blue, so at time 1.0 it is halfway as well: {0.5, 0, 0.5}. Past the end
    // the last colour stays.
    const std::pair<float, Color> cases[] = {
        {0.25f, {0.5f, 0.5f, 0.0f}}, {0.5f, {1.0f, 0.0f, 0.0f}}, {1.0f, {0.5f, 0.0f, 0.5f}}, {9.0f, {0.0f, 0.0f, 1.0f}}};
    for (const auto& [time, color] : cases) EXPECT_EQ(look.colorAt(time), color) << time;
}

TEST_F(Effects, MaterialsPulseAndScroll) {
    load();
    Node& circle = Node::create("circle");
    const engine::Material& plain = addMaterial(circle, "Custom/Cubes");
    const engine::Material& textured = addMaterial(Node::create("water", &circle), "Custom/CubeObject");
    auto& pulse = circle.addComponent<CMagicSquareEffect>();
    pulse.color1 = engine::COLOR_WHITE;
    pulse.speed = 0.5f;
    auto& flow = circle.addComponent<CMaterialAnimation>();
    flow.m_velocity = {0.0f, 2.5f};
    flow.m_radius = {0.1f, 0.0f};
    flow.m_colorMin = Vec4(1.0f);
    flow.m_colorMax = Vec4(2.0f);
    // Has no renderer, and the steps below must cope with that.
    Node::create("bare").addComponent<CMagicSquareEffect>();

    step(30);
    EXPECT_NEAR(plain.color("_Color0").r, 1.0f, 1e-3f);
    // After half a second the scroll is 2.5 * 0.5 = 1.25, which wraps to 0.25.
    EXPECT_LT(distance(textured.vector("_UV"), Vec4(0.1f, 0.25f, 0.0f, 0.0f)), 1e-4f);
    EXPECT_EQ(textured.vector("_ColorMag"), Vec4(1.5f));
    // The animation sits on the circle, but it changes the child's material and leaves the
    // circle's own alone.
    EXPECT_NE(plain.vector("_ColorMag"), Vec4(1.5f));
    step(60);
    EXPECT_NEAR(plain.color("_Color0").r, 0.0f, 1e-3f);
}

TEST_F(Effects, TheCompositingCameraShowsEffectsOverAScenesPicture) {
    t_Billboard& spot = addBillboard(A, Flag::Loop_Loop);
    spot.aFrame = {{.m_texid = FiveCC("dot"), .m_color = WinColor(128, 0, 0, 255), .m_frame = 1.0f}};
    load();
    batch().material()->setMainTexture(std::make_shared<engine::Texture>(engine::Image(1, 1, {255, 255, 255, 255})));
    auto& scene = *camera->component<engine::Camera>();
    scene.target = engine::Texture::createRenderTarget(750, 1334);
    // The scene camera draws no layer and just clears its target to blue, which serves as the
    // scene's picture.
    scene.layers = 0;
    scene.clearMode = engine::ClearMode::Color;
    scene.clearColor = {0.0f, 0.0f, 1.0f};
    auto& effects = Node::create("effects").addComponent<CEffectCamera>();
    effects.setColor(scene.target);
    effects.setCopy(&scene);
    dispatcher.play(A, emitter);
    step();

    const engine::Image picture = engine.screenshot();
    // The middle of the 750 by 1334 screen shows the spot, whose red of 128 means full. Near the
    // corner the scene's blue has to remain, so the effects are laid over the picture and do not
    // replace it.
    EXPECT_EQ(picture.at(375, 667), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(picture.at(10, 10), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace brisel::test
