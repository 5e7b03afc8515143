/*
 * Checks how a character's look turns into a model, which motions it plays and what its hands
 * show. Equipment becomes a `t_CharShape`, `setCharShape()` applies that, and loading goes on over
 * later frames, so tests wait for `isLoaded()` before they look at bones or animations. Tests that
 * need a plain model build one with `figure()`, while those about weapons and tools use the hero's
 * own, since his model swaps them with the motion. Visibility has several causes at once (motion,
 * blinking, sleep, hidden weapons), and much of the code checks that one doesn't undo another.
 */
#include "characters/model/char_anim_mgr.h"
#include "combat/hook_skill.h"
#include "in_the_village.h"
#include "resources/models/mesh_mgr.h"

namespace brisel::test {
namespace {

class Shapes : public InTheVillage {
protected:
    /// A model of its own in the hero's description.
    CCharShape& figure() {
        // A separate node leaves the hero's model untouched by what the test does to this one.
        auto& shape = Node::create("figure").addComponent<CCharShape>();
        shape.setCharShape(hero().shape()->shape());
        runUntil([&] { return shape.isLoaded(); });
        return shape;
    }
    static std::string playing(const CCharShape& shape) { return shape.getAnimationState(0u)->name(); }
    /// How many of the things that the bone holds show.
    static long shownOn(FiveCC bone) {
        // Each child of the bone must carry a renderer, as the result is used without a check.
        return std::ranges::count_if(hero().shape()->getTransform(bone)->children(),
                                     [](const Node* held) { return held->component<engine::Renderer>()->isRunning(); });
    }
};

TEST_F(Shapes, EquipmentDecidesHandsAndMotions) {
    t_CharShape shape;
    CCharMgr::createShape(shape, EquipItems{});
    EXPECT_EQ(shape.m_mMotionList, MulId(0, 1, 0));
    EXPECT_EQ(shape.m_aModel.at(0).m_mId, t_CharShape::PlayerHead);
    EXPECT_EQ(shape.m_aModel.at(1).m_mId, t_CharShape::PlayerBody);
    EXPECT_TRUE(shape.m_aAccesory.empty());

    CCharMgr::createShape(shape, EquipItems{newItem(SWORD), newItem(SHIELD)});
    EXPECT_EQ(shape.m_mMotionList, MulId(0, 3, 0));
    EXPECT_EQ(shape.m_aAccesory.at(1).m_boneinfo.at(0), CCharAnimMgr::BONE_LeftWeapon);

    // The same description is filled again. A single accessory after the two from before shows
    // that the lists start afresh and that the shield was left out.
    CCharMgr::createShape(shape, EquipItems{newItem(GREATSWORD), newItem(SHIELD)});
    EXPECT_EQ(shape.m_mMotionList, MulId(0, 4, 0));
    EXPECT_EQ(shape.m_aAccesory.size(), 1u);
    EXPECT_EQ(log.take("can't equip any shield by this weapon:TwoHandedSword"), 1u);
}

TEST_F(Shapes, OnlyAnotherModelRebuildsAndTheAnimationGoesOn) {
    CCharShape& shape = figure();
    t_CharShape look = shape.shape();
    const Ref<Node> root = shape.root();
    // Applying an unchanged look reports that nothing was done.
    EXPECT_FALSE(shape.setCharShape(look));
    look.m_color2 = 0xFF00FF00;
    EXPECT_TRUE(shape.setCharShape(look));
    // A colour is painted onto the existing model: the old root is still alive, and 0xFF00FF00
    // arrives as opaque green.
    ASSERT_TRUE(root);
    EXPECT_EQ(root->component<engine::Renderer>()->material()->color("_Color2"), (Color{0.0f, 1.0f, 0.0f, 1.0f}));

    // The rebuild stays due through a call that fails, and an accessory needs no bone.
    step(SECOND);
    look.m_aAccesory.at(0).m_model.m_mId = MulId(1, 5, 0);
    look.m_aAccesory.at(0).m_boneinfo.clear();
    // Swaps in a motion list that can't be found and keeps the real one, so that the same look can
    // be made valid again below.
    const MulId motions = std::exchange(look.m_mMotionList, MulId(9, 9, 9));
    EXPECT_FALSE(shape.setCharShape(look));
    EXPECT_EQ(log.take("009_009_00009"), 2u);
    EXPECT_EQ(shape.hitid(), 0u);
    look.m_mMotionList = motions;
    EXPECT_TRUE(shape.setCharShape(look));
    runUntil([&] { return shape.isLoaded(); });
    EXPECT_FALSE(root);
    EXPECT_EQ(shape.node().childCount(), 2u);
    // The clip had run for a second before the rebuild; a restarted one would be near zero.
    EXPECT_GT(shape.getAnimationState(0u)->time, 0.99f);
}

TEST_F(Shapes, LoopsNeverRestartAndOtherClipsOnlyByForce) {
    CCharShape& shape = figure();
    // Returns the clip's time in sixtieths of a second, six frames after the request. A clip that
    // starts afresh reads 5 and one that ran on reads 6 more than before: 5, then 11.
    const auto timeAfter = [&](e_Animation animation, bool force) {
        shape.setAnimation(animation, 1.0f, TABLE_CROSS_FADE, force);
        step(6);
        return std::lround(shape.getAnimationState(0u)->time * 60.0f);
    };
    EXPECT_EQ(timeAfter(e_Animation::Fly, false), 5);
    EXPECT_EQ(timeAfter(e_Animation::Fly, false), 11);
    EXPECT_EQ(timeAfter(e_Animation::Fly, true), 5);
    EXPECT_EQ(timeAfter(e_Animation::Idle, false), 5);
    EXPECT_EQ(timeAfter(e_Animation::Idle, true), 11);

    // A flinch lies over what plays, and ends by itself.
    EXPECT_EQ(timeAfter(e_Animation::Damage, true), 17);
    EXPECT_TRUE(shape.getAnimationState(e_Animation::Damage)->enabled);
    step(SECOND);
    EXPECT_FALSE(shape.getAnimationState(e_Animation::Damage)->enabled);

    shape.setAnimationBlendSkip(true);
    // At negative speed a clip begins at its end, so its normalized time is 1 before any frame has
    // passed.
    shape.setAnimation(e_Animation::GetUp, -1.0f);
    EXPECT_EQ(playing(shape), "getup");
    EXPECT_EQ(shape.getAnimationState(0u)->normalizedTime(), 1.0f);

    shape.setMotion(FiveCC::Id("nope"));
    step(2);
    EXPECT_EQ(log.take("animation not found!!:nope"), 1u);
    // An unknown motion is reported and leaves the current clip in place.
    EXPECT_EQ(playing(shape), "getup");
}

TEST_F(Shapes, TheHeroSwapsWeaponsForTheToolOfAMotion) {
    CCharShape& shape = *hero().shape();
    const auto shownOn = [&](FiveCC bone) {
        return std::ranges::count_if(shape.getTransform(bone)->children(),
                                     [](const Node* held) { return held->component<engine::Renderer>()->isRunning(); });
    };
    // Shooting empties the right hand and shows one thing in the left; idling reverses that.
    shape.setMotion(CPlayerShape::mtnShoot);
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_RightWeapon), 0);
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_LeftWeapon), 1);
    shape.setAnimation(e_Animation::Idle);
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_RightWeapon), 1);
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_LeftWeapon), 0);

    const Ref<CHookSkill> oldHook = hero().hookskill();
    equip(GREATSWORD);
    // New equipment replaces the hook along with the model, so a hook kept from before is gone and
    // must be fetched again.
    EXPECT_FALSE(oldHook);
    EXPECT_EQ(hero().hookskill()->chr(), &hero());
}

