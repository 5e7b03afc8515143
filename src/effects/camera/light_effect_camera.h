#pragma once

#include "characters/camera/copy_camera.h"
#include "core/system/singleton.h"

namespace brisel {

/// Paints the effect layer over what the main camera and the characters' passes have drawn.
class CLightEffectCamera final : public CCopyCamera, public Singleton<CLightEffectCamera> {
public:
    /// The settings that both effect cameras share.
    static void showEffectsOnly(engine::Camera& camera);

    void destroyed() override { resignInstance(); }

private:
    void initialize(engine::Camera& camera) override;
};

}  // namespace brisel
