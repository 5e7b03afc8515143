#pragma once

#include <memory>
#include <string_view>

#include "core/config/layers.h"
#include "core/prelude.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class Renderer;
class Texture;
}  // namespace engine

namespace brisel {

/// A quad that fills the screen, on a camera of its own. It dims behind pop-up windows.
/// Its scene gives it a material with `initialize`.
class CBG : public Component {
public:
    void initialize(float width, float height, std::shared_ptr<engine::Material> material);
    void initialize(float width, float height, std::shared_ptr<engine::Texture> texture, std::string_view sShader);
    virtual void createMesh(float width, float height);

    /// The vertex colour.
    virtual Color32 color() const { return m_color; }
    virtual void setColor(Color32 color);
    /// The tint that the material gets every frame.
    const Color& materialColor() const { return m_colMaterial; }
    void setMaterialColor(const Color& color) { m_colMaterial = color; }
    const std::shared_ptr<engine::Material>& material() const { return m_material; }

    void created() override;
    void lateTick() override;

protected:
    /// `overhang` reaches past the left and top edges.
    void buildQuad(float width, float height, float overhang, uint8_t bottomAlpha);

    e_LayerId m_eLayerId = e_LayerId::BG;
    float m_depth = -255.0f;
    Color m_colMaterial = engine::COLOR_CLEAR;

private:
    std::shared_ptr<engine::Material> m_material;
    Vec2 m_size;
    Ref<engine::Camera> m_camera;
    std::shared_ptr<engine::Mesh> m_mesh;
    Ref<engine::Renderer> m_renderer;
    Color32 m_color{128, 128, 128, 255};
};

/// The title screen's background, which fades out towards its lower edge.
class CTitleBG : public CBG {
public:
    void createMesh(float width, float height) override;
};

}  // namespace brisel
