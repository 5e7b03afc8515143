/*
 * Makes the OpenGL objects behind shaders, meshes and textures when they are first needed, and
 * fills them again when their owner is marked as changed. A mesh or texture owns its copy through
 * m_gpu and may outlive the device, so the copy holds a weak pointer to m_alive; once that has
 * expired, the copy is replaced, or dropped without a call to OpenGL. Programs are kept by shader
 * and variant. The storage of render targets passes through a small pool: a target that dies
 * leaves it there, and upload looks there before it makes more.
 */
#include "engine/render/pipeline/device_objects.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> SHADER_FILES[] = {
#include "shader_files.inl"
};

std::string_view shaderFile(std::string_view name) {
    return std::ranges::find(SHADER_FILES, name, [](const auto& file) { return file.first; })->second;
}

// Both stages compile the same file, and each word of the defines and the variant becomes a macro.
// With an empty variant, the vertex stage of "Custom/CubesFade" gets VERTEX, PALETTE and BLENDED,
// and its fragment stage only the last two.
void attachStage(GLuint program, GLenum stage, const Shader& shader, const std::string& variant) {
    // GLSL accepts the version only at the very start, so the macros have to follow it.
    std::string text = "#version 300 es\n";
    std::istringstream macros(
        fmt::format("{} {} {}", stage == GL_VERTEX_SHADER ? "VERTEX" : "", shader.defines, variant));
    for (std::string macro; macros >> macro;) text += "#define " + macro + "\n";
    // The #line restarts the count, so that the driver's messages give lines of the shader's own
    // file.
    text += fmt::format("{}\n#line 1\n{}", shaderFile("common.glsl"), shaderFile(shader.file));

    const GLuint handle = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(handle, 1, &source, nullptr);
    glCompileShader(handle);
    GLint compiled = 0;
    char problem[1024] = {};
    glGetShaderiv(handle, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(handle, sizeof problem, nullptr, problem);
    glAttachShader(program, handle);
    // This only marks the shader: it lives on for as long as it is attached to the program.
    glDeleteShader(handle);
    if (!compiled) throw PlatformError(fmt::format("can't compile {}: {}", shader.file, problem));
}

/// A stream that is too short for the vertices in use counts as missing.
template <class T>
void uploadStream(GLuint buffer, Attribute attribute, const std::vector<T>& stream, size_t vertexCount) {
    if (stream.size() < vertexCount || vertexCount == 0) return glDisableVertexAttribArray(attribute);
    constexpr bool IS_COLOR = std::is_same_v<T, Color32>;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(T)), stream.data(), GL_DYNAMIC_DRAW);
    // Colours go as four bytes that the shader sees as 0 to 1, so 255 arrives as 1.0. Other types
    // count as floats: a Vec3 has 12 / 4 = 3 components.
    glVertexAttribPointer(attribute, IS_COLOR ? 4 : sizeof(T) / sizeof(float), IS_COLOR ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          IS_COLOR, 0, nullptr);
    glEnableVertexAttribArray(attribute);
}

// The indices up to the end of the farthest sub-mesh. With sub-meshes at 0 and 6 that hold 6 and
// 12 indices, the first 18 are in use, however long the list is.
std::span<const uint32_t> indicesInUse(const Mesh& mesh) {
    size_t end = 0;
    for (size_t i = 0; i < mesh.subMeshCount(); ++i)
        end = std::max<size_t>(end, mesh.subMesh(i).firstIndex + mesh.subMesh(i).indexCount);
    return std::span(mesh.indices).first(std::min(end, mesh.indices.size()));
}

GLint storageFormat(PixelFormat format) {
    return format == PixelFormat::Rgba4 ? GL_RGBA4 : format == PixelFormat::Rgb565 ? GL_RGB565 : GL_RGBA8;
}

}  // namespace

