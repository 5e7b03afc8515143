/*
 * Moves the hero, townspeople and monsters about in a running game and checks what stops, pushes
 * or hurts them. The walking tests ask for a position and let `lateUpdate()` settle how much of it
 * is granted, with the barrier answering through `enter()`. The contact tests bring the hit
 * spheres up to date and then call `collideCheck()` by hand, so that they can read what a single
 * check did. Others follow a fall, a wandering person, and a monster's model as it passes through
 * the registry.
 */
#include "characters/monster/npc.h"
#include "characters/monster/npc_status.h"
#include "characters/town/npc_town.h"
#include "combat/battle.h"
#include "combat/hit/hit_bound.h"
#include "combat/skill_mgr.h"
#include "engine/physics/collider.h"
#include "map/map.h"
#include "in_the_village.h"

namespace brisel::test {
namespace {

constexpr MulId FARMER{10, 0, 7};
constexpr MulId HOPPER{4, 1, 0};

/// A wall across the hero's way north that gives whatever answer a test wants.
struct Barrier : Component, ICollideObject {
    void enter(IObject& obj, Vec3) override {
        // The cast holds for characters alone, so a barrier that conveys must not be entered by
        // any other kind of object.
        if (conveys != Vec3(0.0f)) static_cast<CChar&>(obj).push(conveys);
        obj.setEnterResult(answer);
        obj.setDamageHitData(hit);
    }

