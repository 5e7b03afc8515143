/*
 * Runs one skill along its own clock. `start` places and aims the user, takes the cost and begins
 * the motion; after that each `update` fires the hit rows that are due, plays an effect and
 * advances the phases until `finish` or `abandon` sets `m_isOver`. Rows and effects are consumed
 * in list order through two indices. A link skill takes the same time line without `start`, the
 * phases or any row that needs a body, and acts at a fixed point.
 */
#include "combat/skill/battle_skill.h"

#include "characters/actor/char.h"
#include "characters/model/animation_event.h"
#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "characters/player/player_operation.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "combat/hit/hit_bound.h"
#include "combat/hook_skill.h"
#include "core/maths/angle.h"
#include "effects/play_effect.h"
#include "engine/animation/animator.h"

namespace brisel {
namespace {

/// The landing motion of fly skills, which plays at touch-down instead of at the start.
constexpr FiveCC anmLanding("flyE");
constexpr float FAR_AHEAD = 16.0f;
constexpr float AIM_HEIGHT = 1.0f;
constexpr float LONGEST_PRE_INPUT = 0.3f;
constexpr float SKIP_STEP = 1.0f / 30.0f;
constexpr int PHASE_POSITION = 4;

}  // namespace

CBattleSkill::CBattleSkill(CChar& user, const t_SkillSrcData& tSSD, float magSpd, bool link)
    : m_tSSD(tSSD), m_cUser(user), m_bLink(link), m_magSpd(magSpd) {
    if (user.isFly() && !link) m_eMoveType = e_MoveType::FlyStop;
}

CBattleSkill::CBattleSkill(CChar& user, const t_SkillSrcData& tSSD, Vec3 posTgt, float magSpd)
    : CBattleSkill(user, tSSD, magSpd, false) {
    m_posTgt = posTgt;
}

// The point ahead of the user is only a fallback: `aim` replaces it when the target can be found,
// and otherwise turns toward it.
CBattleSkill::CBattleSkill(CChar& user, const t_SkillSrcData& tSSD, uint64_t uidTarget, int angCorrect, float magSpd)
    : CBattleSkill(user, tSSD, user.position() + Angle::LookVector(user.angle()) * FAR_AHEAD, magSpd) {
    m_uidTarget = uidTarget;
    m_angCorrect = angCorrect;
}

CBattleSkill::CBattleSkill(CChar& user, Vec3 pos, int ang, const t_SkillSrcData& tSSD, float magSpd)
    : CBattleSkill(user, tSSD, magSpd, true) {
    // `setPosition` reads `m_bLink`, which the delegated constructor has already set, and so puts
    // the point at height 0.
    setPosition(pos);
    m_posTgt = user.position() + Angle::LookVector(ang) * FAR_AHEAD;
}

int CBattleSkill::start() {
    if (!CCharMgr::Instance()) return -1;
    if (m_bLink) {
        log::error("this skill is link skill:{}", m_tSSD.m_id);
        return -2;
    }
    setPosition(m_cUser.position());
    aim();
    if (!payCost()) return -2;

    m_cUser.setSpeed(0.0f);
    m_rotStart = m_rotBody = m_rotEnd = m_cUser.bodyRotation();
    // The window is twice the cancel time, capped: 0.1 s gives 0.2 s, while 0.4 s gives 0.3 s.
    m_cUser.battle().setSkillPrecedInputTime(std::min(LONGEST_PRE_INPUT, m_tSSD.m_cancel_timing * 2.0f));
    startMotion();
    return 0;
}

void CBattleSkill::aim() {
    const Vec3 from = position();
    const CChar* target = findTarget();
    if (!target) {
        // An aim point at the user's own position gives no direction, so the user is not turned.
        if (!engine::nearlyEqual(m_posTgt, from)) {
            m_cUser.stop(from, Angle::Atan(m_posTgt - from), m_tSSD.m_tmAngleCorrect, false);
        }
        return;
    }

    const Vec3 toTarget = engine::flattened(target->position() - from);
    const int facing = m_cUser.angle();
    int heading = Angle::Atan(toTarget);
    const int turn = Angle::deltaAngle(heading, facing);
    // The turn is limited to `m_angCorrect` either way: facing 100 with the target at 150 and a
    // limit of 30 gives heading 130.
    if (turn >= m_angCorrect) {
        heading = facing + m_angCorrect;
    } else if (-turn >= m_angCorrect) {
        heading = facing - m_angCorrect;
    }
    // Keeps the target's distance but follows the limited heading, so the aim point can lie beside
    // the target.
    m_posTgt = from + Angle::LookVector(heading) * length(toTarget);
    m_posTgt.y = modelHeight(*target) + AIM_HEIGHT;
    m_cUser.stop(from, heading, m_tSSD.m_tmAngleCorrect, false);
}

// Only players pay. The charge is cleared before the check, so a refused skill uses it up too,
// while the MP stays untouched.
bool CBattleSkill::payCost() {
    auto* player = dynamic_cast<CPlayer*>(&m_cUser);
    if (!player) return true;
    player->operation().clearCharge();
    const float cost = m_tSSD.m_mp;
    if (cost > 0.0f && player->mp() < cost) return false;
    player->setMp(player->mp() - cost);
    return true;
}

void CBattleSkill::startMotion() {
    m_fcAnim = m_tSSD.m_mAnimId;
    if (m_fcAnim == 0 || m_fcAnim == anmLanding) return;

    const uint32_t firstPhase = phaseMotion('0');
    const FiveCC motion = firstPhase != 0 ? firstPhase : m_fcAnim;
    const engine::AnimationState* playing = playingState();
    // A loop that already plays this motion runs on instead of being restarted.
    if (playing && playing->wrap == engine::WrapMode::Loop && playing->name() == motion.ToString()) return;
    m_cUser.battle().setMotion(motion, speed(), MOTION_FADE, true);
}

// Fills the placeholder at the end of the code: "abcd_" with phase '0' becomes "abcd0", while
// "abcde" yields 0. It works on a copy, so `m_fcAnim` keeps its placeholder for later phases.
uint32_t CBattleSkill::phaseMotion(char phase) const {
    FiveCC motion = m_fcAnim;
    if (motion.at(PHASE_POSITION) != '_') return 0;
    motion.setAt(PHASE_POSITION, phase);
    return motion;
}

int CBattleSkill::update(float dt) {
    m_fTime += dt;
    if (m_spdRotate > 0.0f) updateRotation(dt);
    // Several rows can fall due in one step, so firing goes on until one is not due, is the last
    // or is faulty. A handler may end the skill, hence the test of `m_isOver`.
    while (!m_isOver && updateHit() == 1) {
    }
    playEffect();
    if (m_isOver) return Result_Finish;
    if (!m_bLink) updatePhases(dt);

    if (isMove() || isHooking() || m_eDownMode != e_DownMode::None || m_fTime < m_tSSD.m_length) return 0;
    // Gives 1 when the end actions ran and 5 (1 + 4) when `finish` returned false, as it does for
    // a link skill.
    return finish() ? Result_Finish : Result_Finish + Result_Continue;
}

int CBattleSkill::updateHit() {
    if (m_idxHitData >= m_tSSD.m_aHitData.size()) return 0;
    const t_SkillHitData& hit = m_tSSD.m_aHitData[m_idxHitData];
    if (m_fTime < hit.m_timing) return 0;

    const t_HitBound& bound = hit.m_tHitBound;
    const auto kind = static_cast<size_t>(bound.m_eType);
    // The three checks build on each other: the kind must be in range before the table is read,
    // and a handler is called only with at least `szParam` parameters.
    if (kind >= m_aHitBoundCB.size()) {
        log::error("hitbound type is illegal:{}", nameOf(bound.m_eType));
        return -1;
    }
    const HitBoundCB& handler = m_aHitBoundCB[kind];
    if (!handler.hbFunc) {
        log::error("HitBoundCB = null:{}", nameOf(bound.m_eType));
        return -2;
    }
    if (std::ssize(bound.m_aParam) < handler.szParam) {
        log::error("parameter size is illegal:{}:{}({})", nameOf(bound.m_eType), bound.m_aParam.size(),
                   handler.szParam);
        return -3;
    }

    // A link skill passes over a body row, but the index below still moves on, so later rows get
    // their turn.
    if (!(m_bLink && handler.needsBody)) {
        const int yaw = bodyYaw();
        const float scale = m_bLink ? 1.0f : m_cUser.scale();
        const Vec3 center = CBaseHitBound::position(position(), bound.m_offset * scale, yaw);
        (this->*handler.hbFunc)({hit, bound, scale, scale * bound.m_thickness, center, bound.m_angle + yaw});
    }
    // With two rows the first returns 1, which lets the caller try the next at once, and the
    // second returns 2.
    return ++m_idxHitData < m_tSSD.m_aHitData.size() ? 1 : 2;
}

void CBattleSkill::playEffect() {
    // Plays at most one effect per step, so effects due together are spread over successive steps.
    if (m_idxEffect >= m_tSSD.m_aEffectData.size() || m_fTime < m_tSSD.m_aEffectData[m_idxEffect].m_timing) return;
    const uint32_t effect = m_tSSD.m_aEffectData[m_idxEffect++].m_mEffect;

    if (m_bLink) {
        // The qualifier is needed because the member of the same name hides the free function.
        brisel::playEffect(effect, m_pos);
    } else if (!m_cUser.shape()) {
        log::error("cShape == null");
    } else if (CAnimationEvent* emitter = m_cUser.shape()->animationEvent()) {
        emitter->play(effect);
    } else {
        log::error("cAE == null");
    }
}

void CBattleSkill::setHitstoptiming(float timing) {
    m_tmHitStop = tmHitStop;
    m_tmHitStopTiming = timing;
}

// Counts the stop down as it answers, so it must be called once per frame. With 0.1 s armed and
// steps of 0.04 s, two steps return 0 and the third brings the counter to -0.02, restores the
// motion's speed and returns the full step.
float CBattleSkill::doHitStop() {
    const float dt = deltaTime() * m_magSpd;
    if (m_tmHitStop <= 0.0f) return dt;

    engine::AnimationState* playing = playingState();
    if (m_fTime <= m_tmHitStopTiming) {
        // The motion freezes in the step that will carry the clock past the timing; the clock
        // itself stands still from the next step on.
        const bool beginsNow = m_tmHitStopTiming < m_fTime + dt;
        if (beginsNow && playing) playing->speed = m_tSSD.m_playSpeed * magHitStop;
        return dt;
    }

    m_tmHitStop -= dt;
    // A stop that ran down to exactly 0 would read as disarmed and leave the motion frozen.
    if (m_tmHitStop > 0.0f) return dt * magHitStop;
    m_tmHitStop = 0.0f;
    if (!playing) return 0.0f;
    playing->speed = m_tSSD.m_playSpeed;
    return dt;
}

bool CBattleSkill::finish() {
    if (m_isOver) return false;
    // Sets `m_isOver` first, so a second `finish` returns false and does not turn the user again.
    abandon();
    // A hook still shooting is kept; otherwise it goes together with the hit data.
    if (m_cHookSkill && !m_cHookSkill->isShooting()) {
        m_cHookSkill = nullptr;
        m_cHitData = nullptr;
    }
    CCharShape* shape = m_cUser.shape();
    if (m_bLink || !shape) return false;

    if (m_tSSD.m_angLast != 0) {
        m_cUser.setAngle(m_cUser.angle() + m_tSSD.m_angLast);
        shape->setAnimationBlendSkip(true);
    }
    m_cUser.setDown(false);
    return true;
}

void CBattleSkill::abandon() {
    m_isOver = true;
    if (CCharShape* shape = m_cUser.shape(); shape && m_isWarp) shape->setScale(engine::VEC3_ONE);
}

// The motion jumps in one go, but the time line runs in small steps so that rows fire in order.
// Steps are whole: 0.05 s takes two, about 0.067 s. Hit stops are bypassed, and a skill that ends
// stops the loop.
void CBattleSkill::skip(float time) {
    if (engine::AnimationState* playing = playingState()) playing->time += time;
    while (time > 0.0f && update(SKIP_STEP) == 0) time -= SKIP_STEP;
}

Vec3 CBattleSkill::position() const {
    return m_bLink ? m_pos : m_cUser.position();
}

void CBattleSkill::setPosition(Vec3 pos) {
    // The height is read before the user is moved below, so it is the model's height at the old
    // place.
    m_pos = {pos.x, m_bLink ? 0.0f : modelHeight(m_cUser), pos.z};
    if (!m_bLink) m_cUser.setPosition(pos);
}

std::vector<uint64_t> CBattleSkill::hitobjects() const {
    return hasFlag(t_SkillSrcData::flgInheirtHitObjects) ? m_lstHitObject : std::vector<uint64_t>();
}

int CBattleSkill::bodyYaw() const {
    return Angle::getRotateY(m_rotBody);
}

CChar* CBattleSkill::findTarget() const {
    CCharMgr* registry = CCharMgr::Instance();
    return m_uidTarget != 0 && registry ? registry->find(m_uidTarget) : nullptr;
}

float CBattleSkill::modelHeight(const CChar& chr) {
    return chr.shape() ? chr.shape()->position().y : chr.position().y;
}

// Null without a model, so callers must test the result.
engine::AnimationState* CBattleSkill::playingState() const {
    CCharShape* shape = m_cUser.shape();
    return shape ? shape->getAnimationState(0u) : nullptr;
}

bool CBattleSkill::isEnter(Grid g, float height) const {
    return m_cUser.isEnter(g, height);
}

bool CBattleSkill::isAir() const {
    return m_cUser.isAir();
}

bool CBattleSkill::isAquatic() const {
    return m_cUser.isAquatic();
}

}  // namespace brisel
