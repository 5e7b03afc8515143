/*
 * Moves a dummy that starts at the origin and checks its position, animation and timers after a
 * number of frames, 60 of which make a second. An order takes effect in moveTo() at once, but the
 * way is covered only by run().
 */
#include "dummy.h"

namespace brisel::test {
namespace {

using Steering = WithDummies;

Vec3 pointAt(int degrees, float distance) {
    return Angle::LookVector(Angle::Deg2Ang(degrees)) * distance;
}

TEST_F(Steering, ALargeTurnHoldsTheCharacterUntilItIsOver) {
    // The answer is the time in seconds for which the turn holds the character, here the dummy's
    // 1.0 for Turn90; a small turn answers 0.
    EXPECT_EQ(m_one.moveTo(e_MoveType::Run, pointAt(-100, 3.0f), Angle::Deg2Ang(-100)), 1.0f);
    EXPECT_EQ(m_one.animation(), e_Animation::TurnL90);
    m_one.run(35);
    // After 35 frames the turn's animation is over, but the second is not, so the dummy waits in
    // place with its order still pending.
    EXPECT_EQ(m_one.animation(), e_Animation::Idle);
    EXPECT_EQ(m_one.position(), Vec3(0.0f));
    EXPECT_TRUE(m_one.isMove());

    m_one.run(30);
    EXPECT_EQ(m_one.animation(), e_Animation::Run);
    m_one.run(40);
    EXPECT_LT(distance(m_one.position(), pointAt(-100, 3.0f)), 0.11f);
    EXPECT_EQ(m_one.moveType(), e_MoveType::Stop);
    EXPECT_EQ(m_one.animation(), e_Animation::Idle);
}

TEST_F(Steering, ASmallTurnIsMadeOnTheWay) {
    EXPECT_EQ(m_one.moveTo(e_MoveType::Walk, pointAt(24, 3.0f), Angle::Deg2Ang(24)), 0.0f);
    m_one.run(1);
    // One frame at the walking speed of 1.1 a second.
    EXPECT_NEAR(length(m_one.position()), 1.1f / 60.0f, 1e-5f);
    EXPECT_EQ(m_one.animation(), e_Animation::Walk);
    EXPECT_TRUE(m_one.isTurn());
    m_one.run(10);
    EXPECT_FALSE(m_one.isTurn());
}

TEST_F(Steering, AStepPlaysTheAnimationOfItsDirection) {
    using enum e_Animation;
    // The direction counts from where the dummy faces: 40 degrees is still forward, 50 is already
    // right, and 150 and -140 are both back.
    for (const auto& [degrees, animation] :
         {std::pair{40, StepF}, {-90, StepL}, {50, StepR}, {150, StepB}, {-140, StepB}}) {
        // No frame runs in between, so each step starts from the origin.
        m_one.moveTo(pointAt(degrees, 3.0f), 0, 0.0f, 0.0f, e_MoveType::Step, e_MoveType::Stop);
        EXPECT_EQ(m_one.animation(), animation) << degrees;
    }
}

TEST_F(Steering, AFlyerStaysInTheAir) {
    m_one.setMoveType(e_MoveType::FlyStop);
    m_one.moveTo(e_MoveType::Run, pointAt(0, 1.0f), 0);
    EXPECT_EQ(m_one.moveType(), e_MoveType::FlyMove);
    EXPECT_EQ(m_one.animation(), e_Animation::Fly);
    m_one.run(20);
    EXPECT_EQ(m_one.moveType(), e_MoveType::FlyStop);
}

TEST_F(Steering, TimersOnlyRiseAndTheDeadStayStunned) {
    m_one.setNoOperation(0.5f);
    // A shorter time does not cut a longer one that is running.
    m_one.setNoOperation(0.2f);
    EXPECT_EQ(m_one.noOperation(), 0.5f);

    m_one.setStun(1.0f);
    m_one.run(30);
    EXPECT_NEAR(m_one.noMove(), 0.5f, 1e-4f);
    m_one.setHp(-1.0f);
    m_one.run(60);
    // Below 0 hit points the stun stands still at 0.5, while the other timer runs out.
    EXPECT_NEAR(m_one.stun(), 0.5f, 1e-4f);
    EXPECT_EQ(m_one.noMove(), 0.0f);
}

TEST_F(Steering, BlinkingInvincibilityEndsVisible) {
    m_one.setSystemInvincible(1.0f);
    int blinks = 0;
    // The loop's last part runs after the body, so wasShown holds the frame before, and each
    // change from shown to hidden counts once.
    for (bool wasShown = true; m_one.isInvincible(); wasShown = m_one.shape()->isRenderer()) {
        m_one.run(1);
        blinks += wasShown && !m_one.shape()->isRenderer();
    }
    EXPECT_EQ(blinks, 10);
    EXPECT_TRUE(m_one.shape()->isRenderer());
}

}  // namespace
}  // namespace brisel::test
