// Where a character wants to go, how its body turns, and the animations that go with both.

#include "characters/actor/char.h"
#include "characters/model/player_shape.h"
#include "characters/player/player.h"
#include "combat/battle.h"
#include "core/maths/angle.h"

namespace brisel {
namespace {

/// Turns of less than this are not timed; the other two begin the next sizes.
constexpr int TURN_45_FROM = Angle::Deg2Ang(25);
// Sizes are taken from the lower bound up: 24 degrees is untimed, 25 to below 70 is Turn45, 70 to
// below 135 is Turn90, and from 135 on it is Turn180.
constexpr int TURN_90_FROM = Angle::Deg2Ang(70);
constexpr int TURN_180_FROM = Angle::Deg2Ang(135);
/// How much later in the speed table the turns of a flying character stand.
constexpr int FLYING_TURN_OFFSET = static_cast<int>(e_MoveType::Num) - static_cast<int>(e_MoveType::Turn45);
/// A timed turn starts to fade into the idle animation this long before its end.
constexpr float TURN_FADE_SECONDS = 0.5f;
constexpr float FREE_TURN_RATE = 12.0f;
/// Two headings closer than this many degrees count as the same.
constexpr float SAME_HEADING = 5.0f;
/// A falling character stays out of control for at least this long.
constexpr float DROP_HELPLESS_SECONDS = 0.25f;

// Turns too small to be timed come with Stop and fall through to the animation given as otherwise.
e_Animation turnAnimation(e_MoveType eRotate, bool toLeft, e_Animation otherwise) {
    switch (eRotate) {
    case e_MoveType::Turn45: return toLeft ? e_Animation::TurnL45 : e_Animation::TurnR45;
    case e_MoveType::Turn90: return toLeft ? e_Animation::TurnL90 : e_Animation::TurnR90;
    case e_MoveType::Turn180: return toLeft ? e_Animation::TurnL180 : e_Animation::TurnR180;
    default: return otherwise;
    }
}

// Applied in setAnimation(), so callers can ask for the ground animation without testing for
// flight.
e_Animation flyingForm(e_Animation eAnimation) {
    using enum e_Animation;
    switch (eAnimation) {
    case Idle:
    case Walk:
    case Run: return Fly;
    case TurnL45: return FlyL45;
    case TurnL90: return FlyL90;
    case TurnL180: return FlyL180;
    case TurnR45: return FlyR45;
    case TurnR90: return FlyR90;
    case TurnR180: return FlyR180;
    default: return eAnimation;
    }
}

}  // namespace

// The heading that the body is turning to. During a turn, rotation() gives the one it shows.
int CChar::angle() const {
    return Angle::getRotateY(m_toQuatBody);
}

void CChar::setAngle(int angle) {
    setRotation(Angle::LookRotation(angle));
}

Quat CChar::rotation() const {
    // Without a game object the target stands in for the shown rotation, so every turn counts as
    // finished.
    return m_gameObject ? m_gameObject->rotation() : m_toQuatBody;
}

// Turns at once and ends a timed turn; otherwise updateTimedTurn() would set the body back on its
// old path.
void CChar::setRotation(const Quat& rotation) {
    m_toQuatBody = m_frQuatBody = rotation;
    m_rotateSpeed = 0.0f;
    turnNode(rotation);
}

void CChar::turnNode(const Quat& rotation) {
    if (m_gameObject) m_gameObject->setRotation(rotation);
}

bool CChar::isTurn() const {
    return m_rotateSpeed != 0.0f || !engine::nearlyEqual(rotation(), m_toQuatBody);
}

void CChar::usePersonSpeeds() {
    speedOf(e_MoveType::Walk) = PlayerDefault::Walk;
    speedOf(e_MoveType::Run) = PlayerDefault::Run;
    speedOf(e_MoveType::Step) = PlayerDefault::Step;
    speedOf(e_MoveType::Hook) = PlayerDefault::Hook;
}

// Measured from the shown rotation, so a turn ordered in the middle of another is sized by what is
// really left.
CChar::Turn CChar::turnFor(int angBody) const {
    const int size = std::abs(Angle::deltaAngle(angBody, Angle::getRotateY(rotation())));
    if (size < TURN_45_FROM) return {e_MoveType::Stop, 0.0f};
    const e_MoveType type = size < TURN_90_FROM    ? e_MoveType::Turn45
                            : size < TURN_180_FROM ? e_MoveType::Turn90
                                                   : e_MoveType::Turn180;
    // For turns, the speed table holds seconds. The offset carries Turn45 to index Num, so the
    // flying turns stand in the same order right behind the last move type.
    return {type, m_aSpeed[static_cast<int>(type) + (isFly() ? FLYING_TURN_OFFSET : 0)]};
}

float CChar::moveTo(e_MoveType eMove, Vec3 posTo, int angBody, float) {
    const Turn turn = turnFor(angBody);
    moveTo(posTo, angBody, turn.seconds, 0.0f, eMove, turn.type);
    return turn.seconds;
}

void CChar::moveTo(Vec3 posTo, int angBody, float rotateSpeed, float rotateK, e_MoveType eMove, e_MoveType eRotate) {
    moveTo(posTo, Angle::LookRotation(angBody), rotateSpeed, rotateK, eMove, eRotate);
}

// Sets up a move and a turn that the update methods then carry out. A rotateSpeed above 0 is the
// length of a timed turn in seconds, and rotateK the time already spent; 0 leaves the body to
// updateFreeTurn().
void CChar::moveTo(Vec3 posTo, Quat qtBody, float rotateSpeed, float rotateK, e_MoveType eMove, e_MoveType eRotate) {
    if (isFly()) {
        m_eMoveType = eMove == e_MoveType::Walk || eMove == e_MoveType::Run ? e_MoveType::FlyMove : e_MoveType::FlyStop;
    } else {
        m_eMoveType = eMove;
    }

    // The player is steered in every frame, which must not restart its turn each time.
    if (m_eCharType != e_ObjectType::Player || engine::angleBetween(qtBody, m_toQuatBody) > SAME_HEADING) {
        m_frQuatBody = rotation();
        m_rotateK = rotateK;
        m_rotateSpeed = rotateSpeed;
    }
    // Replaced even if the timing above was kept, so a running turn bends to a slightly different
    // heading. It has to come after the comparison, which needs the old target.
    m_toQuatBody = qtBody;
    // Keeps the present height, so that a destination straight above or below counts as reached
    // and the move time covers level distance.
    m_posTo = {posTo.x, m_posNow.y, posTo.z};
    m_posFrom = m_posNow;

    if (engine::nearlyEqual(m_posTo, m_posFrom)) {
        m_speed = 0.0f;
        if (m_rotateSpeed == 0.0f) {
            setAnimation(e_Animation::Idle);
        } else {
            setMoveAnimation(e_Animation::Run, eRotate);
        }
        return;
    }

    // A destination away from here needs a moving type. Both variables change, because speed and
    // animation below go by eMove.
    if (m_eMoveType == e_MoveType::Stop) m_eMoveType = eMove = e_MoveType::Run;
    m_speed = getMoveSpeed(eMove);
    // The move ends when this time runs out, not when a position is reached: 6 units at a speed of
    // 3 take 2 seconds.
    m_tmMove = m_speed != 0.0f ? distance(m_posFrom, m_posTo) / m_speed : 0.0f;
    animateMove(eMove, eRotate);
}

void CChar::animateMove(e_MoveType eMove, e_MoveType eRotate) {
    if (eMove == e_MoveType::Hook) {
        if (m_cShape) m_cShape->setMotion(CPlayerShape::mtnHook, 1.0f, TABLE_CROSS_FADE, true);
        return;
    }
    const e_Animation eAnimation = eMove == e_MoveType::Step
                                       ? selectDirectiveAnimation(m_aDirStepAnim, m_posTo - m_posFrom, m_toQuatBody)
                                       : e_Animation::Run;
    // None in the step table leaves the present animation running.
    if (eAnimation != e_Animation::None) setMoveAnimation(eAnimation, eRotate);
}

void CChar::stop(bool bMotion) {
    // The shown rotation becomes the target, so a turn under way ends where it is.
    stop(m_posNow, rotation(), 0.0f, bMotion);
}

void CChar::stop(Vec3 pos, int angBody, float rotateSpeed, bool bMotion) {
    stop(pos, Angle::LookRotation(angBody), rotateSpeed, bMotion);
}

void CChar::stop(Vec3 pos, Quat qtBody, float rotateSpeed, bool bMotion) {
    m_frQuatBody = rotation();
    m_toQuatBody = qtBody;
    m_rotateSpeed = rotateSpeed;
    m_rotateK = 0.0f;
    // Speed and move time stay: with the origin at the destination, what is left of the move goes nowhere.
    m_posTo = m_posFrom = m_posNow = pos;
    m_eMoveType = isFly() ? e_MoveType::FlyStop : e_MoveType::Stop;
    if (bMotion) {
        // Needs the turn fields set above: setMoveAnimation() reads m_rotateSpeed to tell whether
        // a turn is timed, and both rotations for its side. Only the type comes from turnFor();
        // the duration is the caller's.
        setMoveAnimation(isFly() ? e_Animation::Fly : e_Animation::Idle, turnFor(Angle::getRotateY(qtBody)).type);
    }
}

void CChar::setMoveAnimation(e_Animation eAnimation, e_MoveType eRotate) {
    if (m_rotateSpeed != 0.0f) {
        const bool toLeft = Angle::deltaAngle(angle(), Angle::getRotateY(m_frQuatBody)) < 0;
        setAnimation(turnAnimation(eRotate, toLeft, eAnimation));
    } else {
        // A timed turn uses the default motion speed; m_moveMotionSpeed applies to the other
        // animations.
        setAnimation(eAnimation == e_Animation::Run && isWalk() ? e_Animation::Walk : eAnimation, m_moveMotionSpeed);
    }
}

// The table is in the order forward, back, left, right. An angle of exactly quatPI already counts
// as sideways, and one of exactly PI - quatPI as back. Taking the absolute value joins the two
// ends of the range behind the body.
e_Animation CChar::selectDirectiveAnimation(const std::array<e_Animation, 4>& table, Vec3 vec, const Quat& qtBody) {
    const auto [forward, back, left, right] = table;
    const int relative = Angle::Normalize(Angle::Atan(vec) - Angle::getRotateY(qtBody));
    if (std::abs(relative) < Angle::quatPI) return forward;
    if (std::abs(relative) >= Angle::PI - Angle::quatPI) return back;
    return relative < 0 ? left : right;
}

void CChar::setAnimation(e_Animation eAnimation, float motionSpeed, float crossFade, bool bForce) {
    if (m_cShape) m_cShape->setAnimation(isFly() ? flyingForm(eAnimation) : eAnimation, motionSpeed, crossFade, bForce);
}

float CChar::getMoveSpeed(e_MoveType eMove) const {
    const auto index = static_cast<size_t>(eMove);
    // The type serves as an index, so one beyond the table yields a speed of 0, which callers
    // treat as standing still.
    if (index >= m_aSpeed.size()) return 0.0f;
    const CCharStatus* sheet = status();
    if (sheet && eMove == e_MoveType::Run) return m_aSpeed[index] * sheet->get(0, e_CharStatus::MoveSpeed);
    if (sheet && eMove == e_MoveType::Step) return m_aSpeed[index] * sheet->get(0, e_CharStatus::StepSpeed);
    return m_aSpeed[index];
}

float CChar::getMoveTime(Vec3 posTo) const {
    const float speed = getMoveSpeed(m_eMoveType);
    // Goes by the current move type, so 0 can mean either that the place is reached or that this
    // type has no speed.
    return speed == 0.0f ? 0.0f : length(engine::flattened(posTo - m_posNow)) / speed;
}

// Skills and death bring their own animations, which an idle or run animation would cut off.
bool CChar::isFreeToAnimate() const {
    return !m_cBattle->isActive() && !isDead();
}

// False means that a timed turn is still going on; a free turn reports true even before it is
// finished.
bool CChar::updateBodyAngle() {
    if (m_rotateSpeed != 0.0f) return updateTimedTurn();
    updateFreeTurn();
    return true;
}

bool CChar::updateTimedTurn() {
    const float fadeAt = m_rotateSpeed - TURN_FADE_SECONDS;
    const float before = m_rotateK;
    m_rotateK += deltaTime();
    // Comparing the times before and after the step makes the fade start once. A turn of 0.8
    // seconds fades at 0.3; one shorter than 0.5 has a negative fade time, which is already past
    // at the start.
    if (before <= fadeAt && m_rotateK > fadeAt && isFreeToAnimate()) setAnimation(e_Animation::Idle);

    if (m_rotateK < m_rotateSpeed) {
        turnNode(engine::slerp(m_frQuatBody, m_toQuatBody, m_rotateK / m_rotateSpeed));
        return false;
    }
    // Sets the exact target, since the last step usually goes beyond the end of the turn.
    turnNode(m_toQuatBody);
    m_rotateSpeed = 0.0f;
    if (isFreeToAnimate()) setAnimation(m_speed != 0.0f ? e_Animation::Run : e_Animation::Idle);
    return true;
}

void CChar::updateFreeTurn() {
    const Quat now = rotation();
    if (engine::nearlyEqual(now, m_toQuatBody)) return;
    // Covers a share of the remaining angle, so the turn slows towards its end. At 60 frames a
    // second the share is 0.2: 90 degrees left become 72, then 57.6.
    const Quat next = engine::slerp(now, m_toQuatBody, deltaTime() * FREE_TURN_RATE);
    if (engine::angleBetween(next, m_toQuatBody) >= SAME_HEADING) {
        turnNode(next);
        return;
    }
    // Such steps shrink without arriving, so the last few degrees are taken at once.
    turnNode(m_toQuatBody);
    if (m_speed == 0.0f && isFreeToAnimate()) setAnimation(e_Animation::Idle);
}

// The order is a ranking: knockback and falling override an ordinary move, whose speed may still
// be set. Just the ordinary move returns true.
bool CChar::updatePosition() {
    if (isKnockback()) {
        updateKnockback();
    } else if (isDrop()) {
        // The speed changes before the position, so gravity counts from the first frame of the
        // fall.
        m_vDrop.y -= Gravity * deltaTime();
        m_posNow += m_vDrop * deltaTime();
        keepHelpless();
    } else if (m_speed != 0.0f) {
        return move(m_posNow);
    } else if (m_bMove) {
        comeToRest();
    }
    return false;
}

void CChar::keepHelpless() {
    // Renewed in each frame of a fall, so control comes back a moment after landing rather than
    // with it.
    setNoOperation(DROP_HELPLESS_SECONDS);
    setNoMove(DROP_HELPLESS_SECONDS);
}

void CChar::comeToRest() {
    // Hidden weapons mean that the hands are busy, with a block or a treasure.
    if (!m_cShape || m_cShape->hideWeapon()) return;
    // Waits until the body has finished turning, and leaves a skill or a dead body alone.
    if (!engine::nearlyEqual(rotation(), m_toQuatBody) || !isFreeToAnimate()) return;
    if (const CPlayer* player = asPlayer(); player && player->operation().isCharge()) return;
    setAnimation(e_Animation::Idle);
}

void CChar::updateKnockback() {
    const float factor = Angle::LerpFactor(m_kbAngle, m_kbTime);
    if (factor >= 1.0f) {
        m_kbAngle = 0;
        if (isFreeToAnimate()) setAnimation(e_Animation::Idle);
        m_eMoveType = e_MoveType::Stop;
    }
    // Adds the newly covered share instead of setting a position, so corrections made to m_posNow
    // between frames survive. With a push of 2 and a factor that rises from 0.3 to 0.5, this step
    // is 0.4. It also runs in the final frame, to cover the rest.
    m_posNow += (m_posTo - m_posFrom) * (factor - m_kbK);
    m_kbK = factor;
}

Vec3 CChar::velocity() const {
    // The direction comes from the ends of the move, not from m_posNow, so it stays the same if
    // the body is shifted on the way. stop() makes both ends equal, which leaves no direction.
    return engine::normalized(m_posTo - m_posFrom) * m_speed;
}

bool CChar::move(Vec3 nowpos) {
    // The step is a full frame long even if less time is left, so the body arrives to within one
    // step of its destination.
    m_posNow = nowpos + engine::flattened(velocity()) * deltaTime();
    m_tmMove -= deltaTime();
    if (m_tmMove <= 0.0f) {
        m_speed = 0.0f;
        m_eMoveType = isFly() ? e_MoveType::FlyStop : e_MoveType::Stop;
    }
    return true;
}

}  // namespace brisel
