#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/maths/color.h"
#include "engine/render/shader.h"

namespace engine {

class Texture;

/// A shader and values for its properties. Materials are held by `shared_ptr`; a copy shares the textures.
class Material {
public:
    explicit Material(const Shader* shader = nullptr) : m_shader(shader) {}
    /// With the shader of that name; without a shader, and so drawing nothing, for an unknown name.
    static std::shared_ptr<Material> create(std::string_view shaderName);
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    const Shader* shader() const { return m_shader; }
    /// The values stay.
    void setShader(const Shader* shader) { m_shader = shader; }
    /// Whether the shader reads it.
    bool hasProperty(PropertyId property) const { return m_shader && m_shader->hasProperty(property); }

    void setColor(PropertyId property, const Color& c) { setVector(property, {c.r, c.g, c.b, c.a}); }
    void setFloat(PropertyId property, float value) { setVector(property, Vec4(value)); }
    void setVector(PropertyId property, const Vec4& value);
    void setTexture(PropertyId property, std::shared_ptr<Texture> texture);

    /// A property that was never set has its default: white for the colours, zero for most others.
    Color color(PropertyId property = "_Color") const;
    float number(PropertyId property) const { return vector(property).x; }
    Vec4 vector(PropertyId property) const;
    /// Null when it was never set; it then draws as white.
    const std::shared_ptr<Texture>& texture(PropertyId property) const;

    const std::shared_ptr<Texture>& mainTexture() const { return texture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> texture) { setTexture("_MainTex", std::move(texture)); }

private:
    const Shader* m_shader;
    std::vector<std::pair<PropertyId, Vec4>> m_vectors;
    std::vector<std::pair<PropertyId, std::shared_ptr<Texture>>> m_textures;
};

}  // namespace engine
