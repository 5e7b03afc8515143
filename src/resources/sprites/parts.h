#pragma once

#include <array>
#include <span>

#include "resources/sprites/sprite_data.h"

namespace brisel {

/// A sprite part laid out at one size, as one, three or nine pieces. A plain value: a copy is independent.
class Parts {
public:
    struct Part {
        Vec4 vert;  ///< (x0, y0, x1, y1), y growing downward
        Vec4 uv;    ///< (left, bottom, right, top)
    };

    /// One white piece.
    Parts(const Vec4& vert, const Vec4& uv);
    /// The pieces have no size until `CSprite::resize`.
    explicit Parts(const CSpriteDataOne& cSDO);

    /// Row by row from the top left.
    std::span<Part> part() { return {m_aPart.data(), m_count}; }
    std::span<const Part> part() const { return {m_aPart.data(), m_count}; }
    int Length() const { return static_cast<int>(m_count); }
    e_Patch patch() const { return m_ePatch; }
    /// Around all pieces.
    const Vec4& uv() const { return m_uv; }
    WinColor color() const { return m_color; }
    void setColor(WinColor color) { m_color = color; }

    float width() const { return part().back().vert.z - m_aPart[0].vert.x; }
    float height() const { return part().back().vert.w - m_aPart[0].vert.y; }
    /// The size of the pieces that do not stretch.
    float minwidth() const;
    float minheight() const;

private:
    e_Patch m_ePatch = e_Patch::None;
    Vec4 m_uv;
    WinColor m_color = WinColor::white;
    std::array<Part, 9> m_aPart;
    size_t m_count = 1;
};

}  // namespace brisel
