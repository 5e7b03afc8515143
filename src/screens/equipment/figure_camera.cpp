#include "screens/equipment/figure_camera.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "ui/controls/ctrl_render.h"

namespace brisel {

void frameFigure(const CWinCtrlCameraView& view) {
    // Figures stand at (0, -0.8, 2). From afar, their large heads are not distorted.
    constexpr Vec3 MIDDLE{0.05f, 0.2f, 2.0f};
    constexpr Vec3 EYE{0.05f, 1.2f, -4.0f};
    constexpr Vec2 HALF_EXTENT{0.95f, 1.35f};

    engine::Camera* camera = view.camera();
    if (!camera) return;
    camera->node().setPosition(EYE);
    camera->node().lookAt(MIDDLE);
    const float halfHeight = std::max(HALF_EXTENT.y, HALF_EXTENT.x / camera->aspect());
    camera->fieldOfView = 2.0f * std::atan2(halfHeight, distance(EYE, MIDDLE)) * engine::RAD_TO_DEG;
}

void lightFigure(Node& light, uint32_t layers) {
    // The shaders count on a fill light beside the sun, as the field has.
    constexpr float SUN = 1.0f;
    constexpr float FILL = 0.4f;
    for (const float intensity : {SUN, FILL}) {
        auto& lamp = light.addComponent<engine::Light>();
        lamp.intensity = intensity;
        lamp.layers = layers;
    }
}

}  // namespace brisel
