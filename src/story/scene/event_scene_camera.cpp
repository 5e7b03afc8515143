/*
 * Drives the camera from the scene's camera commands. A command with a length records the start
 * value, the target and the begin time, and updateCameraChunk then takes one step per tick until
 * the length has run out; a command of length 0 is applied at once. The shake is laid over the
 * result: the pose without it is kept apart and written back before new commands read the node, so
 * that no shake gets into a start value.
 */
#include "core/system/main_system_base.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

/// The player's light hangs above a point this far from the camera to what it looks at.
constexpr float LIGHT_SHARE_OF_LOOK = 0.3f;
constexpr Vec3 LIGHT_RAISE{0.0f, 6.0f, 0.0f};

/// A command of length 0 is over as soon as it has begun.
template <class Command>
std::optional<Command> whileRunning(const Command& command) {
    return command.m_length != 0.0f ? std::optional(command) : std::nullopt;
}

}  // namespace

// Gives the kept pose its first values, which steadyCamera writes to the node on later ticks. The
// position comes before the look, because the look direction is measured from where the camera
// stands.
void CEventScene::placeCamera(const CEventSceneData& esd) {
    m_camera->fieldOfView = esd.fov();
    beginCameraMove(esd.position(), 0.0f, 0.0f);
    beginCameraLook(esd.look(), 0.0f, 0.0f);
    m_aChunkCamera = esd.camerachunks();
}

// Ends the single commands first, since they would go on overwriting the values that the Set
// steps. With length 0 the look is measured from the new position; with a length the camera has
// not moved yet, so the look target is measured from the old one.
void CEventScene::registChunkCamera_Set(const CChunk& chunk, CAvatar*) {
    const auto& command = chunk.data<t_ChunkCameraSet>();
    m_chkCameraFov.reset();
    m_chkCameraLook.reset();
    m_chkCameraMove.reset();
    m_chkCameraSet = whileRunning(command);
    beginCameraMove(command.m_position, chunk.time(), command.m_length);
    beginCameraLook(command.m_look, chunk.time(), command.m_length);
    beginCameraFov(command.m_fov, chunk.time(), command.m_length);
}

void CEventScene::registChunkCamera_Move(const CChunk& chunk, CAvatar*) {
    const auto& command = chunk.data<t_ChunkCameraMove>();
    m_chkCameraMove = whileRunning(command);
    beginCameraMove(command.m_position, chunk.time(), command.m_length);
}

void CEventScene::registChunkCamera_Look(const CChunk& chunk, CAvatar*) {
    const auto& command = chunk.data<t_ChunkCameraLook>();
    m_chkCameraLook = whileRunning(command);
    beginCameraLook(command.m_look, chunk.time(), command.m_length);
}

void CEventScene::registChunkCamera_Fov(const CChunk& chunk, CAvatar*) {
    const auto& command = chunk.data<t_ChunkCameraFov>();
    m_chkCameraFov = whileRunning(command);
    beginCameraFov(command.m_fov, chunk.time(), command.m_length);
}

void CEventScene::registChunkCamera_Shake(const CChunk& chunk, CAvatar*) {
    m_chkCameraShake = chunk.data<t_ChunkCameraShake>();
    m_tmShake = chunk.time();
}

void CEventScene::beginCameraMove(const t_ScenePosition& pos, float begin, float length) {
    m_posCameraTgt = position(pos, m_transform);
    if (length == 0.0f) {
        m_posCameraCur = m_posCameraTgt;
        m_transform->setPosition(m_posCameraCur);
    } else {
        // Read from the node, not from the last target, so a command that interrupts another goes
        // on from wherever the camera has got to.
        m_posCamera = m_transform->position();
        m_tmPosCamera = begin;
    }
}

void CEventScene::beginCameraLook(const t_ScenePosition& look, float begin, float length) {
    m_rotCameraTgt = rotationForCamera(look, *m_transform);
    if (length == 0.0f) {
        m_rotCameraCur = m_rotCameraTgt;
        m_transform->setRotation(m_rotCameraCur);
    } else {
        m_rotCamera = m_transform->rotation();
        m_tmRotCamera = begin;
    }
}

void CEventScene::beginCameraFov(float fov, float begin, float length) {
    if (length == 0.0f) {
        m_camera->fieldOfView = fov;
    } else {
        m_fovCamera = m_camera->fieldOfView;
        m_tmFovCamera = begin;
    }
}

