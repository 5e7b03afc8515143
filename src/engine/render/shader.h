#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/color.h"

namespace engine {

/// The name of a material's property, such as "_Color". Pass the text itself, or keep a `constexpr` one.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (const char c : name) m_hash = (m_hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    bool operator==(const PropertyId&) const = default;

private:
    uint32_t m_hash = 2166136261u;
};

/// A way of drawing. These exist, with the properties that they read:
///
/// | name | properties |
/// |---|---|
/// | "Custom/Cubes", "Custom/CubesFade" | _Color, _Color0.._Color3, _ColorMag, _Outline, _OutlineColor |
/// | "Custom/CubeObject", "Custom/CubeObjectAlpha" | _MainTex, _Color, _ColorMag, _UV; vertex colours tint too |
/// | "Custom/Outline", "Custom/Sheer" | replacement passes; the second reads the global _SheerColor |
/// | "Custom UI/Alpha", "Custom UI/Font" | _MainTex; vertex colour 128 is full; no depth test |
/// | "Custom/Billboard", "Custom/BillboardAdd", "Custom/BillboardFont" | _MainTex, _X, _Y, _Color; 128 is full |
/// | "Custom/Fade" | _MainTex, _Color: texture times vertex colour (255 is full) times colour |
/// | "Custom/TitleBackground" | the same with _Color 0.5 neutral, scrolled by _UVOffset; the texture repeats |
/// | "Custom/Water" | _Color, _WaterColor, _WaterMode |
/// | "Custom/CompositeEffect" | _MainTex, _EffectTex |
struct Shader {
    enum class Blend { Off, Alpha, Add };
    enum class Depth { Off, Test, TestAndWrite };
    enum class Faces { Front, Back, Both };
    /// The order of drawing within one camera.
    enum class Queue { Opaque, Fading, Water, Blended, Overlay };

    /// Null for an unknown name.
    static const Shader* find(std::string_view name);

    bool hasProperty(PropertyId property) const;

    std::string_view name;
    std::string_view file;
    /// Macros for the file, and the names of the properties: both separated by blanks.
    std::string_view defines;
    std::string_view properties;
    Queue queue;
    Blend blend;
    Depth depth;
    Faces faces;
};

/// A value for every material that does not have its own.
void setGlobalColor(PropertyId property, const Color& color);

}  // namespace engine
