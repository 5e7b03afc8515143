/*
 * Runs skills in a small arena and reads off who lost hit points, where a missile or the hero
 * ended up, and whether a motion stands still. The tests place characters relative to the arena's
 * middle, start a skill built from rows, step the game frame by frame and then compare. A blow
 * costs its target one hit point, so the loss counts the strikes. Several loops reuse the hero and
 * put him back in place at the start of a round.
 */
#include "characters/task/char_mgr.h"
#include "combat/fight_fixture.h"
#include "combat/hit/hit_bound.h"
#include "combat/hook_skill.h"
#include "combat/projectiles/missile.h"
#include "combat/projectiles/missile_mgr.h"
#include "core/records/uid.h"

namespace brisel::test {
namespace {

using Bound = e_HitBoundType;

// Works on its own copy, so the blow passed in keeps its values. In the cases below, Pears with 0
// stops after one dummy and with 2 a missile goes on to the second, while Reduce lets the circle
// strike all in reach.
t_SkillHitData with(t_SkillHitData hit, e_MultiHitType type, float value) {
    hit.m_eMultiHitType = type;
    hit.m_fMultiHitReduce = value;
    return hit;
}

TEST_F(Fight, RowsStrikeWhomTheyReachOnce) {
    // Seen from the hero: near ahead, far ahead, to the left, behind.
    const std::array<Vec3, 4> places{{{0, 0, 2}, {0, 0, 5}, {-2.5f, 0, 0}, {0, 0, -2}}};
    // Turned a quarter to the left, the sector of length 3 reaches the dummy 2.5 away and none of
    // those ahead.
    t_SkillHitData leftward = blow(Bound::Sector, {60, 3});
    leftward.m_tHitBound.m_angle = -Angle::halfPI;
    t_SkillHitData bomb = blow(Bound::Bomb, {0.5f, 1.6f, 0});
    bomb.m_missileEffectId = MulId(5, 2, 30);
    // The blast lies midway between the dummies at 2 and 5, 1.5 from each, so its reach of 1.6
    // takes in both.
    bomb.m_tHitBound.m_offset.z = 3.5f;
    t_SkillHitData friendly = blow(Bound::Always, {});
    friendly.m_eTargetType = e_TargetType::Friend;

    // Bodies count with their width: a circle of 2 strikes the dummy 2.5 away. The clipped sector
    // spares the dummy at 2, nearer than its inner limit of 3, and strikes the one at 5.
    const struct {
        t_SkillHitData hit;
        std::array<float, 4> struck;
    } cases[] = {
        {blow(Bound::Always, {}), {1, 1, 1, 1}},
        {friendly, {0, 0, 0, 0}},
        {blow(Bound::Circle, {2}), {1, 0, 1, 1}},
        {with(blow(Bound::Circle, {2}), e_MultiHitType::Pears, 0), {1, 0, 0, 0}},
        {with(blow(Bound::Circle, {2}), e_MultiHitType::Reduce, 0.5f), {1, 0, 1, 1}},
        {blow(Bound::Line, {5}), {1, 1, 0, 0}},
        {leftward, {0, 0, 1, 0}},
        {blow(Bound::ClippedSector, {6, 90, 3}), {0, 1, 0, 0}},
        {blow(Bound::MissileHorizon, {10, 8, 0.2f}), {1, 0, 0, 0}},
        {with(blow(Bound::MissileHorizon, {10, 8, 0.2f}), e_MultiHitType::Pears, 2), {1, 1, 0, 0}},
        {with(blow(Bound::Missile, {10, 8, 0.2f}), e_MultiHitType::Pears, 2), {1, 0, 0, 0}},  // into the ground at 3
        {bomb, {1, 1, 0, 0}},
        {blow(Bound::Breakaway, {0, 6, 3}), {1, 0, 0, 0}},
    };
    std::vector<CNpc*> dummies;
    for (const Vec3& place : places) dummies.push_back(&arena.dummy(Arena::FIGHTER, place));
    for (const auto& c : cases) {
        Arena::place(hero(), Vec3(0.0f));
        // Putting the dummies back and healing them keeps one case's blow out of the next case's
        // result.
        for (size_t i = 0; i < places.size(); ++i) {
            Arena::place(*dummies[i], places[i]);
            dummies[i]->setHp(100.0f);
        }
        step(2);
        use(hero(), skillOf({c.hit}));
        step(SECOND);
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(100.0f - dummies[i]->hp(), c.struck[i]) << "case " << &c - cases << ", dummy " << i;
        }
    }
}

TEST_F(Fight, AStandingBodyStrikesWithItsListedPartsWhileItsWindowIsOpen) {
    // Ten frames are a sixth of a second, inside the window of 0.5; forty are two thirds, past the
    // window while the skill of one second still runs. Part 1 is the horn that the hero touches,
    // so a row listing part 0 must not strike.
    const struct {
        float part;
        int framesUntilTouch;
        bool strikes;
    } cases[] = {{1, 10, true}, {0, 10, false}, {1, 40, false}};
    for (const auto& c : cases) {
        Arena::place(hero(), {0.0f, 0.0f, 6.0f});
        hero().setHp(100.0f);
        CNpc& beetle = arena.dummy(Arena::BEETLE, Vec3(0.0f));
        use(beetle, skillOf({blow(Bound::Collision, {0.5f, c.part})}, 1.0f));
        step(c.framesUntilTouch);
        Arena::place(hero(), {0.0f, 0.0f, 1.5f});  // against the horn, clear of the body
        runOut(beetle);
        EXPECT_EQ(hero().hp(), c.strikes ? 99.0f : 100.0f) << &c - cases;
        beetle.terminate();
    }
}

TEST_F(Fight, ATargetWithoutHitBoundsShieldsNobody) {
    Arena::place(hero(), Vec3(0.0f));
    // Created at the hero's own place, this object is nearer than the dummy, so a check that
    // stopped at its empty list would miss the dummy behind.
    CChar* loading = CCharMgr::Instance()->create(e_ObjectType::Event, UID::create(), Arena::MIDDLE, 0, 0);
    CNpc& behind = arena.dummy(Arena::FIGHTER, {0.0f, 0.0f, 1.0f});
    Arena::place(behind, {0.0f, 0.0f, 1.0f});
    step();
    // The checks below prove something only while this holds.
    ASSERT_TRUE(loading->hitbounds().empty());
    t_SkillHitData hit = blow(Bound::Always, {});
    hit.m_eTargetType = e_TargetType::Another;

    std::vector<uint64_t> byMissile;
    EXPECT_EQ(CBaseHitBound::hitcheck(byMissile, &hero(), CAlways(), 0, 0.5f, hit), 0.5f);
    std::vector<uint64_t> byBody;
    CBaseHitBound::hitcheck(byBody, &hero(), hit, ~0u);
    EXPECT_THAT(byMissile, testing::ElementsAre(behind.uid()));
    EXPECT_THAT(byBody, testing::ElementsAre(behind.uid()));
}

TEST_F(Fight, AMissileEndsAtAWallAndOutlivesItsUser) {
    const auto& missiles = CBattleSkillMissileMgr::Instance()->missiles();
    CNpc& user = arena.dummy(Arena::ARCHER, Vec3(0.0f));
    use(user, skillOf({blow(Bound::MissileHorizon, {10, 14, 0.2f})}), {3.0f, 0.0f, 0.0f});
    step(2);
    ASSERT_EQ(missiles.size(), 1u);
    // This handle is read after the manager's list has emptied, so it has to keep the missile
    // alive by itself.
    const auto missile = missiles.front();
    user.terminate();
    runUntil([&] { return missiles.empty(); });
    EXPECT_NEAR(missile->position().x - Arena::MIDDLE.x, 6.9f, 0.11f);
}

TEST_F(Fight, TheHookFindsAnAnchorNearItsLineAndPullsTheHeroThere) {
    const Vec3 anchor(-14.0f, 0.0f, 14.0f);
    // The first value is how far the anchor lies beside the line along which the hero shoots; the
    // limit is somewhere between 1.5 and 2.5. He starts 8 short of the anchor, so he can only end
    // within 2 of it by being pulled.
    for (const auto& [beside, pulls] : {std::pair(1.5f, true), std::pair(2.5f, false)}) {
        Arena::place(hero(), anchor + Vec3(beside, 0.0f, -8.0f));
        hero().battle().useSkill(SkillConst::HookSkill, hero().lookPosition(), 1.0f);
        step(3 * SECOND);
        EXPECT_EQ(distance(hero().position(), Arena::MIDDLE + anchor) < 2.0f, pulls) << beside;
        EXPECT_FALSE(hero().hookskill()->isHooking() || hero().battle().isActive() || hero().isAir());
    }
}

TEST_F(Fight, AHookPutAwayInMidFlightLeavesTheNextShotAlone) {
    const Vec3 anchor(-14.0f, 0.0f, 14.0f);
    Arena::place(hero(), anchor + Vec3(1.5f, 0.0f, -8.0f));
    hero().battle().useSkill(SkillConst::HookSkill, hero().lookPosition(), 1.0f);
    runUntil([] { return hero().hookskill()->isShooting(); });
    hero().battle().cancel(true, true);
    step(2);
    EXPECT_FALSE(hero().hookskill()->isShooting());

    // The hero has not been put back, so this repeats the first shot from the same spot, and it
    // must pull him as a first shot would.
    hero().battle().useSkill(SkillConst::HookSkill, hero().lookPosition(), 1.0f);
    step(3 * SECOND);
    EXPECT_LT(distance(hero().position(), Arena::MIDDLE + anchor), 2.0f);
}

TEST_F(Fight, AHookThatRunsOutExactlyAtTheEndOfAFrameReturns) {
    // At speed 60 a length of 1 is used up in exactly one frame of a sixtieth of a second.
    use(hero(), skillOf({row(Bound::Hook, {60, 1, 0})}));
    hero().battle().setMotion(FiveCC("atkH0"), 1.0f, 0.0f, true);
    EXPECT_LT(runOut(hero()), 0.1f);
    EXPECT_FALSE(hero().hookskill()->isShooting());
}

TEST_F(Fight, ASkillMayPassThoseItStruckOnToTheNext) {
    CNpc& victim = arena.dummy(Arena::FIGHTER, Vec3(0.0f));
    // Only the first pair names its type, and the braced one converts to it. Without the flag both
    // tackles strike; with it the second one skips the victim that the first has struck.
    for (const auto& [flag, hits] : {std::pair<uint8_t, float>(0, 2), {t_SkillSrcData::flgInheirtHitObjects, 1}}) {
        Arena::place(hero(), Vec3(0.0f));
        Arena::place(victim, {0.0f, 0.0f, 1.5f});
        victim.setHp(100.0f);
        t_SkillSrcData tackle = skillOf({blow(Bound::Breakaway, {0, 6, 1})});
        tackle.m_flag = flag;
        // The aim lies far beyond the victim, so the second tackle, which starts where the first
        // ended, still heads north.
        use(hero(), tackle, {0.0f, 0.0f, 9.0f});
        use(hero(), tackle, {0.0f, 0.0f, 9.0f});
        runOut(hero());
        EXPECT_EQ(100.0f - victim.hp(), hits);
    }
}

TEST_F(Fight, ABodyStrikesOnlyInTheChargeThatHoldsTheBlow) {
    // A short charge north, then a move east into the victim once the charge is over.
    CNpc& victim = arena.dummy(Arena::FIGHTER, {3.0f, 0.0f, 1.0f});
    for (const auto& [then, hits] : {std::pair(Bound::Transfer, 0.0f), {Bound::Breakaway, 1.0f}}) {
        Arena::place(hero(), Vec3(0.0f));
        Arena::place(victim, {3.0f, 0.0f, 1.0f});
        victim.setHp(100.0f);
        t_SkillHitData sideways = blow(then, {90, 6, 4});
        // The charge of 1 at speed 6 is over after a sixth of a second, well before this row
        // starts. The way east then leads into the victim, so a hit in the Transfer case would
        // mean that the charge's blow was still live.
        sideways.m_timing = 0.5f;
        use(hero(), skillOf({blow(Bound::Breakaway, {0, 6, 1}), sideways}, 1.0f));
        runOut(hero());
        EXPECT_EQ(100.0f - victim.hp(), hits) << static_cast<int>(then);
    }
}

TEST_F(Fight, AHitStopFreezesTheMotionForAWhileAndThenLetsItGo) {
    // At the second speed five frames of the skill's clock make exactly the length of a stop.
    for (const float speed : {1.0f, std::nextafter(1.2f, 0.0f)}) {
        t_SkillSrcData skill = skillOf({}, 1.0f);
        skill.m_playSpeed = 1.0f;
        ASSERT_TRUE(hero().battle().useSkill(arena.define(skill), hero().lookPosition(), speed));
        hero().battle().setMotion(FiveCC("atkH0"), 1.0f, 0.0f, true);
        step();
        hero().battle().current()->setHitstoptiming(0.1f);
        const auto motionSpeed = [] { return hero().shape()->getAnimationState(0u)->speed; };
        runUntil([&] { return motionSpeed() == 0.0f; });
        // Eight frames are 0.133 seconds, longer than the stop of 0.1. The motion returns to its
        // own speed of 1 in both runs, whatever the speed of the skill.
        step(8);
        EXPECT_EQ(motionSpeed(), 1.0f) << speed;
        runOut(hero());
    }
}

}  // namespace
}  // namespace brisel::test
