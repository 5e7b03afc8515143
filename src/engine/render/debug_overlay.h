#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Device;

/// Runs Dear ImGui around the components' `debugUi` and keeps what it draws as a mesh. It exists while any component
/// has such a hook.
class DebugOverlay {
public:
    DebugOverlay();
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    void step();
    void draw(Device& device);

private:
    void buildMesh();

    Material m_material;
    Mesh m_mesh;
    /// For each sub-mesh, in pixels from the bottom left.
    std::vector<Rect> m_clips;
};

}  // namespace engine
