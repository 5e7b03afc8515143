#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace brisel {

/// The nine points of a rectangle, column by column. What Default means is up to whoever holds it.
enum class e_Anchor : int32_t {
    Default = 0,
    LeftTop = 1,
    LeftCenter = 2,
    LeftBottom = 3,
    TopCenter = 4,
    Center = 5,
    BottomCenter = 6,
    RightTop = 7,
    RightCenter = 8,
    RightBottom = 9,
    Left = LeftCenter,
    Top = TopCenter,
    Bottom = BottomCenter,
    Right = RightCenter,
};

/// Where the anchor lies in its rectangle: 0, 0.5 or 1 per axis, from the top left. Default and unknown values give (0,
/// 0).
inline Vec2 anchorFactor(e_Anchor anchor) {
    if (anchor < e_Anchor::LeftTop || anchor > e_Anchor::RightBottom) return {0.0f, 0.0f};
    const int index = static_cast<int>(anchor) - 1;
    return {static_cast<float>(index / 3) * 0.5f, static_cast<float>(index % 3) * 0.5f};
}

}  // namespace brisel
