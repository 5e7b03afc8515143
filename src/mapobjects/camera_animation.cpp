/*
 * Blends a camera between its starting view and a close view by one fraction, the time left over a
 * length. The constructors record the starting view and, if asked, the lights; update runs the
 * time down, rewind runs it up, and both apply the result through pose. Blending starts from the
 * recorded values and not from the current ones, so a rewind retraces the way and finish can
 * restore the lights.
 */
#include "mapobjects/camera_animation.h"

#include <algorithm>

#include "characters/camera/follow_camera.h"
#include "engine/render/light.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr float SPOT_HEIGHT = 1.0f;
constexpr float SPOT_INTENSITY = 1.5f;
constexpr float SPOT_RANGE = 50.0f;

}  // namespace

CCameraAnimation::CCameraAnimation(CFollowCamera* camera, float time, Node* trans, Vec2 rot, float length, bool isLight,
                                   Vec3 lightOffset)
    : CCameraAnimation(camera, time, trans ? trans->position() : Vec3(), rot, length, isLight, lightOffset) {
    // Keeping the node lets pose follow a target that moves; the position given to the other
    // constructor is only the first value.
    m_trTarget = trans;
}

CCameraAnimation::CCameraAnimation(CFollowCamera* camera, float time, Vec3 posTgt, Vec2 rot, float length, bool isLight,
                                   Vec3 lightOffset)
    : m_camera(camera), m_posTgt(posTgt), m_tm(time), m_tmLength(time), m_camRotTgt(rot), m_camLengthTgt(length) {
    initialie(isLight, lightOffset);
}

void CCameraAnimation::initialie(bool isLight, Vec3 lightOffset) {
    // Without a camera pose does nothing, but the time still runs, so update finishes as usual.
    if (m_camera) {
        m_pos = m_camera->target();
        m_camRot = m_camera->rotationCamera();
        m_camLength = m_camera->distance();
    }
    m_isLight = isLight;
    m_lightOffset = lightOffset;

    const CMap* map = CMap::Instance();
    // If the lights are not taken, the LightInfo members stay empty and their lerp and reset do
    // nothing.
    if (!isLight || !map || !map->lightPlayer()) return;
    m_lightPoint = LightInfo(map->lightPlayer());
    m_lightDay = LightInfo(map->lightDay());
    m_lightGround = LightInfo(map->lightGround());
}

bool CCameraAnimation::update() {
    m_tm = std::max(m_tm - deltaTime(), 0.0f);
    // With 0.5 left of 2 the fraction is 0.25, three quarters of the way to the close view.
    pose(m_tm / m_tmLength);
    return isFinish();
}

bool CCameraAnimation::rewind(float tmLength) {
    m_tm = std::min(m_tm + deltaTime(), m_tmLength);
    // The two lengths differ on purpose of the caller's choice: from 0, with m_tmLength 2 and
    // tmLength 1, the fraction is 1 after one second and the answer true after two.
    pose(m_tm / tmLength);
    return m_tm >= m_tmLength;
}

void CCameraAnimation::finish() {
    m_lightPoint.reset();
    m_lightDay.reset();
    m_lightGround.reset();
}

void CCameraAnimation::pose(float k) {
    if (!m_camera) return;
    if (m_trTarget) m_posTgt = m_trTarget->position();

    const Vec2 angles(engine::lerpAngle(m_camRotTgt.x, m_camRot.x, k), engine::lerpAngle(m_camRotTgt.y, m_camRot.y, k));
    m_camera->set(engine::lerp(m_posTgt, m_pos, k), angles, 0.0f, engine::lerp(m_camLengthTgt, m_camLength, k));
    if (!m_isLight) return;

    // The offset is turned by the camera's rotation, so this comes after the camera has been set
    // for the frame.
    const Vec3 spot = m_posTgt + m_camera->node().rotation() * m_lightOffset + Vec3(0.0f, SPOT_HEIGHT, 0.0f);
    m_lightPoint.lerp(spot, SPOT_INTENSITY, SPOT_RANGE, 1.0f - k);
    // Lights blend from their recorded state, so they take 1 - k: 0 leaves them as they were, 1
    // puts this one out.
    m_lightDay.lerp(0.0f, 1.0f - k);
    m_lightGround.lerp(0.0f, 1.0f - k);
}

CCameraAnimation::LightInfo::LightInfo(engine::Light* light) : m_light(light) {
    if (!light) return;
    m_position = light->node().position();
    m_rotation = light->node().rotation();
    m_intensity = light->intensity;
    m_range = light->range;
}

void CCameraAnimation::LightInfo::reset() const {
    if (!m_light) return;
    m_light->node().setPosition(m_position);
    m_light->node().setRotation(m_rotation);
    m_light->intensity = m_intensity;
    m_light->range = m_range;
}

void CCameraAnimation::LightInfo::lerp(float intensity, float k) const {
    if (m_light) m_light->intensity = engine::lerp(m_intensity, intensity, k);
}

void CCameraAnimation::LightInfo::lerp(const Vec3& pos, float intensity, float range, float k) const {
    if (!m_light) return;
    lerp(intensity, k);
    m_light->node().setPosition(engine::lerp(m_position, pos, k));
    m_light->range = engine::lerp(m_range, range, k);
}

}  // namespace brisel
