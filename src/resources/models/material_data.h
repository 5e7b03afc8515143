#pragma once

#include <string>
#include <vector>

#include "core/records/record.h"

namespace brisel {

/// A material that replaces those of a model: a shader and its property values.
struct t_Material : Record<t_Material> {
    /// The type byte of a property; a higher one carries no value.
    static constexpr uint8_t PropertyType_Color = 0;    ///< 0xAARRGGBB
    static constexpr uint8_t PropertyType_Vector = 1;   ///< four floats
    static constexpr uint8_t PropertyType_Float = 2;    ///< one float
    static constexpr uint8_t PropertyType_Texture = 3;  ///< the name of a built-in texture
    static constexpr int MAX_NAME = 255;
    /// The data asset that holds the record in a model's package.
    static constexpr const char* ASSET_NAME = "material";

    MulId m_mId;
    std::string m_shader;
    uint16_t m_nProperty = 0;
    std::vector<uint8_t> m_aBuffer;  ///< for each property its name, type and value

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.string("m_shader", m_shader, MAX_NAME);
        io.value("m_nProperty", m_nProperty);
        io.list("m_aBuffer", m_aBuffer, COUNT_16);
    }
};

}  // namespace brisel
