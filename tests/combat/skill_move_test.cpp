/*
 * Checks where skills carry their user, how long they take and what state they leave when they
 * end, are interrupted or hit something. The tests build a skill from rows of numbers such as
 * angle, speed and distance, hand it to a user and step the game until the skill is over.
 * Positions are compared relative to the arena's middle and times with a tolerance of a few
 * frames. Link skills show up through the hit points they take, waiting skills through the moment
 * at which the user falls idle.
 */
#include "characters/model/char_shape.h"
#include "combat/fight_fixture.h"

namespace brisel::test {
namespace {

using Kind = e_HitBoundType;

TEST_F(Fight, SkillsMoveTheirUser) {
    // The user starts in the middle and aims at a point 3 to the north.
    const struct {
        const char* what;
        // For a straight move the numbers begin with angle, speed, distance, delay and pause, so
        // {90, 4, 2, 0.25, 0.5} takes 0.25 + 2 / 4 + 0.5 = 1.25 seconds. Motions of 1.5 and 1
        // seconds stretch the third case to 2.5 seconds, which at speed 2 gives 5 units rather
        // than 2.
        std::vector<t_SkillHitData> rows;
        // TransferTgt and BreakawayTgt add their distance to the 3 units up to the target: 3 + 1 =
        // 4, a limit of 2 cuts that short, and 3 - 5 leaves no way to go.
        Vec3 end;
        // A wall stops the user but not the clock: 10 units at speed 10 take the full second
        // though the user halts at 6.4. A take-off lasts as long as its height divided by its
        // speed, 2 / 4.
        float seconds;
        // Height grows with the square of the time in the air: the jump of half a second rises
        // 0.625, a quarter of the 2.5 reached in a whole second.
        float peak = 0.0f;
        // Two turns of 45 add up before the move, so its angle of 0 then leads east. The timed
        // turn is still running when its move starts, so that move goes north, the way the user
        // first faced.
        float degrees = 0.0f;
    } cases[] = {
        {"a straight move", {row(Kind::Transfer, {0, 4, 2})}, {0, 0, 2}, 0.5f},
        {"sideways, with a delay and a pause", {row(Kind::Transfer, {90, 4, 2, 0.25f, 0.5f})}, {2, 0, 0}, 1.25f},
        {"stretched to fit its motions", {row(Kind::Transfer, {0, 2, 2, 0, 0, 1.5f, 1})}, {0, 0, 5}, 2.5f},
        {"past the target", {row(Kind::TransferTgt, {0, 4, 1, 0})}, {0, 0, 4}, 1.0f},
        {"no further than its limit", {row(Kind::BreakawayTgt, {0, 4, 1, 2})}, {0, 0, 2}, 0.5f},
        {"already near enough", {row(Kind::TransferTgt, {0, 4, -5, 0})}, {0, 0, 0}, 0.0f},
        {"against a wall", {row(Kind::Breakaway, {90, 10, 10})}, {6.4f, 0, 0}, 1.0f},
        {"a jump", {row(Kind::Pounce, {180, 4, 4})}, {0, 0, -4}, 1.0f, 2.5f},
        {"a jump at the target", {row(Kind::PounceTgt, {0, 6, 0, 0})}, {0, 0, 3}, 0.5f, 0.625f},
        {"turns add up",
         {row(Kind::Rotate, {45, 0}), row(Kind::Rotate, {45, 0}), row(Kind::Transfer, {0, 4, 2})},
         {2, 0, 0},
         0.5f,
         0.0f,
         90.0f},
        {"a timed turn",
         {row(Kind::Rotate, {-90, 0.25f}), row(Kind::Transfer, {0, 4, 2}, 0.0f)},
         {0, 0, 2},
         0.5f,
         0.0f,
         -90.0f},
        {"a monster's turn holds the clock", {row(Kind::Turn, {90, 0.5f})}, {0, 0, 0}, 0.65f, 0.0f, 90.0f},
        {"a take-off", {row(Kind::TakeOff, {1, 2, -2, 4, 0})}, {1, 2, -2}, 0.5f, 2.0f},
        {"a take-off without speed ends", {row(Kind::TakeOff, {0, 2, 0, 0, 0})}, {0, 0, 0}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CNpc& user = arena.dummy(Arena::FLYER, Vec3(0.0f));
        use(user, skillOf(c.rows));
        int frames = 0;
        float peak = 0.0f;
        // The limit of five seconds makes a skill that never ends fail on its time instead of
        // hanging the test.
        for (; user.battle().isActive() && frames < 5 * SECOND; ++frames) {
            step();
            peak = std::max(peak, user.position().y);
        }
        EXPECT_NEAR(distance(user.position() - Arena::MIDDLE, c.end), 0.0f, 0.15f);
        EXPECT_NEAR(static_cast<float>(frames) / SECOND, c.seconds, 0.05f);
        EXPECT_NEAR(peak, c.peak, 0.1f);
        EXPECT_NEAR(Angle::Ang2Deg(Angle::Normalize(user.angle())), c.degrees, 0.1f);
        EXPECT_NE(user.moveType(), e_MoveType::Jump);
        user.terminate();
    }
}

TEST_F(Fight, FlyersComeDownAgain) {
    const struct {
        t_SkillHitData row;
        Vec3 end;
    } cases[] = {
        {row(Kind::Landing, {2, 1, 4}), {2, 0, 1}},
        {row(Kind::LandingTgt, {4, 0}), {0, 0, 3}},
        {row(Kind::Landing, {0, 0, 0}), {0, 0, 0}},
        {row(Kind::Down, {0, 0, 0}), {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        CNpc& user = arena.dummy(Arena::FLYER, Vec3(0.0f));
        use(user, skillOf({row(Kind::TakeOff, {0, 2, 0, 8, 0})}));
        runOut(user);
        ASSERT_TRUE(user.isFly());
        use(user, skillOf({c.row}));
        runOut(user);
        step(SECOND);
        EXPECT_FALSE(user.isAir());
        EXPECT_NEAR(distance(user.position() - Arena::MIDDLE, c.end), 0.0f, 0.25f);
        user.terminate();
    }
}

TEST_F(Fight, AWarpStaysInItsRangeAndNeverLeavesItsUserThin) {
    CNpc& user = arena.dummy(Arena::CASTER, Vec3(0.0f));
    // The range of 2 to 4 holds for x and z separately, and the two phases of 0.3 seconds make up
    // the 0.6 measured below.
    t_SkillSrcData warp = skillOf({row(Kind::Warp, {2, 4, 0.3f, 0.3f})});
    use(user, warp);
    EXPECT_NEAR(runOut(user), 0.6f, 0.06f);
    const Vec3 jump = glm::abs(user.position() - Arena::MIDDLE);
    EXPECT_TRUE(jump.x >= 2.0f && jump.x <= 4.0f && jump.z >= 2.0f && jump.z <= 4.0f);

    // Lets the urgent skill break in at 0.2 seconds, while the first phase of 0.3 still has the
    // user thin.
    warp.m_cancel_timing = 0.2f;
    t_SkillSrcData urgent = skillOf({}, 0.1f);
    urgent.m_combinationPriority = -1;
    const std::function<void()> interruptions[] = {
        [&] { user.battle().clear(); }, [&] { user.battle().cancel(true, false); }, [&] { use(user, urgent); }};
    for (const auto& interrupt : interruptions) {
        use(user, warp);
        step(SECOND / 6);
        ASSERT_LT(user.shape()->scale().x, 0.6f);
        interrupt();
        runOut(user);
        EXPECT_EQ(user.shape()->scale(), engine::VEC3_ONE);
    }
}

TEST_F(Fight, AMoveStartsItsLinkSkillEvenWithoutALead) {
    // The victim stands 2 beside the end of the charge, where a circle of 1.6 reaches its body;
    // from the start it is 3.6 away. The hit thus shows that the link skill ran where the charge
    // ended.
    CNpc& victim = arena.dummy(Arena::FIGHTER, {2.0f, 0.0f, 3.0f});
    t_SkillHitData charge = row(Kind::Breakaway, {0, 7, 3, 0, 0, 0, 0, 0});
    charge.m_mSkillLinkId = arena.define(skillOf({blow(Kind::Circle, {1.6f})}));
    Arena::place(hero(), Vec3(0.0f));
    use(hero(), skillOf({charge}));
    runOut(hero());
    step(2);
    EXPECT_EQ(victim.maxhp() - victim.hp(), 1.0f);
}

TEST_F(Fight, AJumpThatMeetsTheGroundEarlyLandsOnItsFeet) {
    // Sunk below the floor, the user meets the ground as soon as its arc begins.
    CNpc& user = arena.dummy(Arena::FIGHTER, Vec3(0.0f));
    user.setPosition(user.position() - Vec3(0.0f, 1.0f, 0.0f));
    use(user, skillOf({row(Kind::Pounce, {180, 4, 4})}, 0.5f));
    step(2);
    EXPECT_NEAR(user.position().y, 0.0f, 0.01f);
    EXPECT_FALSE(user.isAir()) << "while the skill runs on";
    runOut(user);
    EXPECT_FALSE(user.isAir()) << "once it is over";
}

TEST_F(Fight, AKnockBackEndsADashButLeavesItsEndMotionToCome) {
    CNpc& beetle = arena.dummy(Arena::BEETLE, Vec3(0.0f));
    t_SkillSrcData rush = skillOf({row(Kind::Transfer, {0, 4, 4})}, 1.5f);
    rush.m_mAnimId = FiveCC("rush_");
    rush.m_playSpeed = 1.0f;
    use(beetle, rush);
    step(SECOND / 4);
    const Vec3 pushedTo = beetle.position() - Vec3(0.0f, 0.0f, 0.5f);
    beetle.knockback(pushedTo, beetle.position(), beetle.rotation(), 0.25f);
    // A quarter of a second knocked back, then the three quarters that the dash had left until its end motion.
    const float began = engine::gameTime();
    runUntil([&] { return FiveCC(beetle.shape()->animId()) == FiveCC("rush2"); }, 2 * SECOND);
    EXPECT_NEAR(engine::gameTime() - began, 1.0f, 0.05f);
    // The knock-back does not lengthen the skill: 0.25 before it, 1.0 until the end motion and
    // 0.25 of that motion make up the 1.5 seconds.
    EXPECT_NEAR(runOut(beetle), 0.25f, 0.05f);
    // The dash keeps its remaining time but loses its remaining way, so the beetle stays where it
    // was pushed.
    EXPECT_NEAR(distance(beetle.position(), pushedTo), 0.0f, 0.01f);
}

TEST_F(Fight, FlightsStartTheirLinkSkillOnTime) {
    // Each flight takes half a second. A take-off counts from its start, a landing back from its end.
    const struct {
        t_SkillHitData flight;
        float linkSeconds;
    } cases[] = {{row(Kind::TakeOff, {0, 2, 0, 4, 0, 0.25f}), 0.25f}, {row(Kind::Landing, {0, 0, 4, 0.1f}), 0.4f}};
    CNpc& user = arena.dummy(Arena::FLYER, Vec3(0.0f));
    // The pair is copied because the cases are const and the link id is filled in here. The order
    // counts: the landing starts from the height that the take-off reached.
    for (auto [flight, linkSeconds] : cases) {
        // Strikes the hero from wherever the user is, so his loss marks the moment at which the
        // link skill runs.
        flight.m_mSkillLinkId = arena.define(skillOf({blow(Kind::Always, {})}));
        hero().setHp(100.0f);
        const float began = engine::gameTime();
        use(user, skillOf({flight}));
        runUntil([] { return hero().hp() < 100.0f; }, SECOND);
        EXPECT_NEAR(engine::gameTime() - began, linkSeconds, 0.06f);
        step(2 * SECOND);
    }
}

TEST_F(Fight, AWaitingSkillTakesOverOnlyWhenItOutranksTheRunningOne) {
    const struct {
        float cancelTiming;
        // To take over at the cancel timing, the waiting skill needs a rank above the running 2,
        // or the value -1. With an equal 2, or with a cancel timing of 0, it waits out the full
        // second.
        int8_t waitingPriority;
        float secondsUntilItRuns;
    } cases[] = {{0.25f, 3, 0.25f}, {0.25f, -1, 0.25f}, {0.25f, 2, 1.0f}, {0.0f, -1, 1.0f}};
    for (const auto& c : cases) {
        CNpc& user = arena.dummy(Arena::FIGHTER, Vec3(0.0f));
        t_SkillSrcData first = skillOf({}, 1.0f);
        first.m_combinationPriority = 2;
        first.m_cancel_timing = c.cancelTiming;
        first.m_angLast = Angle::halfPI;
        t_SkillSrcData second = skillOf({});
        second.m_combinationPriority = c.waitingPriority;
        use(user, first);
        // Aimed at the user's own place, this skill gives no new heading, so the angle at the end
        // tells whether the first one made its last turn.
        use(user, second, Vec3(0.0f));
        EXPECT_NEAR(runOut(user), c.secondsUntilItRuns, 0.04f);
        const bool finished = c.secondsUntilItRuns == 1.0f;
        EXPECT_NEAR(user.angle(), finished ? Angle::halfPI : 0, 2) << "only a finished skill makes its last turn";
        user.terminate();
    }
}

TEST_F(Fight, ASkillTurnsNoFurtherThanItMay) {
    CNpc& user = arena.dummy(Arena::FIGHTER, {-12.0f, 0.0f, -6.0f});
    // The hero lies at 180 degrees, a quarter turn from the starting 90. A limit of 30 stops the
    // turn at 120, while one of 120 leaves room for the whole way.
    for (const auto& [limit, heading] : {std::pair(30, 120), std::pair(120, 180)}) {
        user.setAngle(Angle::halfPI);
        user.useSkill(arena.define(skillOf({})), hero().uid(), Angle::Deg2Ang(limit));
        runOut(user);
        EXPECT_NEAR(Angle::deltaAngle(user.angle(), Angle::Deg2Ang(heading)), 0, 4);
    }
}

TEST_F(Fight, AFaultyRowBlocksThoseBehindIt) {
    CNpc& user = arena.dummy(Arena::FIGHTER, Vec3(0.0f));
    // Trap has no callback, the sector gets one number where two are needed, and -3 is no valid
    // type. In all three cases the move behind the faulty row must not start.
    const std::pair<t_SkillHitData, const char*> cases[] = {
        {row(Kind::Trap, {}), "HitBoundCB = null:Trap"},
        {row(Kind::Sector, {90}), "parameter size is illegal:Sector:1(2)"},
        {row(static_cast<Kind>(-3), {}), "hitbound type is illegal:-3"},
    };
    for (const auto& [faulty, message] : cases) {
        use(user, skillOf({faulty, row(Kind::Transfer, {0, 4, 2})}, 0.1f));
        runOut(user);
        EXPECT_GT(log.take(message), 1u);
        EXPECT_NEAR(distance(user.position(), Arena::MIDDLE), 0.0f, 0.01f);
    }
}

}  // namespace
}  // namespace brisel::test
