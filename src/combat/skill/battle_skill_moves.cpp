// The hit-bound kinds that set a movement of the user up, for the phases to carry out.

#include "characters/model/char_shape.h"
#include "characters/monster/npc.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/skill/battle_skill.h"
#include "core/maths/angle.h"
#include "engine/animation/animator.h"
#include "engine/maths/random.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/map.h"

namespace brisel {
namespace {

// Where the optional timings begin among the parameters of the two kinds of ground move, and their order.
constexpr size_t TRANSFER_TIMINGS = 3;
// One more than for the plain move, because the move toward a target has a longest distance as
// parameter 3.
constexpr size_t TRANSFER_TGT_TIMINGS = 4;
// Offsets from the start of the timings. FIRST_HIT_PART is where the list of body parts begins, so
// for a plain breakaway it is parameter 3 + 5 = 8.
enum TransferTiming : size_t { START_DELAY, END_PAUSE, START_MOTION, END_MOTION_LEAD, LINK_LEAD, FIRST_HIT_PART };

// Stands in for a longest distance of 0, which means no limit.
constexpr float UNLIMITED_DISTANCE = 65535.0f;
constexpr float FAR_PAST_THE_END = 50.0f;
// Bounds the search, so a monster with no valid cell around it gives up instead of looping
// forever.
constexpr int WARP_TRIES = 64;

/// An offset of `least` to `least + spread` to either side.
float warpOffset(float least, float spread) {
    // Pushes the random offset away from 0 on its own side. With least 3 and spread 2, a draw of
    // -0.5 becomes -3.5 and one of 1 becomes 4, so nothing lands between -3 and 3.
    const float offset = engine::randomRange(-spread, spread);
    return offset + (offset < 0.0f ? -least : least);
}

// Draws x and z independently around the monster and takes the first floor cell on which it can
// stand. Since both axes keep at least the least offset, the true distance can exceed the greatest
// one along a diagonal.
std::optional<Vec3> findWarpDestination(CNpc& monster, float least, float greatest) {
    CMap* map = CMap::Instance();
    const CArea* area = map ? map->getArea(-1) : nullptr;
    if (!area) return std::nullopt;
    const GridRect rect = area->areamesh()->gridRect();

    for (int attempt = 0; attempt < WARP_TRIES; ++attempt) {
        Vec3 candidate = monster.position();
        candidate.x += warpOffset(least, greatest - least);
        candidate.z += warpOffset(least, greatest - least);
        const Grid grid(candidate);
        // The bounds must be tested before the cell is read from the map.
        if (grid.x < rect.m_lx || grid.x > rect.m_hx || grid.y < rect.m_ly || grid.y > rect.m_hy) continue;
        const t_Grid cell = map->Item(grid.x, grid.y);
        // The cell stores its height in grid units; canStandAt needs the point at its real height.
        candidate.y = static_cast<float>(cell.height()) * Grid::SIZE;
        if (cell.m_type == CellCodes::GRID_TYPE_FLOOR && monster.canStandAt(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

void CBattleSkill::hbTransfer(const t_Fire& fire) {
    setTransfer(fire.bound);
}

void CBattleSkill::hbTransferTgt(const t_Fire& fire) {
    setTransferTarget(fire.bound);
}

// The order matters: holdBodyHit supplies the blow whose link skill setTransferCommon reads, and
// it also resets the mask, so the row's own parts come last.
void CBattleSkill::hbBreakaway(const t_Fire& fire) {
    holdBodyHit(fire.hit);
    setTransfer(fire.bound);
    setHitPartsFlag(fire.bound, TRANSFER_TIMINGS + FIRST_HIT_PART);
}

void CBattleSkill::hbBreakawayTgt(const t_Fire& fire) {
    holdBodyHit(fire.hit);
    setTransferTarget(fire.bound);
    setHitPartsFlag(fire.bound, TRANSFER_TGT_TIMINGS + FIRST_HIT_PART);
}

// The arc is added after the transfer, because setPounce needs the finished duration of the move.
void CBattleSkill::hbPounce(const t_Fire& fire) {
    holdBodyHit(fire.hit);
    setTransfer(fire.bound);
    setPounce();
}

void CBattleSkill::hbPounceTgt(const t_Fire& fire) {
    holdBodyHit(fire.hit);
    setTransferTarget(fire.bound);
    setPounce();
}

void CBattleSkill::holdBodyHit(const t_SkillHitData& hit) {
    m_cHitData = &hit;
    makeHitObjects();
}

// Parameter 0 is the direction in degrees, 1 the speed and 2 the length. Once stopToMove has run,
// further moves are ignored.
void CBattleSkill::setTransfer(const t_HitBound& bound) {
    if (m_bStopToMove) return;
    m_spdMove = bound.param(1) * m_cUser.scale();
    m_lenMove = bound.param(2) * m_cUser.scale();
    setTransferCommon(bound, TRANSFER_TIMINGS);
}

// The length is the flat distance to the target plus parameter 2, which may be negative to stop
// short, capped by parameter 3. With the target 5 away, -1 and a cap of 3, the move is 3 long;
// with a cap of 0 it is 4.
void CBattleSkill::setTransferTarget(const t_HitBound& bound) {
    if (m_bStopToMove) return;
    const float toTarget = length(engine::flattened(m_posTgt - position()));
    const float longest = bound.param(3) == 0.0f ? UNLIMITED_DISTANCE : bound.param(3);
    m_lenMove = std::min(toTarget + bound.param(2) * m_cUser.scale(), longest);
    m_spdMove = bound.param(1) * m_cUser.scale();
    // A user already close enough does not move, but the delays and motions below are still set
    // up.
    if (m_lenMove <= 0.0f) m_lenMove = m_spdMove = m_tmMove = 0.0f;
    setTransferCommon(bound, TRANSFER_TGT_TIMINGS);
}

// Turns length and speed into the timers that updateGroundMove counts down. The optional timings
// default to the delay and the pause, so by default the motions change exactly as the move starts
// and ends.
void CBattleSkill::setTransferCommon(const t_HitBound& bound, size_t idx) {
    m_tmBeginMove = bound.param(idx + START_DELAY);
    m_tmEndMove = bound.param(idx + END_PAUSE);
    m_tmBeginAnim = bound.param(idx + START_MOTION, m_tmBeginMove);
    const float endMotionLead = bound.param(idx + END_MOTION_LEAD, m_tmEndMove);

    if (m_spdMove != 0.0f) m_tmMove = m_lenMove / m_spdMove;
    // A move too short for the start and end motions that overlap it goes further at the same speed.
    const float motionsNeed = (m_tmBeginAnim - m_tmBeginMove) + (endMotionLead - m_tmEndMove);
    // Otherwise the end motion would come due before the first phase motion. With delay 0.1, start
    // motion 0.2, pause 0.3 and end lead 0.5, the motions need 0.3 seconds; a move of 1 in 0.2
    // seconds becomes 1.5 in 0.3.
    if (m_tmMove > 0.0f && m_tmMove < motionsNeed) {
        m_lenMove = motionsNeed * (m_lenMove / m_tmMove);
        m_tmMove = motionsNeed;
    }
    // The full duration is kept, because m_tmMove itself counts down and the jump arc needs the
    // time elapsed.
    m_tmMoveSrc = m_tmMove;

    // The link's lead is measured back from the end of the pause, not from the end of the
    // movement.
    if (bound.hasParam(idx + LINK_LEAD) && m_cHitData && m_cHitData->m_mSkillLinkId != 0) {
        scheduleLinkSkill(m_cHitData->m_mSkillLinkId,
                          m_fTime + m_tmBeginMove + m_tmMove + m_tmEndMove - bound.param(idx + LINK_LEAD));
    }
    // Counted from the end of the start delay. In the example above it is 0.3 + 0.3 - 0.5 = 0.1.
    m_tmEndAnim = m_tmMove + m_tmEndMove - endMotionLead;

    // The vector first covers the whole way and becomes a velocity only through the division,
    // which a move without duration skips.
    m_velMove = Angle::LookVector(bodyYaw() + Angle::Deg2Ang(bound.param(0))) * m_lenMove;
    if (m_tmMove > 0.0f) m_velMove /= m_tmMove;
    m_spdMove = length(m_velMove);
    m_v0y = 0.0f;
    m_eMoveType = e_MoveType::Stop;
}

// Picks the launch speed whose arc returns to the starting height exactly when the move ends: for
// 0.5 seconds it is a quarter of Gravity. Only the user gets the Jump type; m_eMoveType stays
// Stop, so updateGroundMove still drives the move and calls updateJump.
void CBattleSkill::setPounce() {
    if (m_tmMove <= 0.0f) return;
    m_v0y = m_tmMoveSrc * Gravity * 0.5f;
    m_yBase = m_cUser.position().y;
    m_cUser.setMoveType(e_MoveType::Jump);
}

// Parameter 0 turns the way in degrees, 3 lengthens it past the target, and 2 and 1 are handed to
// the monster in that order.
void CBattleSkill::hbInertiaTackle(const t_Fire& fire) {
    auto* monster = dynamic_cast<CNpc*>(&m_cUser);
    if (!monster) return;
    Vec3 way = engine::flattened(m_posTgt - position());
    if (const float turn = fire.bound.param(0); turn != 0.0f) way = Angle::rotateY(way, Angle::Deg2Ang(turn));
    if (const float beyond = fire.bound.param(3); beyond != 0.0f) {
        const float distance = length(way);
        if (distance == 0.0f) return;
        // Stretches the way without changing its direction: 3 away with 2 beyond gives a factor of
        // 5/3 and a goal 5 away. A distance of 0 has no direction and was turned down before the
        // division.
        way *= (distance + beyond) / distance;
    }
    monster->setInertiaMovePosition(position() + way, fire.bound.param(2), fire.bound.param(1));
}

// Counts from the goal of the previous rotation, not from the current facing, so two rows of 90
// degrees add up to 180 even if the first is still turning.
void CBattleSkill::hbRotate(const t_Fire& fire) {
    const Quat goal = Angle::LookRotation(Angle::getRotateY(m_rotEnd) + Angle::Deg2Ang(fire.bound.param(0)));
    m_tmRotate = 0.0f;
    m_spdRotate = fire.bound.param(1);
    // A duration of 0 jumps straight to the goal; updateRotation divides by the duration.
    m_rotBody = m_rotStart = m_spdRotate != 0.0f ? m_rotEnd : goal;
    m_rotEnd = goal;
    m_cUser.setRotation(m_rotBody);
}

void CBattleSkill::hbTurn(const t_Fire& fire) {
    if (m_cUser.type() != e_ObjectType::Npc) {
        log::error("this user is not npc:can't turn");
        return;
    }
    const float extraWait = fire.bound.param(1);
    int turn = Angle::Deg2Ang(fire.bound.param(0));
    // An angle of 0 means toward the player.
    if (turn == 0) {
        const CPlayer* player = currentPlayer();
        if (!player) {
            // With nobody to turn to, only the extra wait is left of the skill, and moving the row
            // index to the end drops the remaining rows.
            m_fTime = m_tSSD.m_length - extraWait;
            m_idxHitData = m_tSSD.m_aHitData.size();
            return;
        }
        const int toPlayer = Angle::deltaAngle(Angle::Atan(player->position() - m_cUser.position()), m_cUser.angle());
        if (std::abs(toPlayer) < m_angCorrect) return;
        // Turns just far enough to bring the player to the edge of the tolerance: with a tolerance
        // of 10, a difference of 40 turns by 30 and one of -40 by -30.
        turn = toPlayer >= 0 ? toPlayer - m_angCorrect : toPlayer + m_angCorrect;
    }
    // Setting the skill's clock back by the turn and the wait delays all later rows by the same
    // time.
    m_fTime -= m_cUser.moveTo(e_MoveType::Stop, m_cUser.position(), m_cUser.angle() + turn, 0.0f) + extraWait;
}

void CBattleSkill::hbTakeOff(const t_Fire& fire) {
    setTakeOff(fire.bound, fire.hit.m_mSkillLinkId);
}

// Parameters 0 to 2 are the way in the user's own axes; the climb in the middle is not scaled.
// Parameter 3 is the vertical speed and 4 the delay before the flight.
void CBattleSkill::setTakeOff(const t_HitBound& bound, uint32_t mLinkSkill) {
    const float scale = m_cUser.scale();
    m_velMove = Angle::rotateY({bound.param(0) * scale, bound.param(1), bound.param(2) * scale}, bodyYaw());
    // The take-off motion lasts for the rest of the skill, after which updateFly switches to the
    // flying animation.
    m_tmBeginAnim = m_tSSD.m_length - m_fTime;
    m_tmBeginMove = bound.param(4);
    m_tmEndMove = m_tmEndAnim = 0.0f;
    setFlyCommon(bound.param(3));
    if (bound.hasParam(5)) scheduleLinkSkill(mLinkSkill, m_fTime + bound.param(5));
}

void CBattleSkill::hbLanding(const t_Fire& fire) {
    setLanding(fire.bound, fire.hit.m_mSkillLinkId, e_Animation::Fly);
    m_isLanding = true;
}

// Builds a way that ends at the ground below, so its y is negative while the user is above it. It
// serves the landing kind as well as the fall in react.
void CBattleSkill::setLanding(const t_HitBound& bound, uint32_t mLinkSkill, e_Animation animation) {
    const float scale = m_cUser.scale();
    const float descent = groundBelow(position()) - position().y;
    m_velMove = Angle::rotateY({bound.param(0) * scale, descent, bound.param(1) * scale}, bodyYaw());
    m_tmBeginMove = m_tmBeginAnim = 0.0f;
    m_tmEndAnim = m_tSSD.m_length;
    m_cUser.setAnimation(animation);
    setFlyCommon(bound.param(2));
    if (bound.hasParam(3)) scheduleLinkSkill(mLinkSkill, m_fTime + m_tmMove + m_tmEndAnim - bound.param(3));
    // Must follow setFlyCommon, which sets FlyStop on the user. The type tells updateClimb that
    // this flight ends in a landing.
    m_cUser.setMoveType(e_MoveType::Stop);
}

void CBattleSkill::hbLandingTgt(const t_Fire& fire) {
    const t_HitBound& bound = fire.bound;
    m_velMove = m_posTgt - position();
    m_tmBeginMove = m_tmBeginAnim = 0.0f;
    // The landing motion replaces m_fcAnim before its length is read in the next line.
    if (const uint32_t landingPhase = phaseMotion('1')) m_fcAnim = landingPhase;
    m_tmEndAnim = landingMotionLength();
    setFlyCommon(bound.param(0));
    if (bound.hasParam(2)) {
        const float time = m_fTime + m_tmMove + m_tmEndAnim - bound.param(2);
        scheduleLinkSkill(fire.hit.m_mSkillLinkId, time, log::Level::Warning);
    }
    m_cUser.setMoveType(e_MoveType::Stop);
    if (bound.param(1) > 0.0f) {
        // Has to come after setFlyCommon, which lets go of any held blow.
        holdBodyHit(fire.hit);
        setHitPartsFlag(bound, 3);
    }
    m_isLanding = true;
}

// No motion counts as length 0, and so does one that the shape lacks, after an error in the log.
float CBattleSkill::landingMotionLength() {
    if (m_fcAnim == 0) return 0.0f;
    CCharShape* shape = m_cUser.shape();
    const engine::AnimationState* motion = shape ? shape->getAnimationState(m_fcAnim) : nullptr;
    if (!motion) log::error("can't find motion:{}", FiveCC(m_fcAnim));
    return motion ? motion->length() : 0.0f;
}

/// Turns the way held in `m_velMove` into a velocity with the given vertical speed.
void CBattleSkill::setFlyCommon(float spdFly) {
    // The duration follows from the height alone: a climb of 6 at speed 3 takes 2 seconds, and 4
    // sideways becomes 2 per second. With no height or no speed the duration is 0 and the division
    // is skipped.
    const float climb = m_velMove.y;
    m_tmMoveSrc = m_tmMove = spdFly != 0.0f ? std::abs(climb / spdFly) : 0.0f;
    if (m_tmMove > 0.0f) m_velMove /= m_tmMove;
    m_velMove.y = climb < 0.0f ? -spdFly : spdFly;
    m_spdMove = length(engine::flattened(m_velMove));
    m_eMoveType = e_MoveType::FlyStop;
    m_cUser.setMoveType(e_MoveType::FlyStop);
    m_cHitData = nullptr;
}

// Overwrites any link still waiting, so one skill holds a single link at a time. An id of 0 is
// logged and then ignored by checkLinkSkill.
void CBattleSkill::scheduleLinkSkill(uint32_t mLinkSkill, float time, log::Level whenMissing) {
    if (mLinkSkill == 0) log::write(whenMissing, "can't find link skill!!:000_000_00000");
    m_mLinkSkill = mLinkSkill;
    m_tmLinkSkill = time;
}

void CBattleSkill::hbChase(const t_Fire& fire) {
    auto* monster = dynamic_cast<CNpc*>(&m_cUser);
    if (!monster) return;
    monster->changeChaseBySkill(fire.bound.param(0), fire.bound.param(1) * fire.scale);
    // Puts the clock beyond the skill's own length, since the chase now belongs to the monster.
    m_fTime = m_tSSD.m_length + FAR_PAST_THE_END;
}

void CBattleSkill::hbWarp(const t_Fire& fire) {
    auto* monster = dynamic_cast<CNpc*>(&m_cUser);
    if (!monster) return;
    const auto destination = findWarpDestination(*monster, fire.bound.param(0), fire.bound.param(1));
    if (!destination) return;
    m_isWarp = true;
    m_tmMove = 0.0f;
    // During a warp this field holds the destination, not a velocity, and m_tmMove counts up
    // instead of down. vanish and reappear rely on both.
    m_velMove = *destination;
    m_tmBeginMove = fire.bound.param(2);
    m_tmEndMove = fire.bound.param(3);
}

}  // namespace brisel
