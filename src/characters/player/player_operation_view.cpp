// Where the touch control puts the camera, and how it draws the stick.

#include "characters/camera/follow_camera.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/input/input.h"
#include "core/maths/angle.h"
#include "screens/hud/win_main.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

constexpr Vec3 FOCUS_OFFSET{0.0f, 1.5f, 0.0f};
constexpr Vec2 USUAL_PITCH_AND_YAW{CPlayerOperation::maxAngX, 0.0f};
// updateCamera() limits the look-around angle to a quarter turn, so the view needs one second to
// reach its full offset and another to come back.
constexpr float LOOK_AROUND_DEGREES_PER_SECOND = 90.0f;

/// The lock's camera is nearest and lowest at this gap to the target, and pulls back over the range beyond.
constexpr float LOCK_NEAR_GAP = 2.0f;
// Counted from LOCK_NEAR_GAP on: the farness in frameTarget() is 0 at a gap of 2 and 1 at a gap of
// 9.
constexpr float LOCK_GAP_RANGE = 7.0f;
constexpr float LOCK_MOST_ELEVATION = 20.0f;
/// A target nearer than this gives no heading worth following.
constexpr float LOCK_DEAD_ZONE = 1.0f;

constexpr float STICK_RADIUS = 120.0f;
constexpr float STICK_RING_WIDTH = 30.0f;
constexpr float TRAIL_END_RADIUS = 40.0f;
constexpr float TRAIL_FIRST_RING_WIDTH = 24.0f;
constexpr float TRAIL_LAST_RING_WIDTH = 40.0f;

/// From 0 to 1 over a quarter sine.
float easeOut(float time, float length) {
    // The curve rises fast and settles slowly: halfway through it already gives about 0.71. The
    // test also keeps a length of 0 from being divided by, for a time of 0 or more.
    return time < length ? std::sin(time * (engine::PI * 0.5f) / length) : 1.0f;
}

void drawStick(CWinMain& display, Vec2 finger, Vec2 start, float opacity, float radius, float ringWidth) {
    WinColor color = WinColor::white;
    color.a = saturate<uint8_t>(255.0f * opacity);
    display.setStick(Vec3(finger, 0.0f), Vec3(start, 0.0f), color, radius, ringWidth);
}

}  // namespace

Vec3 CPlayerOperation::cameraTargetPosition() const {
    return m_cOwn.transform()->position() + FOCUS_OFFSET;
}

bool CPlayerOperation::updateTargetLock() {
    // m_uidTargetOld stays set here, so if no target is held once the block ends, the branch below
    // still sees that a lock was lost and calls unlock().
    if (m_cOwn.blockCamera() || !CInput::Instance()) {
        m_cOwn.clearTarget();
        return false;
    }
    if (!m_cOwn.camera()) m_cOwn.clearTarget();

    Vec3 posTarget;
    const CChar* target = m_cOwn.getTargetPosition(posTarget);
    if (!target) {
        // Runs once per lost lock, because unlock() sets the identifier to 0. Otherwise every
        // frame without a target would ask for a new camera blend.
        if (m_uidTargetOld != 0) unlock();
        return false;
    }
    // A new target starts a swing from the present view: m_orgR keeps its pitch, yaw and distance,
    // in that order, for frameTarget() to blend from. It must be taken before frameTarget() moves
    // the camera.
    if (target->uid() != m_uidTargetOld) {
        m_orgR = m_cOwn.camera()->value();
        m_angRLerp = Angle::InitLerpFactor();
    }
    frameTarget(*target, posTarget);
    m_uidTargetOld = target->uid();
    return true;
}

void CPlayerOperation::frameTarget(const CChar& target, Vec3 posTarget) {
    const Vec3 offset = posTarget - m_cOwn.position();
    const float groundDistance = length(engine::flattened(offset));
    // The camera keeps its last view here, and a swing under way does not advance; the lock itself
    // still holds.
    if (groundDistance < LOCK_DEAD_ZONE) return;

    const float elevation =
        std::clamp(std::atan2(posTarget.y, groundDistance) * engine::RAD_TO_DEG, 0.0f, LOCK_MOST_ELEVATION);
    // The gap is measured to the target's edge, not its centre. At 6 units with a radius of 0.5,
    // farness is (6 - 2 - 0.5) / 7 = 0.5, so pitch and distance start from the middle of their
    // ranges.
    const float farness = (length(offset) - LOCK_NEAR_GAP - target.radius()) / LOCK_GAP_RANGE;
    Vec2 rot{engine::lerp(minAngX, maxAngX, farness) - elevation, Angle::Ang2Deg(Angle::Atan(offset))};
    float distance = engine::lerp(minDistance, maxDistance, farness);
    float blendSeconds = tmCameraLate;

    // While the swing lasts, the easing is done here, so the camera gets a blend time of 0; a
    // second blend on top would make it lag behind.
    if (m_angRLerp > 0) {
        const float swing = Angle::LerpFactor(m_angRLerp, tmCameraLate);
        rot = {engine::lerpAngle(m_orgR.x, rot.x, swing), engine::lerpAngle(m_orgR.y, rot.y, swing)};
        distance = engine::lerp(m_orgR.z, distance, swing);
        blendSeconds = 0.0f;
    }
    m_cOwn.camera()->set(cameraTargetPosition(), rot, blendSeconds, distance);
}

