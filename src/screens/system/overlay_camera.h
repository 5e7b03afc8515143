#pragma once

#include <string>

#include "core/util/brisel_utility.h"
#include "engine/render/camera.h"

namespace brisel {

/// A camera for the layers of a mask that draws after the screen's fade.
inline engine::Camera& createOverlayCamera(std::string name, uint32_t eLayer) {
    constexpr float DEPTH = 3.0f;
    constexpr Vec3 POSITION(0.0f, 0.0f, -100.0f);
    engine::Camera& camera = BriselUtility::addUICamera(Node::create(std::move(name)), eLayer, DEPTH);
    camera.node().setPosition(POSITION);
    return camera;
}

}  // namespace brisel
