#pragma once

#include <string>
#include <vector>

#include "core/records/record.h"

namespace brisel {

class CSerializableScript;

/// How a sprite part stretches: not at all, between a left and a right cap, between a top and a bottom cap, or as nine
/// pieces. The rectangles are listed row by row from the top left.
enum class e_Patch : int8_t { None, H3, V3, HV9 };
BRISEL_ENUM_NAMES(e_Patch, None, H3, V3, HV9);

struct t_SpriteDataOne : Record<t_SpriteDataOne> {
    FiveCC m_id;
    WinColor m_color;
    e_Patch m_ePatch = e_Patch::None;
    std::vector<Vec4> m_aUV;  ///< each (left, bottom, right, top)

    void fields(CFieldIo& io);
};

/// The file of a sprite sheet.
struct t_SpriteData : Record<t_SpriteData> {
    MulId m_id;
    std::string m_sShader;
    std::vector<t_SpriteDataOne> m_aData;

    void fields(CFieldIo& io);
};

/// One named part of a texture.
struct CSpriteDataOne {
    CSpriteDataOne() = default;
    /// The whole texture.
    explicit CSpriteDataOne(uint32_t id);
    explicit CSpriteDataOne(const t_SpriteDataOne& record);

    FiveCC m_id;
    WinColor m_color;
    e_Patch m_ePatch = e_Patch::None;
    Vec4 m_uv;  ///< (x0, y0) of the first rectangle and (x1, y1) of the last
    std::vector<Vec4> m_aUV;
};

/// A sprite sheet.
struct CSpriteData {
    static constexpr const char* DefaultShader = "Custom UI/Alpha";

    CSpriteData() = default;
    /// A damaged file gives the parts read until then. Parts that lack rectangles are logged and left out.
    explicit CSpriteData(const CSerializableScript& cSS);

    std::string shader() const { return m_sShader.empty() ? DefaultShader : m_sShader; }
    void setShader(std::string shader) { m_sShader = std::move(shader); }

    MulId m_mId;
    std::vector<CSpriteDataOne> m_aData;
    std::string m_sShader;
};

}  // namespace brisel
