#pragma once

namespace engine {

/// The device's copy of a mesh or texture. Only the renderer looks inside.
class GpuObject {
public:
    virtual ~GpuObject() = default;
};

}  // namespace engine
