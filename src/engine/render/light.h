#pragma once

#include "engine/maths/color.h"
#include "engine/maths/shapes.h"
#include "engine/scene/node.h"

namespace engine {

/// A thing is lit by the first two directional lights and the first two point lights whose masks hold its layer.
class Light : public Component {
public:
    /// A directional light shines along its node's +z.
    enum class Kind { Directional, Point };

    void activated() override;
    void deactivated() override;
    void readValues(const Values& values) override;
    void copyFrom(const Component& source, const NodeMap& nodes) override;

    Kind kind = Kind::Directional;
    Color color = COLOR_WHITE;
    float intensity = 1.0f;
    /// Where a point light has faded to nothing.
    float range = 10.0f;
    LayerMask layers = ALL_LAYERS;
    /// The first directional light with a strength above 0 casts the shadows.
    float shadowStrength = 0.0f;
};

/// `Low`, `Medium` and `High` are shadow maps of rising size; `High` also softens the edge.
enum class ShadowQuality { Off, Low, Medium, High };

/// What holds for the whole picture. It outlasts scenes.
struct Lighting {
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    ShadowQuality shadows = ShadowQuality::Medium;
    /// No shadow falls farther from the camera than this.
    float shadowDistance = 80.0f;
};
Lighting& lighting();

}  // namespace engine
