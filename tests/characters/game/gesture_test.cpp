/*
 * Plays touches on the hero in a village and checks what they turn into: chain attacks, walking
 * and running, guards, charge attacks, dodges, talks and target locks. A touch only has an effect
 * once frames are stepped, so the frame counts between press and release are part of each test.
 * Most tests call rest() between gestures, because a running skill or a lock on the hero's input
 * would change what the next one does.
 */
#include "characters/camera/follow_camera.h"
#include "characters/town/npc_town.h"
#include "combat/battle.h"
#include "combat/combination_attack.h"
#include "combat/skill/battle_skill.h"
#include "combat/skill_mgr.h"
#include "core/maths/angle.h"
#include "in_the_village.h"

namespace brisel::test {
namespace {

constexpr MulId ELDER{10, 0, 1};

class Gestures : public InTheVillage {
protected:
    // Answers 0 while no skill runs, which the tests use as "nothing started".
    static uint32_t runningSkill() { return hero().battle().current() ? hero().battle().current()->id() : 0; }
    static e_ChargeType charge() { return hero().operation().chargeType(); }
    void rest() {
        // All three have to end: a skill may be over while the hero is still barred from acting or
        // moving.
        runUntil([] { return !hero().battle().isActive() && !hero().isNoOperation() && !hero().isNoMove(); });
    }
    /// Answers the hit points lost.
    static float takeHit(float amount) {
        t_SkillHitData hit;
        // A trap's damage ignores the defence, so an unguarded hero loses exactly the amount, and
        // any difference comes from the guard.
        hit.m_eDamageType = e_DamageType::Trap;
        hit.m_fAtkF = amount;
        const float before = hero().hp();
        hero().damaged(nullptr, 0, hit, hero().lookPosition(), hero().lookPosition());
        return before - hero().hp();
    }
};

TEST_F(Gestures, TapsStepThroughTheChainUntilAPauseOrADodge) {
    const std::vector<MulId>& chain = hero().status()->combinationAttack()->m_aCombination;
    const auto tapAndRest = [&] {
        tap(THUMB);
        const uint32_t skill = runningSkill();
        rest();
        return skill;
    };
    // The chain has three skills and starts over after the last.
    for (const size_t index : {0, 1, 2, 0}) EXPECT_EQ(tapAndRest(), chain.at(index));
    // The fourth tap used the first skill, so the second would be next; the pause of 75 frames
    // sets the chain back.
    step(75);
    EXPECT_EQ(tapAndRest(), chain[0]);
    flick(THUMB, {200.0f, 0.0f});
    // The tap before had moved the index on to 1, and the dodge returns it to 0.
    EXPECT_EQ(hero().idxCombinationAttack(), 0);
    EXPECT_EQ(runningSkill(), 0u) << "a flick is no tap";
}

TEST_F(Gestures, ARunGoesOnBelowItsThresholdButNotBelowAWalks) {
    press(THUMB);
    step();
    // The finger stays down throughout. A distance of 40 pixels means walking when coming from
    // rest but running when coming from 100, so the order of the cases matters.
    for (const auto& [pixels, expected] : {std::pair{40.0f, e_MoveType::Walk},
                                           {100.0f, e_MoveType::Run},
                                           {40.0f, e_MoveType::Run},
                                           {8.0f, e_MoveType::Stop}}) {
        moveTo(THUMB + Vec2(pixels, 0.0f));
        step(3);
        EXPECT_EQ(hero().moveType(), expected) << pixels;
    }
}

TEST_F(Gestures, TheShieldParriesAtFirstAndThenBlocks) {
    equip(SWORD, SHIELD);
    press(THUMB);
    // Five frames lie well before the shield is up at frame 16, and a hit in that time is parried:
    // it costs nothing and makes the hero invincible for a while.
    step(5);
    EXPECT_EQ(takeHit(40.0f), 0.0f);
    EXPECT_EQ(runningSkill(), SkillConst::Parry);
    EXPECT_GE(hero().invincible(), 1.0f);
    step(SECOND);
    EXPECT_EQ(charge(), e_ChargeType::None) << "one guard for each touch";
    release();
    step(2);

    press(THUMB);
    // Past frame 17, from which the guard blocks: the hit now gets through, divided by BlockMag.
    step(20);
    EXPECT_EQ(hero().shape()->animId(), CPlayerOperation::Sword_Shield);
    EXPECT_NEAR(takeHit(40.0f), 40.0f / hero().status()->get(0, e_CharStatus::BlockMag), 1e-3f);
    release();
    step(2);
    EXPECT_EQ(runningSkill(), 0u);
    EXPECT_EQ(takeHit(40.0f), 40.0f);
}

TEST_F(Gestures, TheLengthOfAHoldChoosesTheChargeAttack) {
    equip(GREATSWORD);
    // The levels are reached at frames 40, 81, 122 and 152, and each hold ends a few frames after
    // one of them. The first ends too early for any attack, and the last is held too long and
    // falls back to the weakest.
    for (const auto& [frames, skill] : {std::pair{36, 0u},
                                        {44, SkillConst::ChargeAtk0},
                                        {84, SkillConst::ChargeAtk1},
                                        {124, SkillConst::ChargeAtk2},
                                        {156, SkillConst::ChargeAtk0}}) {
        // Each attack starts from the same cell, wherever the one before has led.
        teleport(blockCell(VILLAGE, 7, 8));
        hold(THUMB, frames);
        EXPECT_EQ(runningSkill(), skill) << frames;
        rest();
    }

    press(THUMB);
    step(84);
    // The swipe to the left comes after the second level is reached, so it only turns the attack
    // to -90 degrees.
    moveTo(THUMB - Vec2(150.0f, 0.0f));
    step(3);
    release();
    step();
    EXPECT_EQ(runningSkill(), SkillConst::ChargeAtk1) << "a swipe aims the charge";
    EXPECT_NEAR(Angle::Ang2Deg(hero().angle()), -90.0f, 1.0f);
    // A charge attack counts as the first of the chain, so a tap would go on with the second.
    EXPECT_EQ(hero().idxCombinationAttack(), 1);
}

TEST_F(Gestures, TwoFingersHeldStillGuardAndChargeNoFasterThanOne) {
    const Vec2 fingers[] = {THUMB, THUMB + Vec2(150.0f, 60.0f)};
    const auto pressAll = [&](int count) {
        // No frame passes between the fingers, so they all go down in the same one.
        for (int finger = 0; finger < count; ++finger) press(fingers[finger], finger);
    };
    const auto releaseAll = [&](int count) {
        for (int finger = 0; finger < count; ++finger) release(finger);
        step(2);
        rest();
    };
    // Answers the frame after the press in which each stage is first reached, 0 for none.
    const auto framesOfStages = [&](int count, const std::vector<std::function<bool()>>& stages) {
        std::vector<int> frames(stages.size(), 0);
        pressAll(count);
        // Ends when each stage has its frame, or after three seconds, so a stage that is not
        // reached stays 0 instead of blocking the test.
        for (int frame = 1; frame <= 3 * SECOND && std::ranges::count(frames, 0) > 0; ++frame) {
            step();
            for (size_t i = 0; i < stages.size(); ++i) {
                // Only the first frame counts; a stage may hold for many.
                if (frames[i] == 0 && stages[i]()) frames[i] = frame;
            }
        }
        releaseAll(count);
        return frames;
    };
    // The inner lambda copies the level, since the outer one's parameter is gone when the stage is
    // asked.
    const auto reaches = [](e_ChargeType level) { return [level] { return charge() == level; }; };
    const auto raisesTheShield = [] { return hero().shape()->animId() == CPlayerOperation::Sword_Shield; };
    // The shield rises a quarter of a second into the hold and blocks from the next frame; the sword's levels follow
    // its charge time of 2.5 seconds.
    const struct {
        MulId weapon, shield;
        std::vector<std::function<bool()>> stages;
        std::vector<int> frames;
    } cases[] = {
        {SWORD, SHIELD, {raisesTheShield, reaches(e_ChargeType::Block)}, {16, 17}},
        {GREATSWORD,
         {},
         {reaches(e_ChargeType::ChargeAtkS), reaches(e_ChargeType::ChargeAtkM), reaches(e_ChargeType::ChargeAtkL),
          reaches(e_ChargeType::Miss)},
         {40, 81, 122, 152}},
    };
    for (const auto& [weapon, shield, stages, frames] : cases) {
        equip(weapon, shield);
        // One list of frames serves both counts: a second finger must neither speed the hold up
        // nor delay it.
        for (const int count : {1, 2}) EXPECT_EQ(framesOfStages(count, stages), frames) << count << " fingers";
    }

    for (const int count : {1, 2}) {
        SCOPED_TRACE(fmt::format("{} fingers", count));
        equip(SWORD, SHIELD);
        // Frame 12 is before the shield is up and so parries, frame 20 is after it and blocks.
        for (const auto& [frames, damage] :
             {std::pair{12, 0.0f}, {20, 40.0f / hero().status()->get(0, e_CharStatus::BlockMag)}}) {
            pressAll(count);
            step(frames);
            EXPECT_NEAR(takeHit(40.0f), damage, 1e-3f) << frames << " frames into the guard";
            releaseAll(count);
        }

        // A swipe within 0.3 seconds of leaving a level lets it go, however many fingers leave it. The fingers move
        // in every frame, as a swipe's do.
        equip(GREATSWORD);
        teleport(blockCell(VILLAGE, 7, 8));
        pressAll(count);
        // Three frames past the second level, which begins at 81.
        step(84);
        // Twelve frames are 0.2 seconds, inside the time allowed. The distance grows from 105 to
        // 160 pixels, so each finger moves in each frame.
        for (int frame = 1; frame <= 12; ++frame) {
            const Vec2 swiped(100.0f + 5.0f * static_cast<float>(frame), 0.0f);
            for (int finger = 0; finger < count; ++finger) moveTo(fingers[finger] - swiped, finger);
            step();
        }
        for (int finger = 0; finger < count; ++finger) release(finger);
        step();
        EXPECT_EQ(runningSkill(), SkillConst::ChargeAtk1);
        rest();
    }
}

TEST_F(Gestures, APressOnACharacterLocksItAndATapTalksOnlyNearby) {
    auto& elder = static_cast<CNpcTown&>(add(e_ObjectType::Town, ELDER, {2.0f, 0.0f, 5.0f}));
    tap(elder);
    // The elder is too far away to talk to, so the tap becomes an attack, and it leaves no target
    // behind.
    EXPECT_FALSE(elder.isTalking());
    EXPECT_NE(runningSkill(), 0u);
    step(SECOND);
    EXPECT_EQ(hero().targetUID(), 0u);

    // Aims above the elder's position, at the body instead of the feet. Holding for 20 frames
    // locks the target, where the tap did not.
    hold(onScreen(elder.position() + engine::VEC3_UP * 0.8f), 20);
    EXPECT_EQ(hero().getTarget(), &elder);
    // Gives the camera time to swing round to the target.
    step(3 * SECOND);
    EXPECT_NEAR(hero().camera()->rotation().y, Angle::Ang2Deg(Angle::Atan(elder.position() - hero().position())), 1.0f);
    EXPECT_EQ(elder.shape()->outlineColor(), (Color32{128, 0, 0, 255}));

    // The camera returns when the target goes.
    elder.terminate();
    step(SECOND);
    EXPECT_EQ(hero().camera()->rotationCamera(), Vec2(55.0f, 0.0f));

    auto& neighbour = static_cast<CNpcTown&>(add(e_ObjectType::Town, ELDER, {3.5f, 0.0f, 0.0f}));
    // The tap goes to a fixed point of the screen, not to the neighbour's place on it: being near
    // is enough to talk.
    tap(THUMB);
    EXPECT_TRUE(neighbour.isTalking());
}

TEST_F(Gestures, TheBandAtTheScreensEdgeHasNoCorners) {
    // Points count from the screen's middle. A point near one edge turns the camera, one near two
    // edges at once does not, and 375 is already outside the band that holds 350.
    for (const auto& [point, turns] : {std::pair{Vec2(-350.0f, 0.0f), true},
                                       {{0.0f, 640.0f}, true},
                                       {{-350.0f, 640.0f}, false},
                                       {{320.0f, -610.0f}, false},
                                       {{375.0f, 0.0f}, false}}) {
        EXPECT_EQ(hero().operation().isTurnInputArea(point), turns) << point.x << ", " << point.y;
    }
}

TEST_F(Gestures, ADodgeWaitsForASkillThatCannotBeCut) {
    t_SkillSrcData slow;
    // With the cancel time equal to the length, the skill cannot be cut before its end.
    slow.m_length = slow.m_cancel_timing = 1.0f;
    ASSERT_TRUE(hero().useSkill(slow, hero().lookPosition()));
    const Vec3 start = hero().position();
    flick(THUMB, {200.0f, 0.0f});
    step(40);
    // The flick is remembered rather than dropped: after 40 frames the hero still stands where the
    // skill began, and the step follows once the skill is over.
    EXPECT_EQ(hero().position(), start);
    runUntil([] { return hero().moveType() == e_MoveType::Step; }, SECOND);
    rest();
    EXPECT_NEAR(hero().position().x, start.x + 3.0f, 0.14f);
}

TEST_F(Gestures, AFlicksTrailRunsToWhereTheFingerLiftsAndIsNeverShort) {
    // The finger makes its last move in the frame in which it lifts.
    const struct {
        Vec2 before;
        Vec2 lifted;
        // The trail runs from the press to the lift, not along the last move: the second finger
        // passes (0, 40) and still gets a trail straight along x. Its 120 pixels are stretched to
        // the least length of 256, while 300 stays as it is.
        Vec2 trail;
    } cases[] = {{{40.0f, 0.0f}, {300.0f, 0.0f}, {300.0f, 0.0f}}, {{0.0f, 40.0f}, {120.0f, 0.0f}, {256.0f, 0.0f}}};
    for (const auto& [before, lifted, trail] : cases) {
        press(THUMB);
        step(2);
        moveTo(THUMB + before);
        step();
        // Move and release fall into the same frame, as no step() separates them.
        moveTo(THUMB + lifted);
        release();
        step();
        ASSERT_EQ(hero().moveType(), e_MoveType::Step);
        const CPlayerOperation& operation = hero().operation();
        EXPECT_NEAR(distance(operation.releaseEnd() - operation.releaseBegin(), trail), 0.0f, 0.01f) << lifted.x;
        rest();
    }
}

TEST_F(Gestures, OtherEquipmentKeepsTheWounds) {
    takeHit(70.0f);
    const float wounded = hero().hp();
    equip(GREATSWORD);
    // Changing the weapon must not refill the hit points.
    EXPECT_EQ(hero().hp(), wounded);
}

TEST_F(Gestures, AChargeWhoseSkillIsMissingJustEnds) {
    equip(GREATSWORD);
    CSkillMgr::Instance()->release();
    // Takes the place of the released table for the rest of the test, so looking up a skill finds
    // nothing.
    const CSkillMgr emptyTable;
    hero().operation().initialize();
    log.clear();

    press(THUMB);
    step(84);
    // The charge itself still builds up; only its attack has no skill to start.
    ASSERT_EQ(charge(), e_ChargeType::ChargeAtkM);
    release();
    step(2);
    EXPECT_FALSE(hero().battle().isActive());
    // The charge and its pose must not remain when no skill follows, or the hero would be stuck in
    // them.
    EXPECT_EQ(charge(), e_ChargeType::None);
    EXPECT_EQ(hero().shape()->animationId(), e_Animation::Idle);
}

TEST_F(Gestures, TheLockPrefersWhatIsAheadAndAboveAllABoss) {
    constexpr MulId HOPPER{4, 1, 0};
    constexpr MulId LOCKABLE_HOPPER{4, 1, 1};
    const auto monsterAt = [](uint32_t id, float z) {
        const Vec3 place = hero().position() + engine::VEC3_FORWARD * z;
        return CCharMgr::Instance()->create(e_ObjectType::Npc, UID::create(), place, hero().area(), id);
    };
    // This one is nearer but behind, and the search still prefers the one ahead at 4.
    monsterAt(HOPPER, -3.0f);
    const CChar* ahead = monsterAt(HOPPER, 4.0f);
    // With true, only enemies marked as lockable count, and neither hopper is one.
    EXPECT_FALSE(hero().ai().searchLockableEnemy(true));
    EXPECT_EQ(hero().ai().searchLockableEnemy(false), ahead);

    // Behind the hero and the farthest of the three, so only its being lockable can make it the
    // target.
    const CChar* boss = monsterAt(LOCKABLE_HOPPER, -5.0f);
    hero().ai().searchLockableEnemy(false);
    EXPECT_EQ(hero().getTarget(), boss);
}

}  // namespace
}  // namespace brisel::test
