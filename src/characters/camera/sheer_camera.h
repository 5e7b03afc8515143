#pragma once

#include "characters/camera/copy_camera.h"

namespace brisel {

/// Draws a dark silhouette wherever scenery hides a character.
class CSheerCamera : public CCopyCamera {
protected:
    void initialize(engine::Camera& camera) override;
};

}  // namespace brisel