TEST_F(Shapes, BlinkingAndSleepLeaveTheWeaponsAsTheHandsHaveThem) {
    CCharShape& shape = *hero().shape();
    // Both pairs end in the state they began with, so any difference in the hands afterwards is a
    // leftover of the switching.
    const auto blinkAndSleep = [&] {
        shape.setRenderer(false);
        shape.setRenderer(true);
        hero().setSleep(true);
        hero().setSleep(false);
    };
    shape.setMotion(CPlayerShape::mtnShoot);
    blinkAndSleep();
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_RightWeapon), 0);
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_LeftWeapon), 1);

    shape.setAnimation(e_Animation::Idle);
    shape.setHideWeapon(true);
    blinkAndSleep();
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_RightWeapon), 0);
    shape.setRenderer(false);
    // Lifting the hiding while the renderer is off must not light the weapon up by itself; it
    // returns with the rest of the model.
    shape.setHideWeapon(false);
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_RightWeapon), 0) << "out of sight with the rest of the model";
    shape.setRenderer(true);
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_RightWeapon), 1);
}

TEST_F(Shapes, BlinkingSwitchesTheToolsThatShowedWhenTheLookWasApplied) {
    CCharShape& shape = *hero().shape();
    shape.setMotion(CPlayerShape::mtnShoot);
    const t_CharShape sameLook = shape.shape();
    // Though the look is the same, this call fixes which tools blinking will switch: here the one
    // in the left hand, as the hero is shooting. The right hand's weapon is put away now, so
    // `setRenderer(false)` later passes it by.
    shape.setCharShape(sameLook);
    shape.setAnimation(e_Animation::Idle);
    shape.setRenderer(false);
    shape.setMotion(CPlayerShape::mtnShoot);
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_LeftWeapon), 0) << "in hand when the look was applied";
    shape.setMotion(CPlayerShape::mtnHook);
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_RightWeapon), 1) << "put away when the look was applied";
    shape.setRenderer(true);
    shape.setMotion(CPlayerShape::mtnShoot);
    EXPECT_EQ(shownOn(CCharAnimMgr::BONE_LeftWeapon), 1);
}

TEST_F(Shapes, TheHerosModelWaitsForALoadingToolAndLeavesOutAMissingOne) {
    // Setting the state by hand holds the tool at loading for as long as the test wants.
    const auto bow = CMeshMgr::Instance()->reference(MulId(5, 0, 21), true);
    bow->setState(CResourceBase::e_State::LOADING);
    auto& shape = Node::create("figure").addComponent<CPlayerShape>();
    shape.setCharShape(hero().shape()->shape());
    step(5);
    EXPECT_FALSE(shape.isLoaded() || shape.root());

    // A missing tool must not hold the model up for good: one frame later it is complete, with
    // nothing in the left hand.
    bow->setState(CResourceBase::e_State::NOEXIST);
    step();
    ASSERT_TRUE(shape.isLoaded() && shape.hookskill());
    shape.setMotion(CPlayerShape::mtnShoot);
    EXPECT_EQ(shape.getTransform(CCharAnimMgr::BONE_LeftWeapon)->childCount(), 0u);
}

TEST_F(Shapes, ACopyGoesOnWhereTheOriginalIs) {
    CCharShape& original = figure();
    CCharShape& copy = figure();
    original.setAnimation(e_Animation::Run, 0.5f);
    step(20);
    copy.copyAnimation(original);
    // Running both on for five frames would part their times if the half speed had not been copied
    // as well.
    step(5);
    EXPECT_EQ(playing(copy), playing(original));
    EXPECT_EQ(copy.getAnimationState(0u)->time, original.getAnimationState(0u)->time);
}

}  // namespace
}  // namespace brisel::test