Device::Program::Program(const Shader& shader, const std::string& variant) : handle(glCreateProgram()) {
    attachStage(handle, GL_VERTEX_SHADER, shader, variant);
    attachStage(handle, GL_FRAGMENT_SHADER, shader, variant);
    glLinkProgram(handle);
    GLint linked = 0, count = 0;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked) throw PlatformError(fmt::format("can't link {}", shader.file));

    glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle, i, sizeof name, nullptr, &size, &type, name);
        uniforms.push_back({name, glGetUniformLocation(handle, name), type, name[0] == '_'});
    }
    // glUniform1i writes to the program in use. The program remembers its sampler units, so
    // setting them once is enough.
    glUseProgram(handle);
    glUniform1i(location("uShadowMap"), UNIT_SHADOW_MAP);
    glUniform1i(location("uBackdrop"), UNIT_BACKDROP);
}

Device::Program::~Program() {
    glDeleteProgram(handle);
}

GLint Device::Program::location(PropertyId name) const {
    const auto found = std::ranges::find(uniforms, name, &Uniform::name);
    return found == uniforms.end() ? -1 : found->location;
}

Device::Program& Device::program(const Shader& shader, const std::string& variant) {
    auto& known = m_programs[{&shader, variant}];
    // If the constructor throws, the entry stays null and the next call tries again.
    if (!known) known = std::make_unique<Program>(shader, variant);
    return *known;
}

Device::GpuMesh::GpuMesh(std::weak_ptr<const bool> owner) : device(std::move(owner)) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
}

Device::GpuMesh::~GpuMesh() {
    // The names died with their context. In a newer context the same numbers may belong to other
    // objects.
    if (device.expired()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
}

Device::GpuMesh& Device::upload(Mesh& mesh, bool withHull) {
    auto* gpu = static_cast<GpuMesh*>(mesh.m_gpu.get());
    if (!gpu || gpu->device.expired()) {
        mesh.m_gpu = std::make_unique<GpuMesh>(m_alive);
        mesh.m_changed = true;
        gpu = static_cast<GpuMesh*>(mesh.m_gpu.get());
    }
    // The vertex array records the attribute pointers and the index buffer, so it must be bound
    // before either is set. It stays bound on return.
    glBindVertexArray(gpu->vertexArray);

    if (std::exchange(mesh.m_changed, false)) {
        const std::span<const uint32_t> indices = indicesInUse(mesh);
        // The highest index plus one: 0 1 2 2 1 3 needs 4 vertices. It is widened before the
        // addition so that the largest 32-bit index cannot wrap to 0.
        const size_t count = indices.empty() ? 0 : size_t{std::ranges::max(indices)} + 1;
        uploadStream(gpu->buffers[ATTR_POSITION], ATTR_POSITION, mesh.positions, count);
        uploadStream(gpu->buffers[ATTR_NORMAL], ATTR_NORMAL, mesh.normals, count);
        uploadStream(gpu->buffers[ATTR_TANGENT], ATTR_TANGENT, mesh.tangents, count);
        uploadStream(gpu->buffers[ATTR_COLOR], ATTR_COLOR, mesh.colors, count);
        uploadStream(gpu->buffers[ATTR_UV], ATTR_UV, mesh.uvs, count);
        uploadStream(gpu->buffers[ATTR_UV2], ATTR_UV2, mesh.uv2s, count);
        // The old hull directions no longer match the new vertices. Clearing hasHull makes the
        // next call with withHull upload them afresh.
        glDisableVertexAttribArray(ATTR_HULL);
        gpu->hasHull = false;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->buffers.back());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                     GL_DYNAMIC_DRAW);
    }
    if (withHull && !std::exchange(gpu->hasHull, true))
        uploadStream(gpu->buffers[ATTR_HULL], ATTR_HULL, mesh.hullDirections(), mesh.positions.size());
    return *gpu;
}

Device::GpuTexture::GpuTexture(std::weak_ptr<const bool> owner) : device(std::move(owner)) {
    glGenTextures(1, &texture);
}

