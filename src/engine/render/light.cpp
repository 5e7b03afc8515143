/*
 * Enters running lights in the list of their kind of component, loads and copies their settings,
 * and gives access to the picture-wide `Lighting`, which `Graphics` owns and which therefore needs
 * a `Graphics` to exist.
 */
#include "engine/render/light.h"

#include "engine/render/graphics.h"
#include "engine/scene/running.h"
#include "engine/scene/values.h"

namespace engine {

void Light::activated() {
    Running<Light>::add(this);
}

void Light::deactivated() {
    Running<Light>::remove(this);
}

void Light::readValues(const Values& values) {
    bool isPoint = false;
    values.read("point", isPoint);
    kind = isPoint ? Kind::Point : Kind::Directional;
    values.read("color", color);
    values.read("intensity", intensity);
    values.read("range", range);
}

// The source must be a `Light`, as the cast isn't checked. A new setting has to be added here by
// hand, or copies lose it.
void Light::copyFrom(const Component& source, const NodeMap&) {
    const auto& original = static_cast<const Light&>(source);
    kind = original.kind;
    color = original.color;
    intensity = original.intensity;
    range = original.range;
    layers = original.layers;
    shadowStrength = original.shadowStrength;
}

Lighting& lighting() {
    return Graphics::get().lighting;
}

}  // namespace engine
