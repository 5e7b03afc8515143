#pragma once

#include <memory>

#include "characters/camera/copy_camera.h"
#include "core/system/singleton.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace brisel {

/// For a scene that is drawn into a texture: draws the effects into a picture of their own, and shows the two combined.
class CEffectCamera final : public CCopyCamera, public Singleton<CEffectCamera> {
public:
    /// The scene's picture, whose depth hides effects. Set it before the camera to copy.
    const std::shared_ptr<engine::Texture>& color() const { return m_rtColor; }
    void setColor(std::shared_ptr<engine::Texture> scene) { m_rtColor = std::move(scene); }

    void afterDraw() override;
    void destroyed() override { resignInstance(); }

private:
    void initialize(engine::Camera& camera) override;

    std::shared_ptr<engine::Texture> m_rtEffect;
    std::shared_ptr<engine::Texture> m_rtColor;
    std::shared_ptr<engine::Material> m_matPostRender;
};

}  // namespace brisel