    e_EnterResult answer = e_EnterResult::None;
    // Not owned: whatever a test points this at has to outlive the frames in which the barrier can
    // be entered.
    const t_SkillHitData* hit = nullptr;
    Vec3 conveys;
};

class Ground : public InTheVillage {
protected:
    Barrier& barrierAt(Vec3 place) {
        Node& node = Node::create("barrier");
        node.setLayer(e_LayerId::Object);
        node.setPosition(place);
        node.addComponent<engine::BoxCollider>().size = {10.0f, 4.0f, 0.2f};
        return node.addComponent<Barrier>();
    }
};

TEST_F(Ground, AnObjectsAnswerDecidesHowFarAWalkGets) {
    using enum e_EnterResult;
    const Vec3 start = hero().position();
    Barrier& barrier = barrierAt(start + Vec3(0.0f, 0.0f, 1.0f));
    // `Sliding` loses only the northward part and keeps the full 1.5 sideways. `Stop` and
    // `Damaged` end the whole walk a tenth of the way along: 0.15 of 1.5 and 0.2 of 2.0.
    for (const auto& [answer, reached] : {std::pair{Through, Vec3(1.5f, 0.0f, 2.0f)},
                                          {Sliding, {1.5f, 0.0f, 0.2f}},
                                          {Stop, {0.15f, 0.0f, 0.2f}},
                                          {Damaged, {0.15f, 0.0f, 0.2f}}}) {
        teleport(start);
        barrier.answer = answer;
        hero().setPosition(start + Vec3(1.5f, 0.0f, 2.0f));
        hero().lateUpdate();
        EXPECT_LT(distance(hero().position(), start + reached), 0.01f) << static_cast<int>(answer);
    }

    // The barrier still answers `Damaged` from the last pass above, which had no hit data. A total
    // loss of exactly 7 means that pass cost the hero nothing.
    t_SkillHitData spikes;
    spikes.m_eDamageType = e_DamageType::Trap;
    spikes.m_fAtkF = 7.0f;
    barrier.hit = &spikes;
    hero().setPosition(hero().position() + Vec3(0.0f, 0.0f, 0.2f));
    hero().lateUpdate();
    EXPECT_EQ(hero().hp(), hero().maxhp() - 7.0f);
}

TEST_F(Ground, AnObjectsPushIsWalkedInTheNextFrameAndARefusalFindsASafeSpot) {
    const Vec3 start = hero().position();
    Barrier& barrier = barrierAt(start);
    barrier.conveys = {0.1f, 0.0f, 0.0f};
    // A push given in one frame is walked in the next, so eleven frames make ten steps of 0.1.
    step(11);
    EXPECT_NEAR(hero().transform()->position().x, start.x + 1.0f, 0.01f);

    // The hero now stands inside something that refuses him. He may be put out on either side,
    // hence the absolute value.
    barrier.conveys = {};
    barrier.answer = e_EnterResult::Sliding;
    step(3);
    EXPECT_NEAR(std::abs(hero().position().z - start.z), 1.0f, 0.01f);
}

TEST_F(Ground, WithoutItsHitDataAFallDoesNoHarmAndStillEndsOnTheShore) {
    t_SkillSrcDataHeader file;
    // The record carries an id and no hit data, which is the case under test.
    file.m_aData.emplace_back().m_id = SkillConst::Drop;
    CWriteVariable writer;
    ASSERT_TRUE(file.write(writer) && CSkillMgr::Instance()->load(writer.copybuffer()));
    log.take("already exist");

    const Vec3 shore = blockCell(VILLAGE, 2, 10);
    teleport(shore);
    ASSERT_TRUE(runAlong({-1.0f, 0.0f, 0.0f}, SECOND, [] { return hero().isDrop(); }));
    runUntil([] { return !hero().isDrop(); });
    EXPECT_EQ(hero().hp(), hero().maxhp());
    EXPECT_EQ(Grid(hero().position()), Grid(shore));
}

TEST_F(Ground, OverlappingCharactersPushEachOtherUnlessOneStandsFast) {
    auto& farmer = static_cast<CNpcTown&>(add(e_ObjectType::Town, FARMER, {3.0f, 0.0f, 0.0f}));
    // Puts the hero half a unit west of the farmer, runs one check and returns how far each was
    // moved along x, the hero first. The farmer's place is read anew on each call because the
    // previous one may have shifted him.
    const auto pushesAfterOverlap = [&] {
        const Vec3 place = farmer.position();
        hero().setForcePosition(place.x - 0.5f, place.z);
        hero().lateUpdate();
        hero().updateHitBound();
        CCharMgr::Instance()->collideCheck();
        return Vec2(hero().position().x - place.x + 0.5f, farmer.position().x - place.x);
    };
    // The overlap is worth 0.1 in all. Two free characters take half each; a farmer with an empty
    // rectangle stays put and the hero takes it all; with the hero's input blocked, neither moves.
    EXPECT_LT(distance(pushesAfterOverlap(), Vec2(-0.05f, 0.05f)), 1e-3f);
    farmer.setRect(0, 0);
    EXPECT_LT(distance(pushesAfterOverlap(), Vec2(-0.1f, 0.0f)), 1e-3f);
    hero().setBlockInput(true, theTest(), "the test");
    EXPECT_LT(length(pushesAfterOverlap()), 1e-3f);
}

TEST_F(Ground, APersonWandersOnItsCircle) {
    auto& farmer = static_cast<CNpcTown&>(add(e_ObjectType::Town, FARMER, {6.0f, 0.0f, 1.0f}));
    const Vec3 home = farmer.position();
    farmer.setRect(1, 65535);
    for (int walks = 0; walks < 3; ++walks) {
        runUntil([&] { return farmer.isMove(); }, 60 * SECOND);
        // Measured from the first position each time, so a circle that drifted along with the
        // person would fail on a later walk.
        EXPECT_NEAR(distance(farmer.positionTo(), home), 2.0f, 0.01f);
        runUntil([&] { return farmer.isStop(); });
    }
}

TEST_F(Ground, AMonsterIsRefusedTheCellsBeyondTheMapsEdgeWithoutAComplaint) {
    const CChar& hopper = add(e_ObjectType::Npc, HOPPER, {0.0f, 0.0f, 6.0f});
    const CMap& map = *CMap::Instance();
    // One column before the first, and the row just after the last, which is `originy + height -
    // 1`.
    for (const Grid beyond : {Grid(map.originx() - 1, map.originy()), Grid(map.originx(), map.originy() + map.height())})
        EXPECT_FALSE(hopper.isEnter(beyond, 0.0f));
    EXPECT_FALSE(log.contains("grid error!"));
}

TEST_F(Ground, AMonstersModelGoesToTheNextOfItsKind) {
    CCharMgr& registry = *CCharMgr::Instance();
    CChar& first = *registry.create(e_ObjectType::Npc, 1, hero().position(), 0, HOPPER);
    // The reference doesn't keep the model alive: it turns false after `release()`, which is how
    // the end of the test sees that the model is gone.
    const Ref<CCharShape> model = first.shape();
    model->setAmbientColor(engine::COLOR_CLEAR);
    registry.disappear(first);
    EXPECT_FALSE(registry.find(1));
    EXPECT_FALSE(model->node().isActive());

    EXPECT_EQ(registry.create(e_ObjectType::Npc, 2, hero().position(), 0, HOPPER)->shape(), model);
    // The clear colour set on the first monster must not show on the next one.
    EXPECT_EQ(model->ambientColor(), engine::COLOR_WHITE);
    registry.release();
    EXPECT_FALSE(model || registry.player() || registry.find(2));
}

TEST_F(Ground, TouchingAHarmfulMonsterHurtsOncePerInterval) {
    constexpr MulId GLIDER{4, 5, 0};
    auto& glider = static_cast<CNpc&>(add(e_ObjectType::Npc, GLIDER, {0.0f, 0.0f, 6.0f}));
    CNpcStatus sheet;
    sheet.initialize(GLIDER, 1);
    glider.initialize(sheet);
    const auto lossOnTouch = [&] {
        hero().transform()->setPosition(glider.hitbounds().front()->position(0) - engine::VEC3_UP);
        hero().updateHitBound();
        const float before = hero().hp();
        CCharMgr::Instance()->collideCheck();
        return before - hero().hp();
    };
    EXPECT_GT(lossOnTouch(), 0.0f);
    // Even with the hero's battle state cleared the second touch does nothing, so the wait doesn't
    // hang on that state.
    hero().battle().clear();
    EXPECT_EQ(lossOnTouch(), 0.0f);
    // The qualified call runs the base class's update whatever `CNpc` overrides, and 31 of them
    // are enough to make a touch hurt again.
    for (int frame = 0; frame < 31; ++frame) glider.CChar::update();
    EXPECT_GT(lossOnTouch(), 0.0f);
}

}  // namespace
}  // namespace brisel::test
