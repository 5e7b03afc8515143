/*
 * Holds the fixed table of all shaders and answers questions about it. A Shader is found by name
 * once and then passed around as a pointer into the table, which lives as long as the program; the
 * device relies on that when it uses the address as a key for its compiled programs. A row is
 * plain data: the file and macros to compile, the properties it reads, and the state to draw with.
 */
#include "engine/render/shader.h"

#include <algorithm>

namespace engine {
namespace {

using Blend = Shader::Blend;
using Depth = Shader::Depth;
using Faces = Shader::Faces;
using Queue = Shader::Queue;

// Lists shared by several rows. The rows are filled by position, in the order of Shader's members,
// so a member added or moved there must be matched in every row. A list needs blanks between its
// names and nothing else, because hasProperty splits only at ' '.
constexpr std::string_view CUBES = "_Color _Color0 _Color1 _Color2 _Color3 _ColorMag _Outline _OutlineColor";
constexpr std::string_view OBJECT = "_MainTex _Color _ColorMag _UV";
constexpr std::string_view BILLBOARD = "_MainTex _X _Y _Color";

// clang-format off
constexpr Shader SHADERS[] = {
    {"Custom/Cubes",           "lit.glsl",       "PALETTE",         CUBES,      Queue::Opaque,  Blend::Off,   Depth::TestAndWrite, Faces::Front},
    {"Custom/CubesFade",       "lit.glsl",       "PALETTE BLENDED", CUBES,      Queue::Fading,  Blend::Alpha, Depth::TestAndWrite, Faces::Front},
    {"Custom/CubeObject",      "lit.glsl",       "",                OBJECT,     Queue::Opaque,  Blend::Off,   Depth::TestAndWrite, Faces::Front},
    {"Custom/CubeObjectAlpha", "lit.glsl",       "BLENDED",         OBJECT,     Queue::Fading,  Blend::Alpha, Depth::TestAndWrite, Faces::Front},
    {"Custom/Outline",         "outline.glsl",   "",                "_Outline _OutlineColor",
                                                                                Queue::Blended, Blend::Alpha, Depth::Test,         Faces::Back},
    {"Custom/Sheer",           "sheer.glsl",     "",                "",         Queue::Blended, Blend::Alpha, Depth::Test,         Faces::Front},
    {"Custom/Water",           "water.glsl",     "",                "_Color _WaterColor _WaterMode",
                                                                                Queue::Water,   Blend::Alpha, Depth::Test,         Faces::Both},
    {"Custom/Billboard",       "sprite.glsl",    "BILLBOARD",       BILLBOARD,  Queue::Blended, Blend::Alpha, Depth::Test,         Faces::Both},
    {"Custom/BillboardAdd",    "sprite.glsl",    "BILLBOARD",       BILLBOARD,  Queue::Blended, Blend::Add,   Depth::Test,         Faces::Both},
    {"Custom/BillboardFont",   "sprite.glsl",    "BILLBOARD FONT",  BILLBOARD,  Queue::Blended, Blend::Alpha, Depth::Test,         Faces::Both},
    {"Custom UI/Alpha",        "sprite.glsl",    "",                "_MainTex", Queue::Overlay, Blend::Alpha, Depth::Off,          Faces::Both},
    {"Custom UI/Font",         "sprite.glsl",    "FONT",            "_MainTex", Queue::Overlay, Blend::Alpha, Depth::Off,          Faces::Both},
    {"Custom/Fade",            "quad.glsl",      "",                "_MainTex _Color",
                                                                                Queue::Overlay, Blend::Alpha, Depth::Off,          Faces::Both},
    {"Custom/TitleBackground", "quad.glsl",      "SCROLLING",       "_MainTex _Color _UVOffset",
                                                                                Queue::Overlay, Blend::Alpha, Depth::Off,          Faces::Both},
    {"Custom/CompositeEffect", "composite.glsl", "",                "_MainTex _EffectTex",
                                                                                Queue::Overlay, Blend::Off,   Depth::Off,          Faces::Both},
    {"Engine/Sky",             "sky.glsl",       "",                "",         Queue::Opaque,  Blend::Off,   Depth::Test,         Faces::Both},
    {"Engine/Caster",          "caster.glsl",    "",                "",         Queue::Opaque,  Blend::Off,   Depth::TestAndWrite, Faces::Both},
    {"Engine/BillboardCaster", "caster.glsl",    "BILLBOARD",       "",         Queue::Opaque,  Blend::Off,   Depth::TestAndWrite, Faces::Both},
};
// clang-format on

}  // namespace

// Compares the whole name, with case, row by row. With two rows of the same name, the first would
// win.
const Shader* Shader::find(std::string_view name) {
    const Shader* found = std::ranges::find(SHADERS, name, &Shader::name);
    return found == std::end(SHADERS) ? nullptr : found;
}

// Walks the list word by word without copying it. In "_MainTex _Color" the first word ends at 8,
// the next starts at 9 and ends at 15, the size, and first becomes 16, which stops the loop. An
// empty list answers false at once.
bool Shader::hasProperty(PropertyId property) const {
    for (size_t first = 0; first < properties.size();) {
        // After the last word find gives npos, which the minimum turns into the end of the list.
        const size_t end = std::min(properties.find(' ', first), properties.size());
        // Both sides are hashes of the names, so the match is of whole words: "_Color" does not
        // match "_Color0".
        if (PropertyId(properties.substr(first, end - first)) == property) return true;
        first = end + 1;
    }
    return false;
}

}  // namespace engine
