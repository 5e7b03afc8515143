/*
 * Stores the mode and writes it as a float into every non-null material of the node's renderer.
 */
#include "engine/render/water.h"

#include "engine/render/renderer.h"

namespace engine {

void Water::setMode(WaterMode mode) {
    m_mode = mode;
    if (const Renderer* renderer = node().component<Renderer>())
        for (const auto& material : renderer->materials)
            if (material) material->setFloat("_WaterMode", static_cast<float>(mode));
}

}  // namespace engine
