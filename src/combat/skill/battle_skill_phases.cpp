// What a skill does with its user from frame to frame: moves, flights, warps, turns, the hook and knock-downs.

#include "characters/actor/char.h"
#include "characters/model/char_shape.h"
#include "combat/battle.h"
#include "combat/hit/hit_bound.h"
#include "combat/hook_skill.h"
#include "combat/skill/battle_skill.h"
#include "core/maths/angle.h"
#include "engine/animation/animator.h"
#include "map/map.h"

namespace brisel {
namespace {

// Long frames are walked in pieces of at most this time: 0.04 seconds become two full pieces and a
// rest of about 0.007.
constexpr float MOVE_SUB_STEP = 1.0f / 60.0f;
/// Keeps a timer running, but only until the next step.
constexpr float AN_INSTANT = 0.00001f;

/// Lowers a running timer, not below 0; true in the step in which it runs out.
bool runsOut(float& timer, float dt) {
    if (timer <= 0.0f) return false;
    timer = std::max(timer - dt, 0.0f);
    return timer == 0.0f;
}

}  // namespace

// Hook, warp, move and hit window exclude each other in this order, while a knock-down is updated
// beside whichever of them runs.
void CBattleSkill::updatePhases(float dt) {
    if (isHooking()) {
        updateHook();
    } else if (m_isWarp) {
        updateWarp(dt);
        checkLinkSkill(false);
    } else if (isMove()) {
        // Read before the update, because the step may end the move; a ground move that ends here
        // passes true to checkLinkSkill as its last chance.
        const bool onGround = m_eMoveType == e_MoveType::Stop;
        if (onGround) {
            updateGroundMove(dt);
        } else if (m_eMoveType == e_MoveType::FlyStop) {
            updateFly(dt);
        }
        checkLinkSkill(onGround && !isMove());
    } else {
        updateHitWindow(dt);
    }
    if (m_eDownMode != e_DownMode::None) updateDown();
}

// m_spdRotate is the duration of the turn in seconds, not a speed, and 0 marks it as finished. A
// knockback ends the turn where it stands.
void CBattleSkill::updateRotation(float dt) {
    if (m_cUser.isKnockback()) {
        m_spdRotate = 0.0f;
        return;
    }
    m_tmRotate += dt;
    const float progress = m_tmRotate / m_spdRotate;
    if (progress >= 1.0f) m_spdRotate = 0.0f;
    m_rotBody = engine::slerp(m_rotStart, m_rotEnd, progress);
    m_cUser.setRotation(m_rotBody);
}

// Runs through start delay, movement and end pause in turn, while the two motion timers run beside
// them. Knockback gives up all of it.
void CBattleSkill::updateGroundMove(float dt) {
    if (m_cUser.isKnockback()) {
        abandonMove();
        return;
    }
    countDownToPhase(m_tmBeginAnim, dt, '1');
    if (m_tmBeginMove > 0.0f) {
        // Must be taken before runsOut sets the timer to 0. With 0.010 left of the delay and a
        // step of 0.016, the movement gets the remaining 0.006 in the same frame.
        const float afterDelay = dt - m_tmBeginMove;
        if (!runsOut(m_tmBeginMove, dt)) return;
        dt = afterDelay;
    }
    // Starts only once the delay is over, which matches how setTransferCommon computed it.
    countDownToPhase(m_tmEndAnim, dt, '2');
    if (m_tmMove == 0.0f) {
        runsOut(m_tmEndMove, dt);
        return;
    }

    if (dt >= m_tmMove) {
        // The last step covers just the time that was left, so the length of the move does not
        // depend on the frame rate.
        dt = std::exchange(m_tmMove, 0.0f);
        m_cUser.setMoveType(e_MoveType::Stop);
    } else {
        m_tmMove -= dt;
        if (m_cUser.moveType() == e_MoveType::Jump) updateJump();
    }
    for (; dt > 0.0f; dt -= MOVE_SUB_STEP) move(std::min(dt, MOVE_SUB_STEP));
    checkBodyHit();
}

// Computes the height from the elapsed time instead of adding up steps, so errors do not build up.
// The sideways part comes from move afterwards.
void CBattleSkill::updateJump() {
    const float time = m_tmMoveSrc - m_tmMove;
    Vec3 pos = m_cUser.position();
    float ground = 0.0f;
    const CMap* map = CMap::Instance();
    const bool overGround = map && map->getHeight(ground, pos, m_cUser.radius(), 0.0f);

    // Never dips below the height of the take-off; lower ground is not followed here.
    pos.y = m_yBase + std::max(0.0f, m_v0y * time - Gravity * 0.5f * time * time);
    // On the very first instant the arc still touches the ground that it leaves.
    if (overGround && ground >= pos.y && time > 0.0f) {
        // Landing early, on higher ground, brings the end motion forward by the flight time saved.
        // It keeps at least an instant, because a timer at 0 would never report running out and
        // the motion would be lost.
        if (m_tmEndAnim > 0.0f) m_tmEndAnim = std::max(m_tmEndAnim - m_tmMove, AN_INSTANT);
        m_tmMove = 0.0f;
        pos.y = ground;
        // Landing ends the jump as running out of time does, or the user would stay in the air on the ground.
        m_cUser.setMoveType(e_MoveType::Stop);
    }
    setPosition(pos);
}

// The take-off motion and the flight overlap: the climb starts only when m_tmBeginAnim is over,
// while the sideways movement needs just its own delay to have passed.
void CBattleSkill::updateFly(float dt) {
    if (m_cUser.isKnockback()) {
        abandonMove();
        m_cUser.setMoveType(e_MoveType::Stop);
        m_eMoveType = e_MoveType::Stop;
        return;
    }
    runsOut(m_tmBeginMove, dt);
    const bool underWay = m_tmBeginMove == 0.0f;
    if (m_tmBeginAnim > 0.0f) {
        if (underWay) move(dt);
        if (!runsOut(m_tmBeginAnim, dt)) return;
        m_cUser.setAnimation(e_Animation::Fly);
    }
    if (m_tmMove > 0.0f) updateClimb(dt);
    if (underWay) move(dt);
    runsOut(m_tmEndAnim, dt);
    checkBodyHit();
}

// Changes only the height; move does the rest.
void CBattleSkill::updateClimb(float dt) {
    Vec3 pos = m_cUser.position();
    pos.y += m_velMove.y * dt;
    // At the end of a descent the user is put exactly on the ground, whatever the steps added up
    // to. The landing motion plays only for a user whose type is no longer FlyStop.
    if (runsOut(m_tmMove, dt) && m_velMove.y < 0.0f) {
        pos.y = groundBelow(pos);
        if (m_cUser.moveType() != e_MoveType::FlyStop && m_fcAnim != 0) {
            m_cUser.battle().setMotion(m_fcAnim, speed(), TABLE_CROSS_FADE, false);
        }
    }
    m_cUser.setPosition(pos);
}

// Falls back to the point's own height if no map exists.
float CBattleSkill::groundBelow(Vec3 pos) const {
    float ground = pos.y;
    if (const CMap* map = CMap::Instance()) map->getHeight(ground, pos, m_cUser.radius(), FROM_THE_SKY);
    return ground;
}

// Shrinks the shape in x and z before the jump and widens it again after it; the height keeps its
// full scale.
void CBattleSkill::updateWarp(float dt) {
    m_tmMove += dt;
    const float width = m_tmBeginMove > 0.0f ? vanish() : reappear();
    if (CCharShape* shape = m_cUser.shape()) shape->setScale({width, 1.0f, width});
}

float CBattleSkill::vanish() {
    // Runs from 1 down to 0: 0.1 seconds into a delay of 0.4 leaves a width of 0.75.
    if (m_tmMove <= m_tmBeginMove) return (m_tmBeginMove - m_tmMove) / m_tmBeginMove;
    // Clearing the delay hands the following steps to reappear, and the counter starts again from
    // 0 for it.
    m_tmMove = m_tmBeginMove = 0.0f;
    // The facing is worked out from the destination, as the user has not been moved yet.
    if (const CChar* target = findTarget()) m_cUser.setAngle(Angle::Atan(target->position() - m_velMove));
    setPosition(m_velMove);
    return 0.0f;
}

float CBattleSkill::reappear() {
    // The test for a positive time also protects the division when no time to reappear is given;
    // the shape then returns to full width at once.
    if (m_tmEndMove > 0.0f && m_tmMove <= m_tmEndMove) return m_tmMove / m_tmEndMove;
    m_tmMove = m_tmEndMove = 0.0f;
    m_isWarp = false;
    return 1.0f;
}

// While the hook is out nothing changes. When it is done, or a knockback cancels it, clearing
// m_cHookSkill ends the hook phase; cancel needs the pointer and so comes first.
void CBattleSkill::updateHook() {
    if (m_cUser.isKnockback()) {
        abandonMove();
        m_cHookSkill->cancel();
    } else if (m_cHookSkill->isShooting()) {
        return;
    }
    m_cHitData = nullptr;
    m_cHookSkill = nullptr;
}

void CBattleSkill::updateHitWindow(float dt) {
    if (m_tmHit > 0.0f) {
        m_tmHit -= dt;
        checkBodyHit();
    }
    // Also with the window shut: an ended charge leaves its blow held, and a later plain move must not strike with it.
    if (m_tmHit <= 0.0f) m_cHitData = nullptr;
}

void CBattleSkill::updateDown() {
    // Drop and Down are left out, because their own steps handle the dead after the fall.
    const bool waitsForStun = m_eDownMode == e_DownMode::DownLoop || m_eDownMode == e_DownMode::GetUp;
    if (waitsForStun && m_cUser.isDead()) {
        // The stun of the dead never runs out.
        m_eDownMode = e_DownMode::None;
        return;
    }
    // The end of the stun ends any knock-down, whatever its stage, and puts the user back to idle.
    if (!m_cUser.isStun()) {
        m_cUser.setMoveType(e_MoveType::Stop);
        setDownMode(e_DownMode::None, e_Animation::Idle);
        m_cUser.setDown(false);
        return;
    }

    // Rising starts while some stun is left, so that the motion fits into it: with a get-up time
    // of 0.8 it begins at 0.8 seconds of stun or less.
    const bool timeToRise = m_cUser.stun() <= m_cUser.getupTime();
    if (m_eDownMode == e_DownMode::Drop) {
        updateDownDrop(timeToRise);
    } else if (m_eDownMode == e_DownMode::Down) {
        updateDownFall(timeToRise);
    } else if (m_eDownMode == e_DownMode::DownLoop && timeToRise) {
        lieOrRise(true);
    }
}

// Waits until the user is on the ground and the drop animation has played out, but time to rise
// cuts both short.
void CBattleSkill::updateDownDrop(bool timeToRise) {
    const engine::AnimationState* playing = playingState();
    if (!timeToRise && (m_cUser.isAir() || (playing && playing->normalizedTime() < 1.0f))) return;
    if (m_cUser.isDead()) {
        setDownMode(e_DownMode::None, e_Animation::Dead);
    } else {
        lieOrRise(timeToRise);
    }
}

// Lets the fall play to its end even when it is time to rise. Without a playing state there is
// nothing to wait for, and a living user goes on to lie down.
void CBattleSkill::updateDownFall(bool timeToRise) {
    const engine::AnimationState* playing = playingState();
    if (playing && (m_isMotionPending || playing->normalizedTime() < 1.0f)) {
        m_isMotionPending = false;
        return;
    }
    if (m_cUser.isDead()) {
        m_eDownMode = e_DownMode::None;
    } else {
        lieOrRise(playing && timeToRise);
    }
}

void CBattleSkill::lieOrRise(bool timeToRise) {
    if (timeToRise) {
        setDownMode(e_DownMode::GetUp, e_Animation::GetUp);
    } else {
        setDownMode(e_DownMode::DownLoop, e_Animation::DownLoop);
    }
}

void CBattleSkill::setDownMode(e_DownMode mode, e_Animation animation) {
    m_eDownMode = mode;
    m_cUser.setAnimation(animation);
}

// Swaps the motion in the step in which the timer runs out. A skill without a motion for that
// phase keeps the current one.
void CBattleSkill::countDownToPhase(float& timer, float dt, char phase) {
    if (!runsOut(timer, dt)) return;
    if (const uint32_t motion = phaseMotion(phase)) m_cUser.battle().setMotion(motion, speed(), MOTION_FADE, true);
}

// Clears the timers and lets go of the blow, so a thrown user neither travels on nor strikes.
void CBattleSkill::abandonMove() {
    m_tmMove = m_tmBeginMove = m_tmEndMove = m_tmLinkSkill = 0.0f;
    m_cHitData = nullptr;
}

// Ignores the y of the velocity; heights belong to updateJump and updateClimb.
void CBattleSkill::move(float dt) {
    setPosition(m_cUser.position() + engine::flattened(m_velMove) * dt);
}

// The flag outlasts this move: setTransfer and setTransferTarget refuse to start another while it
// is set.
void CBattleSkill::stopToMove(Vec3 pos) {
    m_bStopToMove = true;
    m_tmMove = 0.0f;
    setPosition(pos);
    m_cUser.setPosition(pos);
}

// Called from every moving phase; without a held blow it does nothing. m_lstHitObject is shared by
// the checks of successive frames.
void CBattleSkill::checkBodyHit() {
    if (m_cHitData) CBaseHitBound::hitcheck(m_lstHitObject, &m_cUser, *m_cHitData, m_flgHitParts);
}

void CBattleSkill::checkLinkSkill(bool moveEnded) {
    // No further check follows the end of a move, which rounding may put just ahead of the link's time.
    if (m_mLinkSkill == 0 || (m_fTime < m_tmLinkSkill && !moveEnded)) return;
    // The id is cleared as it is handed over, so a link starts once.
    m_cUser.battle().linkSkill(std::exchange(m_mLinkSkill, 0), m_pos, bodyYaw());
}

}  // namespace brisel
