#pragma once

#include "core/prelude.h"

namespace engine {
class Light;
}

namespace brisel {

class CFollowCamera;

/// Moves the player's camera from where it is to a close view, and can darken all but a spot of light on the target.
/// One that took the lights must be finished, or they stay dim.
class CCameraAnimation {
public:
    /// `rot` is (pitch, yaw) in degrees and `length` the distance. `lightOffset` is along the camera's own axes.
    CCameraAnimation(CFollowCamera* camera, float time, Node* trans, Vec2 rot, float length, bool isLight,
                     Vec3 lightOffset);
    CCameraAnimation(CFollowCamera* camera, float time, Vec3 posTgt, Vec2 rot, float length, bool isLight,
                     Vec3 lightOffset);

    /// One frame toward the close view; true once it is reached.
    bool update();
    /// One frame back. The camera is back after `tmLength`, but the answer is true only after the animation's length.
    bool rewind(float tmLength);
    /// Puts the lights back.
    void finish();
    bool isFinish() const { return m_tm <= 0.0f; }

private:
    /// A light as it was at the start.
    class LightInfo {
    public:
        LightInfo() = default;
        explicit LightInfo(engine::Light* light);

        void reset() const;
        void lerp(float intensity, float k) const;
        void lerp(const Vec3& pos, float intensity, float range, float k) const;

    private:
        Vec3 m_position;
        Quat m_rotation;
        float m_intensity = 0.0f;
        float m_range = 0.0f;
        Ref<engine::Light> m_light;
    };

    void initialie(bool isLight, Vec3 lightOffset);
    /// 1 is the start, 0 the close view.
    void pose(float k);

    Ref<CFollowCamera> m_camera;
    Vec3 m_posTgt;
    Vec3 m_pos;
    float m_tm;
    float m_tmLength;
    Ref<Node> m_trTarget;
    Vec2 m_camRotTgt;
    Vec2 m_camRot;
    float m_camLengthTgt;
    float m_camLength = 0.0f;
    bool m_isLight = false;
    LightInfo m_lightPoint;
    LightInfo m_lightDay;
    LightInfo m_lightGround;
    Vec3 m_lightOffset;
};

}  // namespace brisel
