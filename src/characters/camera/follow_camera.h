#pragma once

#include "core/prelude.h"

namespace engine {
class Camera;
}

namespace brisel {

/// The main camera: it looks at a focus point from a pitch, a yaw and a distance. It follows nothing by itself; the
/// touch control sets it every frame. Rectangles are (xmin, zmin, xmax, zmax) on the ground; all 0 means none.
class CFollowCamera : public Component {
public:
    /// Adds the cameras that draw the characters' outlines and their silhouettes behind scenery.
    void initialize();

    /// `rot` is (pitch, yaw) in degrees. With a `lerp` time of 0 the camera jumps there.
    void set(Vec3 target, Vec2 rot, float lerp, float distance);
    /// Keeps the view inside `rect` from now on, and aims at `target` with the present angles and distance.
    void setCameraRect(Vec4 rect, Vec3 target, float lerp);
    /// The focus point nearest to `pos` from which the view does not run past the rectangle.
    Vec3 cameraTargetPos(Vec3 pos, Vec4 rect, float distance) const;
    Vec3 cameraTargetPos(Vec3 pos) const { return cameraTargetPos(pos, m_rect, m_distance); }
    /// Returns the field of view to what it was at the start.
    void resetFOV(float time);

    bool isLerp() const { return m_fLerp > 0.0f; }
    /// False ends the transition where it stands; true does nothing.
    void setLerp(bool isLerp);

    Vec3 position() const { return node().position(); }
    /// The present pitch and yaw.
    Vec2 rotation() const { return Vec2(node().euler()); }
    /// The present pitch and yaw, and the distance.
    Vec3 value() const { return {rotation(), m_distance}; }
    /// What the last `set` was given.
    Vec3 target() const { return m_posCamera; }
    Vec2 rotationCamera() const { return m_rotCamera; }
    float distance() const { return m_distance; }

    /// The screen's directions on the ground.
    Vec3 right() const { return m_right; }
    Vec3 up() const { return m_up; }
    Vec3 left() const { return -m_right; }
    Vec3 down() const { return -m_up; }

    engine::Camera& camera() const { return *m_camera; }

    void created() override;
    void tick() override;

private:
    void updateFieldOfView();
    void updateTransition();
    void updateGroundAxes();

    Ref<engine::Camera> m_camera;
    Vec4 m_rect;
    Vec3 m_posCamera;
    Vec2 m_rotCamera;
    float m_distance = 0.0f;
    Vec3 m_right;
    Vec3 m_up;

    float m_fLerp = 0.0f;  ///< the length of the running transition
    int m_angLerp = 0;
    Vec3 m_posOrg;
    Quat m_rotOrg;
    Vec3 m_posTgt;
    Quat m_rotTgt;

    float m_defaultFOV = 0.0f;
    float m_srcFOV = 0.0f;
    float m_tmFovLerp = 0.0f;
    int m_angFovLerp = 0;
};

}  // namespace brisel
