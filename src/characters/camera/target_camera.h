#pragma once

#include "characters/camera/copy_camera.h"

namespace brisel {

/// Draws the characters' outlines, and keeps the pulsing width of the locked target's.
class CTargetCamera : public CCopyCamera {
public:
    static constexpr float kOutlineWidth = 0.002f;
    static constexpr float kOutlineWidthChanged = 0.004f;

    static CTargetCamera* Instance() { return m_instance; }

    /// The target has changed: its outline starts wide and shrinks for a second.
    void change();
    float outline() const { return m_width; }

    void created() override;
    void tick() override;
    void destroyed() override;

protected:
    void initialize(engine::Camera& camera) override;

private:
    static inline CTargetCamera* m_instance = nullptr;

    int m_angAnim = 0;
    int m_angChange = 0;
    float m_width = 0.0f;
};

}  // namespace brisel
