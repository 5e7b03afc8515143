/*
 * Reads one kind of material map into two forms: named vectors for the engine, or a record with a
 * packed property buffer. Both take the shader from shaderOf, skip it among the properties, and
 * use isColorName to tell colours from numbers.
 */
#include "pack/models/materials.h"

#include "engine/render/shader.h"

namespace pack::models {
namespace {

std::string shaderOf(const Source& material) {
    std::string name = material.get<std::string>("shader", "Custom/Cubes");
    if (!engine::Shader::find(name)) material["shader"].fail("there is no shader \"{}\"", name);
    return name;
}

bool isColorName(const Source& value) {
    // A text that doesn't parse as a number is taken for a colour. The 0x test comes first, so
    // such a text is a colour whatever the number parser makes of it.
    return value.isText() && (value.text().starts_with("0x") || !parseFloat(value.text()));
}

}  // namespace

engine::MaterialData readMaterial(const Source& source, const Colors& colors) {
    engine::MaterialData material{.shader = shaderOf(source)};
    for (const auto& [name, value] : source.entries()) {
        if (name.text() == "shader") continue;
        if (isColorName(value)) {
            const engine::Color color = colors.plain(value);
            // Colours go through the model's scopes here, so replaced names and shades work.
            material.vectors.emplace_back(name.text(), engine::Vec4(color.r, color.g, color.b, color.a));
        } else {
            material.vectors.emplace_back(name.text(), value.as<engine::Vec4>());
        }
    }
    return material;
}

brisel::t_Material readMaterialRecord(brisel::MulId id, const Source& source) {
    using brisel::t_Material;
    t_Material record;
    record.m_mId = id;
    record.m_shader = shaderOf(source);
    brisel::CWriteVariable properties;
    for (const auto& [name, value] : source.entries()) {
        if (name.text() == "shader") continue;
        // Counts exactly the properties written to the buffer, each as name, type and value in
        // that order.
        ++record.m_nProperty;
        properties.put(std::string_view(name.text()), t_Material::MAX_NAME);
        // Maps and lists must be sorted out first, because what is left is read as a colour or a
        // single number.
        if (value.isMap()) {
            properties.put(t_Material::PropertyType_Texture);
            properties.put(std::string_view(value.require("texture").text()), t_Material::MAX_NAME);
        } else if (value.isList()) {
            properties.put(t_Material::PropertyType_Vector);
            for (const Source& part : value.items(4)) properties.put(part.real());
        } else if (isColorName(value)) {
            const engine::Color32 color = value.color();
            properties.put(t_Material::PropertyType_Color);
            // Packs alpha highest and blue lowest: alpha 255 with 16, 32, 48 gives 0xFF102030.
            properties.put(uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b);
        } else {
            properties.put(t_Material::PropertyType_Float);
            properties.put(value.real());
        }
    }
    record.m_aBuffer = properties.copybuffer();
    return record;
}

}  // namespace pack::models
