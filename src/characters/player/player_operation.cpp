// The touch control's frame, and what the sticks make the player do: dodge, run, walk, turn and stop.

#include "characters/player/player_operation.h"

#include "characters/camera/follow_camera.h"
#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "combat/battle.h"
#include "combat/hook_skill.h"
#include "combat/skill/battle_skill.h"
#include "combat/skill_mgr.h"
#include "core/config/brisel_config.h"
#include "core/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "map/map.h"
#include "screens/hud/win_main.h"

namespace brisel {
namespace {

/// A flick's trail is drawn at least this many pixels long.
constexpr float SHORTEST_TRAIL = 256.0f;

/// A stick loses its role when its finger has gone or a window has claimed it.
bool keepsRole(CStick*& stick) {
    // The stick comes in by reference to the member pointer, so dropping the role here clears the
    // caller's m_stkMove or m_stkTurn as well.
    if (stick && (stick->isUnused() || stick->isUseWindow())) stick = nullptr;
    return stick != nullptr;
}

// Up on the screen becomes "away from the camera" on the ground: the offset is laid along the
// camera's right and up axes and then flattened.
Vec3 onScreenAxes(const CFollowCamera& camera, Vec2 offset) {
    return engine::flattened(camera.right() * offset.x + camera.up() * offset.y);
}

}  // namespace

CPlayerOperation::CPlayerOperation(CPlayer& cOwn) : m_cOwn(cOwn) {
    const Rect safe = BriselConfigBase::safeArea();
    const auto width = static_cast<float>(engine::screen::width());
    const auto height = static_cast<float>(engine::screen::height());
    m_safeArea = {safe.x, safe.y, safe.xMax(), safe.yMax()};
    // The inset starts from the safe area cut to the screen. With a safe area of 0 to 1920 pixels
    // across, the inner columns run from 48 to 1872.
    m_turnArea = {std::max(safe.x, 0.0f) + TurnInputArea, std::max(safe.y, 0.0f) + TurnInputArea,
                  std::min(safe.xMax(), width) - TurnInputArea, std::min(safe.yMax(), height) - TurnInputArea};
}

void CPlayerOperation::initialize() {
    m_cWinMain = findWindow<CWinMain>();
    clearStickRoles();
    m_velStepReserve = {};
    // A zero time places the camera at once at the far pitch and distance. It keeps its yaw, and
    // the look-around offset is dropped first.
    if (CFollowCamera* camera = m_cOwn.camera()) {
        m_offsetCamera = {};
        camera->set(camera->cameraTargetPos(cameraTargetPosition()), {maxAngX, camera->rotation().y}, 0.0f,
                    maxDistance);
    }
    // The index in this array is the charge level that useChargeAttack takes. An entry may be
    // null, which is tested there.
    if (const CSkillMgr* skills = CSkillMgr::Instance()) {
        m_aChargeAttack = {skills->find(SkillConst::ChargeAtk0), skills->find(SkillConst::ChargeAtk1),
                           skills->find(SkillConst::ChargeAtk2)};
    }
}

void CPlayerOperation::update() {
    if (!m_cWinMain) {
        m_cWinMain = findWindow<CWinMain>();
        return;
    }
    // The dodge is looked for before input(), because reading a release there clears the stick
    // roles and step() would no longer find the flick. The target lock comes after input(), which
    // may have just set a target.
    if (!step()) steer();
    input();
    if (!updateTargetLock()) updateCamera();
    renderStick();
}

// A move stick outranks a turn stick. While turning, stop() is not called; it runs when the move
// stick yields no movement.
void CPlayerOperation::steer() {
    if (!m_stkMove && m_stkTurn) {
        turn();
    } else if (!move()) {
        stop();
    }
}

void CPlayerOperation::clearStickRoles() {
    m_stkMove = m_stkTurn = m_stkTarget = nullptr;
}

bool CPlayerOperation::isReleased(const CStick& stick) {
    return stick.state() == e_StickState::Release || stick.state() == e_StickState::ReleaseMove;
}

// The limit of 225 is a length of 15 half millimetres, so a swipe is longer than 7.5 mm.
bool CPlayerOperation::isSwipe(const CStick& stick) {
    return engine::lengthSquared(stick.axisAbsolute()) > lnsqStickMoveStep;
}

bool CPlayerOperation::isFlick(const CStick& stick) {
    return isSwipe(stick) && stick.inputTime() < tmStickMoveStep;
}

// A flick is stored in m_velStepReserve and may wait there over several frames. While it waits the
// result is true, so update() skips steer() and the player neither walks nor is stopped by the
// stick.
bool CPlayerOperation::step() {
    if (!isStepable()) return false;
    if (m_stkMove && isReleased(*m_stkMove) && isFlick(*m_stkMove)) reserveStep();
    if (m_velStepReserve == Vec3(0.0f)) return false;

    const CBattleSkill* running = m_cOwn.battle().current();
    // A running skill holds the dodge back until its stepcancel() allows it; the reserve stays
    // untouched for the next frame.
    if (m_cOwn.isNoOperation() || m_cOwn.isNoMove() || (running && !running->stepcancel())) return true;
    m_cOwn.battle().clear();
    // The exchange empties the reserve as it is used, so one flick gives one dodge.
    m_cOwn.step(m_cOwn.position(), engine::normalized(std::exchange(m_velStepReserve, {})));
    return true;
}

void CPlayerOperation::reserveStep() {
    // A flick is longer than 15 and the running threshold is 10, so the stick's length cannot make
    // this direction zero.
    m_velStepReserve = inputDelta(true);
    m_eReleaseType = e_ReleaseType::Step;
    m_tmRelease = tmReleaseMax;
    m_releaseBegin = m_stkMove->screenStartPos();
    m_releaseEnd = m_stkMove->screenPos();
    const Vec2 trail = m_releaseEnd - m_releaseBegin;
    // Only the drawn end is moved, along the same line: a trail of 100 pixels is stretched to 256
    // from its start. The dodge's direction is already taken.
    if (length(trail) < SHORTEST_TRAIL) m_releaseEnd = m_releaseBegin + engine::normalized(trail) * SHORTEST_TRAIL;
    m_stkMove->setUseUser(true);
}

bool CPlayerOperation::move() {
    // keepsRole comes first so that a finished stick loses its role even while the player may not
    // move.
    if (!keepsRole(m_stkMove) || !isMovable()) return false;
    const Vec3 delta = inputDelta(false);
    if (delta == Vec3(0.0f)) return false;

    // A run goes on until the stick is back at the threshold for walking.
    const bool walks = inputDelta(true) == Vec3(0.0f) && (m_cOwn.isStop() || m_cOwn.isWalk());
    clearCharge();
    if (walks) {
        m_cOwn.headAlong(m_cOwn.position(), delta, CPlayer::STEERING_REACH, e_MoveType::Walk);
    } else {
        m_cOwn.move(m_cOwn.position(), delta);
    }
    return true;
}

void CPlayerOperation::turn() {
    if (!keepsRole(m_stkTurn) || !isMovable()) return;
    const Vec3 direction = inputTurn();
    // inputTurn() is also zero without a camera, so this test guards the dereference below.
    if (direction == Vec3(0.0f)) return;

    const CFollowCamera& follow = *m_cOwn.camera();
    const float halfAngle = follow.camera().fieldOfView * 0.5f * engine::DEG_TO_RAD;
    // Distance times the tangent of half the view angle is half the visible height at the player;
    // the aspect turns it into half the width. At 18 units, 60 degrees and an aspect of 2 that is
    // about 20.8 units.
    const float halfViewWidth =
        distance(follow.position(), m_cOwn.position()) * std::tan(halfAngle) * follow.camera().aspect();
    m_offsetCamera = engine::normalized(direction) * halfViewWidth;
    // A distance of 0 makes the player face the direction without travelling.
    m_cOwn.headAlong(m_cOwn.position(), direction, 0.0f, e_MoveType::Run);
}

void CPlayerOperation::stop() {
    const CMap* map = CMap::Instance();
    if ((map && map->isChangeArea()) || m_cOwn.blockInput() || m_cOwn.blockCamera()) return;
    // A held guard or charge, a skill and a time in the air each have their own motion, which
    // stopping must not interrupt.
    if (isCharge() || m_cOwn.isNoOperation() || m_cOwn.isAir() || m_cOwn.battle().current()) return;
    const CCharShape* shape = m_cOwn.shape();
    m_cOwn.stop(shape && shape->animationId() != e_Animation::Idle && !m_cOwn.isDead());
}

bool CPlayerOperation::isHookBusy() const {
    const CHookSkill* hook = m_cOwn.hookskill();
    return hook && (hook->isHooking() || hook->isDrawing());
}

// A running skill is not asked about here, unlike in isMovable(): step() lets a dodge wait for it
// or cut it short.
bool CPlayerOperation::isStepable() const {
    return !m_cOwn.isNoOperation() && !isHookBusy();
}

bool CPlayerOperation::isMovable() const {
    if (m_cOwn.blockInput() || m_cOwn.isKnockback() || m_cOwn.moveType() == e_MoveType::Step) return false;
    return !isHookBusy() && !m_cOwn.battle().isActive() && !m_cOwn.isNoMove();
}

bool CPlayerOperation::isInput() const {
    return m_stkMove && m_stkMove->axisAbsolute() != Vec2(0.0f);
}

Vec3 CPlayerOperation::inputDelta(bool move) const {
    if (!m_cOwn.camera() || !m_stkMove) return {};
    const Vec2 axis = m_stkMove->axisAbsolute();
    // A length exactly at the threshold still counts as zero. In half millimetres the limits are 2
    // for walking and 10 for running, thus 1 mm and 5 mm.
    if (engine::lengthSquared(axis) <= (move ? lnsqStickMove : lnsqStickWalk)) return {};
    return onScreenAxes(*m_cOwn.camera(), axis);
}

Vec3 CPlayerOperation::inputTurn() const {
    // The touch's place relative to the screen's centre is used, not its drag: a finger resting at
    // the right edge turns the player to the right.
    return m_cOwn.camera() && m_stkTurn ? onScreenAxes(*m_cOwn.camera(), m_stkTurn->screenPos()) : Vec3(0.0f);
}

bool CPlayerOperation::isTurnInputArea(Vec2 posTouch) const {
    // Changes from centre origin with y up to top left origin with y down. On a 1920 by 1080
    // screen that is all safe, a touch at (930, 0) becomes (1890, 540): beyond column 1872 and
    // within the rows, so it turns.
    const float x = static_cast<float>(engine::screen::width() / 2) + posTouch.x;
    const float y = static_cast<float>(engine::screen::height() / 2) - posTouch.y;
    if (x <= m_safeArea[0] || y <= m_safeArea[1] || x >= m_safeArea[2] || y >= m_safeArea[3]) return false;

    // The band's corners belong to neither of its sides.
    const bool withinColumns = x >= m_turnArea[0] && x <= m_turnArea[2];
    const bool withinRows = y >= m_turnArea[1] && y <= m_turnArea[3];
    return (withinColumns && (y <= m_turnArea[1] || y >= m_turnArea[3])) ||
           (withinRows && (x <= m_turnArea[0] || x >= m_turnArea[2]));
}

}  // namespace brisel
