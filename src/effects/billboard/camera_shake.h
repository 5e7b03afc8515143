#pragma once

#include "effects/billboard/billboard_effect_one.h"

namespace brisel {

/// Draws nothing, but jolts the main camera: by up to the billboard's size, times the alpha of its frame.
/// Whoever places the camera in the next frame puts it back.
class CCameraShakeEffectOne final : public CBillboardEffectOne {
public:
    void render() override;
};

}  // namespace brisel
