/*
 * Turns draw calls into OpenGL commands and keeps what passes share: the shadow map, the backdrop
 * copy and a white texture for empty slots. `beginPass` or `beginShadowPass` comes first, since
 * `clear` and `draw` work on the framebuffer, viewport and scissor they set. `draw` then picks a
 * program for the shader and its variant, fills the uniforms, uploads the mesh and sets blending,
 * depth, culling and stencil anew, so that nothing leaks in from the call before. All of it needs
 * a current OpenGL context, construction and destruction included.
 */
#include "engine/render/pipeline/device.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/pipeline/device_objects.h"
#include "engine/render/water.h"

namespace engine {
namespace {

// Rounds the edges and not the size, so that neighbours meet without gap or overlap: areas from 0
// to 100.5 and from 100.5 to 201 both round the shared edge to 101 and come out 101 and 100 wide.
struct PixelArea {
    explicit PixelArea(const Rect& area)
        : x(pixel(area.x)), y(pixel(area.y)), right(pixel(area.xMax())), top(pixel(area.yMax())) {}
    static GLint pixel(float value) { return static_cast<GLint>(std::lround(value)); }
    GLsizei width() const { return std::max(0, right - x); }
    GLsizei height() const { return std::max(0, top - y); }

    GLint x, y, right, top;
};

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void applyState(const Shader& shader, DrawCall::Special special) {
    using enum DrawCall::Special;
    const bool adds = shader.blend == Shader::Blend::Add;
    setEnabled(GL_BLEND, shader.blend != Shader::Blend::Off);
    // Alpha has factors of its own so that coverage builds up in the target: 0.5 drawn over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_DEPTH_TEST, shader.depth != Shader::Depth::Off);
    glDepthMask(shader.depth == Shader::Depth::TestAndWrite);
    // `GL_LEQUAL` lets the sky, which lies on the far plane, pass against cleared depth.
    // `GL_GREATER` passes only behind something already drawn.
    glDepthFunc(special == WhereHidden ? GL_GREATER : GL_LEQUAL);
    setEnabled(GL_CULL_FACE, shader.faces != Shader::Faces::Both);
    glCullFace(shader.faces == Shader::Faces::Front ? GL_BACK : GL_FRONT);

    // Each pixel takes the silhouette once at most, and never where the figure itself shows.
    setEnabled(GL_STENCIL_TEST, special != None);
    // `MarkVisible` writes 1 wherever the depth test passes. `WhereHidden` draws only where there
    // is no 1 yet and then writes it, so overlapping parts of a figure don't blend twice.
    glStencilFunc(special == WhereHidden ? GL_NOTEQUAL : GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

/// Software drawing pays for every branch of a shader, so what is switched off is compiled out.
std::string variantFor(const ViewUniforms& view, const DrawCall& call) {
    // The words are added in a fixed order, so equal settings give equal strings. A dry surface
    // with soft shadows and two point lights gives "SHADOWS SOFT POINT POINT2".
    std::string variant;
    if (call.shader->queue == Shader::Queue::Water) {
        const float mode = call.material->number("_WaterMode");
        if (mode >= static_cast<float>(WaterMode::Reflective)) variant += "REFLECTIVE ";
        if (mode >= static_cast<float>(WaterMode::Refractive)) variant += "REFRACTIVE ";
    }
    if (call.shadowed) variant += view.softShadows ? "SHADOWS SOFT " : "SHADOWS ";
    if (call.lights && call.lights->pointCount > 0) variant += call.lights->pointCount > 1 ? "POINT POINT2" : "POINT";
    return variant;
}

}  // namespace

Device::Device()
    : m_spareTargets(std::make_shared<std::vector<SpareTarget>>()), m_white(Image(1, 1, {255, 255, 255, 255})) {
    // The scissor test stays on because `glClear` ignores the viewport: only the scissor keeps a
    // clear inside the camera's area. The polygon offset set here takes effect only while a shadow
    // pass enables it.
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glPolygonOffset(1.5f, 2.0f);
}

Device::~Device() {
    for (const SpareTarget& spare : *m_spareTargets) {
        glDeleteTextures(1, &spare.texture);
        glDeleteFramebuffers(1, &spare.framebuffer);
        glDeleteRenderbuffers(1, &spare.depthBuffer);
    }
    // Targets that go after this delete their own storage.
    m_spareTargets.reset();
}

void Device::beginPass(Texture& target, Texture* depthTarget, const Rect& viewport) {
    // `upload` binds to the active unit, so a material unit is chosen to leave the shadow map and
    // the backdrop bound.
    glActiveTexture(GL_TEXTURE0 + UNIT_MATERIAL);
    // With a `depthTarget`, the pass works on that texture's depth and stencil, so cameras with
    // different colour targets can share them. The attachment is made anew in each pass because
    // the choice may differ from the last.
    const GLuint depthBuffer = upload(depthTarget ? *depthTarget : target).depthBuffer;
    m_framebuffer = upload(target).framebuffer;
    m_targetSize = {target.width(), target.height()};
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    glDisable(GL_POLYGON_OFFSET_FILL);
    const PixelArea area(viewport);
    glViewport(area.x, area.y, area.width(), area.height());
    confineTo(viewport);
}

void Device::beginShadowPass(int size) {
    glActiveTexture(GL_TEXTURE0 + UNIT_SHADOW_MAP);
    // `exchange` stores the new size and returns the old, so the map is rebuilt only when the size
    // changes. It takes a new texture, since storage from `glTexStorage2D` can't be resized.
    if (std::exchange(m_shadowMapSize, size) != size) {
        m_shadowMap = std::make_unique<GpuTexture>(m_alive);
        glBindTexture(GL_TEXTURE_2D, m_shadowMap->texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        // Sampling now returns the result of a depth comparison, and linear filtering blends the
        // results of neighbouring texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &m_shadowMap->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_shadowMap->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowMap->texture, 0);
    }
    m_framebuffer = m_shadowMap->framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, size, size);
    // The clear obeys the scissor, so it has to run while the scissor spans the whole map, rim
    // included. For a size of 1024, casters then draw only to texels 2 to 1021.
    glScissor(0, 0, size, size);
    clear({}, true);
    // The rim stays empty, so that nothing outside the map lies in shadow.
    glScissor(2, 2, size - 4, size - 4);
    // Pushes the casters' depth away from the light, which keeps lit surfaces from shading
    // themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
}

void Device::confineTo(const Rect& area) {
    const PixelArea pixels(area);
    glScissor(pixels.x, pixels.y, pixels.width(), pixels.height());
}

void Device::clear(std::optional<Color> color, bool depth) {
    // `glClear` obeys the depth mask, which the last draw may have turned off. An empty `color`
    // leaves the colours as they are.
    glDepthMask(true);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

// Call it within a pass, as it copies from the framebuffer bound there. Binding first serves two
// ends: the copy writes to the texture bound on the active unit, and shaders find it on that unit
// afterwards.
void Device::copyBackdrop() {
    if (!m_backdrop || glm::ivec2(m_backdrop->width(), m_backdrop->height()) != m_targetSize)
        m_backdrop = Texture::createRenderTarget(m_targetSize.x, m_targetSize.y, PixelFormat::Rgba8, false);
    bindTexture(UNIT_BACKDROP, m_backdrop.get(), false);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, m_targetSize.x, m_targetSize.y);
}

// A null or empty texture is replaced by white, which leaves a colour multiplied by it unchanged.
// Filter and wrap are set at each binding because the same texture may be bound with `repeat` for
// one shader and without it for another.
void Device::bindTexture(int unit, Texture* texture, bool repeat) {
    if (!texture || texture->width() == 0) texture = &m_white;
    glActiveTexture(GL_TEXTURE0 + unit);
    upload(*texture);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, texture->filter == Filter::Point ? GL_NEAREST : GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, repeat || texture->wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// Samplers take consecutive units from `UNIT_MATERIAL` on, in the order of the program's uniforms.
// Uniforms that aren't properties are left to `draw`.
void Device::setProperties(const Program& program, const DrawCall& call) {
    int unit = UNIT_MATERIAL;
    for (const Program::Uniform& uniform : program.uniforms) {
        if (!uniform.isProperty) continue;
        if (uniform.type == GL_SAMPLER_2D) {
            bindTexture(unit, call.material->texture(uniform.name).get(), call.shader->hasProperty("_UVOffset"));
            glUniform1i(uniform.location, unit++);
        } else {
            glUniform4fv(uniform.location, 1, value_ptr(call.material->vector(uniform.name)));
        }
    }
}

void Device::draw(const ViewUniforms& view, const DrawCall& call) {
    // A range that reaches past the mesh's indices is skipped whole, so the device never reads
    // beyond the index buffer.
    if (call.range.indexCount == 0 || call.range.firstIndex + call.range.indexCount > call.mesh->indices.size()) return;
    const Program& used = program(*call.shader, variantFor(view, call));
    glUseProgram(used.handle);
    setProperties(used, call);

    const auto setVec3 = [&](PropertyId name, const Vec3& v) { glUniform3fv(used.location(name), 1, value_ptr(v)); };
    const auto setMatrix = [&](PropertyId name, const Mat4& m) {
        glUniformMatrix4fv(used.location(name), 1, false, value_ptr(m));
    };
    setMatrix("uModel", call.model);
    setMatrix("uViewProjection", view.viewProjection);
    setMatrix("uWorldToShadow", view.worldToShadow);
    setVec3("uEye", view.eye);
    setVec3("uForward", view.forward);
    glUniform1f(used.location("uTime"), view.time);
    glUniform1f(used.location("uShadowTexel"), view.shadowTexel);
    if (const LightSet* lights = call.lights) {
        setVec3("uAmbient", lights->ambient);
        setVec3("uSunDirection", lights->sunDirection);
        setVec3("uSunColor", lights->sunColor);
        setVec3("uFillDirection", lights->fillDirection);
        setVec3("uFillColor", lights->fillColor);
        // Both places are sent whatever `pointCount` says; the variant decides how many the shader
        // uses.
        glUniform4fv(used.location("uPointPlaces[0]"), 2, value_ptr(lights->pointPlaces[0]));
        glUniform3fv(used.location("uPointColors[0]"), 2, value_ptr(lights->pointColors[0]));
        glUniform1f(used.location("uShadowStrength"), lights->shadowStrength);
    }

    upload(*call.mesh, call.shader->name == "Custom/Outline");
    // What a missing stream reads as.
    const float neutral = call.shader->file == "sprite.glsl" ? 128.0f / 255.0f : 1.0f;
    // OpenGL reads these constants for an attribute whose array is disabled. A sprite without
    // colours thus gets about 0.502 and any other mesh gets 1, while a missing normal points up.
    glVertexAttrib4f(ATTR_COLOR, neutral, neutral, neutral, 1.0f);
    glVertexAttrib3f(ATTR_NORMAL, 0.0f, 1.0f, 0.0f);

    applyState(*call.shader, call.special);
    // A mirroring model matrix, such as a scale of (-1, 1, 1) with determinant -1, turns clockwise
    // triangles counter-clockwise. Switching the front face keeps culling on the right side.
    glFrontFace(determinant(glm::mat3(call.model)) < 0.0f ? GL_CCW : GL_CW);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): with an index buffer bound, the pointer is an offset into it.
    const void* const firstIndex = reinterpret_cast<const void*>(call.range.firstIndex * sizeof(uint32_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.range.indexCount), GL_UNSIGNED_INT, firstIndex);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(call.range.indexCount / 3);
}

Image Device::readPixels(Texture& target) {
    Image image(target.width(), target.height());
    // The pass is begun only to bind the framebuffer. `glReadPixels` heeds neither viewport nor
    // scissor, so the empty area does no harm; it waits for pending drawing and gives the bottom
    // row first.
    beginPass(target, nullptr, {});
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void Device::present(Texture& picture, const Rect& area) {
    beginPass(picture, nullptr, {});
    // Only the drawing side moves to the window, so `picture` stays bound as the source of the
    // blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The empty area given to `beginPass` left an empty scissor, which would stop both the clear
    // and the blit. The clear blackens the whole window, so what lies outside `area` ends up as
    // bars.
    glDisable(GL_SCISSOR_TEST);
    clear(COLOR_BLACK, false);
    const PixelArea to(area);
    glBlitFramebuffer(0, 0, picture.width(), picture.height(), to.x, to.y, to.right, to.top, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glEnable(GL_SCISSOR_TEST);
}

// Blocks until the device has carried out all commands given so far.
void Device::finish() {
    glFinish();
}

}  // namespace engine