namespace {

// OpenGL ignores the name 0, so a texture without a framebuffer or depth buffer can pass through
// here too.
void deleteTarget(GLuint texture, GLuint framebuffer, GLuint depthBuffer) {
    glDeleteTextures(1, &texture);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

}  // namespace

// Only a render target that has been uploaded has a pool to return to. Its three objects then
// change owner and are not deleted; a plain texture is deleted at once.
Device::GpuTexture::~GpuTexture() {
    constexpr size_t MOST_SPARE_TARGETS = 4;
    if (device.expired()) return;
    const auto pool = spares.lock();
    if (!pool) {
        deleteTarget(texture, framebuffer, depthBuffer);
        return;
    }
    // The oldest spare makes way, so that sizes that never come back cannot stop the reuse of those that do.
    if (pool->size() == MOST_SPARE_TARGETS) {
        const SpareTarget& oldest = pool->front();
        deleteTarget(oldest.texture, oldest.framebuffer, oldest.depthBuffer);
        pool->erase(pool->begin());
    }
    SpareTarget& spare = pool->emplace_back(shape);
    spare.texture = texture;
    spare.framebuffer = framebuffer;
    spare.depthBuffer = depthBuffer;
}

// It leaves the texture bound to the active unit.
Device::GpuTexture& Device::upload(Texture& texture) {
    auto* gpu = static_cast<GpuTexture*>(texture.m_gpu.get());
    if (!gpu || gpu->device.expired()) {
        texture.m_gpu = std::make_unique<GpuTexture>(m_alive);
        texture.m_changed = true;
        gpu = static_cast<GpuTexture*>(texture.m_gpu.get());
    }
    glBindTexture(GL_TEXTURE_2D, gpu->texture);
    if (!std::exchange(texture.m_changed, false)) return *gpu;

    if (!texture.isRenderTarget()) {
        const bool opaque = texture.format() == PixelFormat::Rgb565;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.image().pixels.data());
        // The pixels can be decoded again from the file, so they need not stay in memory once the
        // driver has them. Without a file they are the only copy.
        if (!texture.m_file.empty()) texture.m_image.pixels = std::vector<Color32>();
        // The storage has an alpha channel for either format, so an opaque texture is made to read
        // 1 there.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, opaque ? GL_ONE : GL_ALPHA);
        return *gpu;
    }

    gpu->spares = m_spareTargets;
    gpu->shape = {texture.width(), texture.height(), texture.format(), texture.hasDepth()};
    const auto spare =
        std::ranges::find_if(*m_spareTargets, [&](const SpareTarget& kept) { return kept.fits(texture); });
    if (spare == m_spareTargets->end()) {
        makeTargetStorage(*gpu, texture);
    } else {
        // The constructor's fresh name gives way to the spare's. The spare must then leave the
        // pool, or two targets would share one storage.
        glDeleteTextures(1, &gpu->texture);
        gpu->texture = spare->texture;
        gpu->framebuffer = spare->framebuffer;
        gpu->depthBuffer = spare->depthBuffer;
        m_spareTargets->erase(spare);
        glBindTexture(GL_TEXTURE_2D, gpu->texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, gpu->framebuffer);
    // A spare brings its framebuffer as it was last used, and makeTargetStorage attaches no depth,
    // so both ways need this line. A depthBuffer of 0 detaches whatever was there.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu->depthBuffer);
    // The scissor would limit the clear to its area and leave the rest with a former target's
    // picture.
    glDisable(GL_SCISSOR_TEST);
    clear(COLOR_CLEAR, true);
    glEnable(GL_SCISSOR_TEST);
    // An upload may come in the middle of a pass, which must go on drawing into its own target.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    return *gpu;
}

// It leaves the texture bound to the active unit.
void Device::makeTargetStorage(GpuTexture& gpu, const Texture& target) {
    // This storage is immutable: its size and format are fixed for the life of the texture name,
    // which must be bound already.
    glTexStorage2D(GL_TEXTURE_2D, 1, storageFormat(target.format()), target.width(), target.height());
    if (target.hasDepth()) {
        glGenRenderbuffers(1, &gpu.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
    }
    glGenFramebuffers(1, &gpu.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
}

}  // namespace engine
