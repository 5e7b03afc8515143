#pragma once

#include "core/prelude.h"

namespace engine {
class Camera;
}

namespace brisel {

/// A camera that takes another one's pose and lens before each draw, to add a pass to its picture.
class CCopyCamera : public Component {
public:
    /// Adds a camera to this node if it has none, gives it every setting of `source` and calls `initialize`.
    void setCopy(engine::Camera* source);
    engine::Camera* Camera() const { return m_camera; }

    /// Without a source the camera keeps its last pose.
    virtual void UpdateCamera();
    void beforeDraw() override { UpdateCamera(); }

protected:
    /// Sets what differs from the source.
    virtual void initialize(engine::Camera& camera) = 0;

    Ref<engine::Camera> m_camera;
    Ref<engine::Camera> m_copyCamera;
};

}  // namespace brisel
