/*
 * Stores a material's values in small tables of property and value, and finds them by walking
 * through the table. Setting a property replaces its entry, so each appears at most once. Colours
 * and single numbers are stored as vectors too, so all of them share one lookup.
 */
#include "engine/render/material.h"

#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr Vec4 ALL_ONE{1.0f, 1.0f, 1.0f, 1.0f};

constexpr std::pair<PropertyId, Vec4> PROPERTY_DEFAULTS[] = {
    {"_Color", ALL_ONE},
    {"_Color0", ALL_ONE},
    {"_Color1", ALL_ONE},
    {"_Color2", ALL_ONE},
    {"_Color3", ALL_ONE},
    {"_ColorMag", ALL_ONE},
    {"_OutlineColor", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"_WaterColor", {0.16f, 0.56f, 0.86f, 0.78f}},
    {"_X", {1.0f, 0.0f, 0.0f, 0.0f}},
    {"_Y", {0.0f, 1.0f, 0.0f, 0.0f}},
};

/// Null when the table has no such property.
template <class Table>
auto* valueIn(Table& table, PropertyId property) {
    for (auto& [id, value] : table)
        if (id == property) return &value;
    // A null pointer of the same type as the one above, const for a const table, since both
    // returns must agree on the deduced type.
    return decltype(&std::begin(table)->second){};
}

template <class T>
void store(std::vector<std::pair<PropertyId, T>>& table, PropertyId property, T value) {
    if (T* stored = valueIn(table, property))
        *stored = std::move(value);
    else
        table.emplace_back(property, std::move(value));
}

}  // namespace

std::shared_ptr<Material> Material::create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::find(shaderName));
}

void Material::setVector(PropertyId property, const Vec4& value) {
    store(m_vectors, property, value);
}

void Material::setTexture(PropertyId property, std::shared_ptr<Texture> texture) {
    store(m_textures, property, std::move(texture));
}

Color Material::color(PropertyId property) const {
    const Vec4 value = vector(property);
    return {value.x, value.y, value.z, value.w};
}

Vec4 Material::vector(PropertyId property) const {
    const Vec4* value = valueIn(m_vectors, property);
    // The material's own value wins, then the global one, then the default, then zero. An unset
    // "_X" without a global gives (1, 0, 0, 0). The check lets materials be read while no
    // `Graphics` exists.
    if (!value && Graphics::exists()) value = valueIn(Graphics::get().globals, property);
    if (!value) value = valueIn(PROPERTY_DEFAULTS, property);
    return value ? *value : Vec4();
}

const std::shared_ptr<Texture>& Material::texture(PropertyId property) const {
    // Outlives the call, so a reference to it can be returned. A reference to a stored texture
    // lasts only until a `setTexture` makes the table grow.
    static const std::shared_ptr<Texture> NONE;
    const auto* stored = valueIn(m_textures, property);
    return stored ? *stored : NONE;
}

void setGlobalColor(PropertyId property, const Color& color) {
    store(Graphics::get().globals, property, Vec4(color.r, color.g, color.b, color.a));
}

}  // namespace engine