void CEventScene::updateCameraChunk() {
    // The Set steps first, so a Move, Look or Fov running beside it has the last word on its own
    // value in this tick.
    if (m_chkCameraSet) {
        moveCamera(m_chkCameraSet->m_position, m_chkCameraSet->m_length);
        lookForCamera(m_chkCameraSet->m_look, m_chkCameraSet->m_length);
        // The zoom alone decides when the Set is over; by then its move and look have had their
        // step of this tick too.
        if (!zoomCamera(m_chkCameraSet->m_fov, m_chkCameraSet->m_length)) m_chkCameraSet.reset();
    }
    if (m_chkCameraMove && !moveCamera(m_chkCameraMove->m_position, m_chkCameraMove->m_length)) m_chkCameraMove.reset();
    if (m_chkCameraLook && !lookForCamera(m_chkCameraLook->m_look, m_chkCameraLook->m_length)) m_chkCameraLook.reset();
    if (m_chkCameraFov && !zoomCamera(m_chkCameraFov->m_fov, m_chkCameraFov->m_length)) m_chkCameraFov.reset();
    if (m_chkCameraShake && !progress(m_time, m_tmShake, m_chkCameraShake->m_length)) m_chkCameraShake.reset();

    steadyCamera();
    if (m_chkCameraShake) shakeCamera();
    // Placed after the shake, so the light trembles along. With the camera at (0, 2, 0) and a look
    // offset of (0, 0, 10), it hangs at (0, 8, 3).
    if (m_light) m_light->node().setPosition(m_transform->position() + m_deltaLook * LIGHT_SHARE_OF_LOOK + LIGHT_RAISE);
}

bool CEventScene::moveCamera(const t_ScenePosition& pos, float length) {
    const bool isRunning = move(m_transform, pos, m_posCamera, m_posCameraTgt, m_time, m_tmPosCamera, length);
    // Without this copy, steadyCamera would put the camera back to where it stood before the step.
    m_posCameraCur = m_transform->position();
    return isRunning;
}

bool CEventScene::lookForCamera(const t_ScenePosition& posLook, float length) {
    // Called only to refresh m_deltaLook, which keeps the light in step with a target that is
    // being followed; the returned rotation is not needed.
    if (posLook.m_mId != t_ScenePosition::RELATIVE) rotationForCamera(posLook, *m_transform);
    const bool isRunning = look(m_transform, posLook, m_rotCamera, m_rotCameraTgt, m_time, m_tmRotCamera, length);
    m_rotCameraCur = m_transform->rotation();
    return isRunning;
}

bool CEventScene::zoomCamera(float fov, float length) {
    const std::optional<float> done = progress(m_time, m_tmFovCamera, length);
    // From 40 to 60, half way gives 50. Once the time is up the target itself is set, so a tick
    // that overshoots the end leaves no remainder.
    m_camera->fieldOfView = done ? engine::lerp(m_fovCamera, fov, *done) : fov;
    return done.has_value();
}

Quat CEventScene::rotationForCamera(const t_ScenePosition& look, const Node& trans) {
    // Keeps the whole offset, not just its direction, because the light is placed at a share of
    // that distance.
    m_deltaLook = position(look, &trans) - trans.position();
    return engine::lookRotation(m_deltaLook);
}

// Draws a new offset each tick and adds it to the kept position, so the jolts don't add up. The
// random roll spans one degree either way, which makes m_bank a number of degrees: 5 tilts by up
// to 5. Only the up vector is tilted; the camera goes on facing the same way.
void CEventScene::shakeCamera() {
    const float sideways = CMainSystemBase::randf(-1.0f, 1.0f) * m_chkCameraShake->m_delta.x;
    const float upward = CMainSystemBase::randf(-1.0f, 1.0f) * m_chkCameraShake->m_delta.y;
    const float roll = CMainSystemBase::randf(-engine::DEG_TO_RAD, engine::DEG_TO_RAD) * m_chkCameraShake->m_bank;
    const Vec3 right = m_transform->right();
    const Vec3 up = m_transform->up();
    m_transform->setPosition(m_posCameraCur + right * sideways + up * upward);
    m_transform->setRotation(
        engine::lookRotation(m_transform->forward(), right * std::sin(roll) + up * std::cos(roll)));
}

void CEventScene::steadyCamera() {
    m_transform->setPosition(m_posCameraCur);
    m_transform->setRotation(m_rotCameraCur);
}

}  // namespace brisel
