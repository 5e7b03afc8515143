#pragma once

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/pipeline/device.h"

namespace engine {

/// The attribute locations of every shader.
enum Attribute : GLuint {
    ATTR_POSITION,
    ATTR_NORMAL,
    ATTR_TANGENT,
    ATTR_COLOR,
    ATTR_UV,
    ATTR_UV2,
    ATTR_HULL,
    ATTR_COUNT
};

/// A material's textures take the units after these.
enum TextureUnit { UNIT_SHADOW_MAP, UNIT_BACKDROP, UNIT_MATERIAL };

struct Device::GpuMesh : GpuObject {
    explicit GpuMesh(std::weak_ptr<const bool> owner);
    ~GpuMesh() override;

    std::weak_ptr<const bool> device;
    GLuint vertexArray = 0;
    /// One for each attribute, and the last for the indices.
    std::array<GLuint, ATTR_COUNT + 1> buffers{};
    bool hasHull = false;
};

/// The storage of a render target that has gone, kept for the next one of its size and format. Windows come and go
/// with their targets, and a driver may keep a little of every texture that it has ever made.
struct Device::SpareTarget {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    bool withDepth = false;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depthBuffer = 0;

    bool fits(const Texture& target) const {
        return width == target.width() && height == target.height() && format == target.format() &&
               withDepth == target.hasDepth();
    }
};

struct Device::GpuTexture : GpuObject {
    explicit GpuTexture(std::weak_ptr<const bool> owner);
    ~GpuTexture() override;

    std::weak_ptr<const bool> device;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depthBuffer = 0;
    /// A render target's storage goes back there.
    std::weak_ptr<std::vector<SpareTarget>> spares;
    SpareTarget shape;
};

struct Device::Program {
    /// Throws `PlatformError`.
    Program(const Shader& shader, const std::string& variant);
    ~Program();

    /// -1, which OpenGL ignores, for a uniform that this program lacks.
    GLint location(PropertyId name) const;

    struct Uniform {
        PropertyId name;
        GLint location;
        GLenum type;
        /// Its name begins with "_", and so its value comes from the material.
        bool isProperty;
    };

    GLuint handle = 0;
    std::vector<Uniform> uniforms;
};

}  // namespace engine