void CPlayerOperation::unlock() {
    m_cOwn.clearTarget();
    // With the old identifier gone, locking on to the same target again counts as new and swings
    // the camera afresh.
    m_uidTargetOld = 0;
    resetCamera(tmCameraLate);
}

void CPlayerOperation::updateCamera() {
    CFollowCamera* camera = m_cOwn.camera();
    if (!CCharMgr::Instance() || !camera) return;
    if (m_cOwn.blockCamera()) {
        if (CEventScene::Instance()) camera->setLerp(false);
        return;
    }
    // The set() below has a blend time of 0 and would cut short a blend still running, such as the
    // one resetCamera() starts.
    if (camera->isLerp()) return;

    const int change = Angle::Deg2Ang(LOOK_AROUND_DEGREES_PER_SECOND * deltaTime());
    // The angle grows while m_stkTurn is set and shrinks otherwise, and its sine is the share of
    // the offset used. Half a second of turning gives 45 degrees, and so about 0.71 of the way to
    // m_offsetCamera.
    m_kOffsetCamera = std::clamp(m_kOffsetCamera + (m_stkTurn ? change : -change), 0, Angle::halfPI);
    const Vec3 focus = cameraTargetPosition();
    const Vec3 target =
        engine::lerp(camera->cameraTargetPos(focus), focus + m_offsetCamera, Angle::Sin(m_kOffsetCamera));
    camera->set(target, USUAL_PITCH_AND_YAW, 0.0f, unlockDistance);
}

void CPlayerOperation::resetCamera(float time) {
    CFollowCamera* camera = m_cOwn.camera();
    if (camera) camera->set(camera->cameraTargetPos(cameraTargetPosition()), USUAL_PITCH_AND_YAW, time, unlockDistance);
}

void CPlayerOperation::resetCamera(Vec3 pos, Vec4 rectCamera, float time) {
    CFollowCamera* camera = m_cOwn.camera();
    if (!camera) return;
    // Aims at a given place within a given rectangle instead of at the player's present position,
    // with the same height offset and view as the other overload.
    camera->set(camera->cameraTargetPos(pos + FOCUS_OFFSET, rectCamera, unlockDistance), USUAL_PITCH_AND_YAW, time,
                unlockDistance);
}

void CPlayerOperation::renderStick() {
    if (!m_cWinMain) return;
    if (m_stkMove && !isReleased(*m_stkMove) && m_stkMove->state() != e_StickState::Off) {
        // Both points are stored on every held frame, because the trail drawn after the release
        // starts from the last ones.
        m_releaseBegin = m_stkMove->screenStartPos();
        m_releaseEnd = m_stkMove->screenPos();
        const float opacity = easeOut(m_stkMove->inputTime(), tmStickMoveStep);
        drawStick(*m_cWinMain, m_releaseEnd, m_releaseBegin, opacity, STICK_RADIUS, STICK_RING_WIDTH);
        m_eReleaseType = e_ReleaseType::None;
    } else if (m_eReleaseType == e_ReleaseType::Step && m_tmRelease > 0.0f) {
        // Falls from 1 to 0 as the release time runs out. The tail's start closes in on the
        // finger's last point while the ring shrinks, widens its band and fades: at 0.5 the radius
        // is 80 and the band 32.
        const float left = easeOut(m_tmRelease, tmReleaseMax);
        drawStick(*m_cWinMain, m_releaseEnd, engine::lerp(m_releaseEnd, m_releaseBegin, left), left,
                  engine::lerp(TRAIL_END_RADIUS, STICK_RADIUS, left),
                  engine::lerp(TRAIL_LAST_RING_WIDTH, TRAIL_FIRST_RING_WIDTH, left));
        m_tmRelease -= deltaTime();
    } else {
        m_cWinMain->setStickHide(true);
        m_eReleaseType = e_ReleaseType::None;
    }
}

}  // namespace brisel
