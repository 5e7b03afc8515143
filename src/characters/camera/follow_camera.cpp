/*
 * Turns a focus point, two angles and a distance into a camera pose, either at once or through a
 * timed blend that tick advances. The field of view has its own blend, independent of the pose. In
 * both, the starting value is captured when the blend begins, and a length of zero marks it as
 * finished. The camera found or added in created must exist before the other methods use it.
 */
#include "characters/camera/follow_camera.h"

#include "characters/camera/sheer_camera.h"
#include "characters/camera/target_camera.h"
#include "core/maths/angle.h"
#include "effects/camera/light_effect_camera.h"
#include "engine/render/camera.h"

namespace brisel {
namespace {

constexpr Vec2 FIRST_PITCH_AND_YAW{30.0f, 210.0f};
constexpr float FIRST_DISTANCE = 4.0f;
/// The part of the field of view that is kept inside the rectangle on either side of the focus.
constexpr float MARGIN_OF_VIEW = 0.35f;
/// A camera whose up axis has less than this along the ground is level.
constexpr float LEVEL_LIMIT = 0.01f;

// Returns the middle when two margins do not fit, since clamp needs ordered bounds. Between 0 and
// 10, a value of 1 becomes 3 with margin 3, but 5 with margin 6.
float keepInside(float value, float low, float high, float margin) {
    return low + margin > high - margin ? (low + high) * 0.5f : std::clamp(value, low + margin, high - margin);
}

template <class CopyCamera>
void addCopyCamera(const char* name, engine::Camera& source) {
    Node::create(name).addComponent<CopyCamera>().setCopy(&source);
}

}  // namespace

void CFollowCamera::created() {
    m_camera = node().component<engine::Camera>();
    if (!m_camera) m_camera = &node().addComponent<engine::Camera>();
    m_defaultFOV = m_camera->fieldOfView;
    set({}, FIRST_PITCH_AND_YAW, 0.0f, FIRST_DISTANCE);
    addCopyCamera<CLightEffectCamera>("Effect Camera", *m_camera);
}

void CFollowCamera::initialize() {
    addCopyCamera<CSheerCamera>("Sheer Camera", *m_camera);
    addCopyCamera<CTargetCamera>("Target Camera", *m_camera);
}

void CFollowCamera::set(Vec3 target, Vec2 rot, float lerp, float distance) {
    m_fLerp = lerp;
    m_rotCamera = rot;
    m_posCamera = target;
    m_distance = distance;
    m_rotTgt = engine::fromEuler(rot.x, rot.y, 0.0f);
    m_posTgt = target - m_rotTgt * engine::VEC3_FORWARD * distance;

    if (isLerp()) {
        // Starting from the present pose lets a call during a running blend carry on without a
        // jump.
        m_posOrg = node().position();
        m_rotOrg = node().rotation();
        m_angLerp = Angle::InitLerpFactor();
    } else {
        node().setPosition(m_posTgt);
        node().setRotation(m_rotTgt);
    }
    updateGroundAxes();
}

void CFollowCamera::setCameraRect(Vec4 rect, Vec3 target, float lerp) {
    // Stored first, because the short cameraTargetPos reads it.
    m_rect = rect;
    set(cameraTargetPos(target), rotation(), lerp, m_distance);
}

Vec3 CFollowCamera::cameraTargetPos(Vec3 pos, Vec4 rect, float distance) const {
    if (rect == Vec4(0.0f)) return pos;
    // At 60 degrees and distance 4 this is tan(21°) * 4, about 1.54 on z; x scales it by the
    // aspect ratio.
    const float margin = std::tan(m_camera->fieldOfView * engine::DEG_TO_RAD * MARGIN_OF_VIEW) * distance;
    return {keepInside(pos.x, rect[0], rect[2], margin * m_camera->aspect()), pos.y,
            keepInside(pos.z, rect[1], rect[3], margin)};
}

void CFollowCamera::resetFOV(float time) {
    m_tmFovLerp = time;
    m_srcFOV = m_camera->fieldOfView;
    m_angFovLerp = time != 0.0f ? Angle::InitLerpFactor() : 0;
    if (time == 0.0f) m_camera->fieldOfView = m_defaultFOV;
}

void CFollowCamera::setLerp(bool isLerp) {
    if (!isLerp) m_fLerp = 0.0f;
}

void CFollowCamera::tick() {
    if (m_tmFovLerp != 0.0f) updateFieldOfView();
    if (isLerp()) updateTransition();
}

void CFollowCamera::updateFieldOfView() {
    const float factor = Angle::LerpFactor(m_angFovLerp, m_tmFovLerp);
    m_camera->fieldOfView = engine::lerp(m_srcFOV, m_defaultFOV, factor);
    if (factor == 1.0f) m_tmFovLerp = 0.0f;
}

void CFollowCamera::updateTransition() {
    const float factor = Angle::LerpFactor(m_angLerp, m_fLerp);
    node().setRotation(engine::nlerp(m_rotOrg, m_rotTgt, factor));
    node().setPosition(engine::lerp(m_posOrg, m_posTgt, factor));
    if (factor == 1.0f) m_fLerp = 0.0f;
    updateGroundAxes();
}

void CFollowCamera::updateGroundAxes() {
    m_right = engine::normalized(engine::flattened(node().right()));
    const Vec3 up = engine::flattened(node().up());
    // A level camera's up axis all but vanishes on the ground, so forward stands in; looking
    // straight down, forward would vanish instead.
    m_up = engine::normalized(length(up) < LEVEL_LIMIT ? engine::flattened(node().forward()) : up);
}

}  // namespace brisel
