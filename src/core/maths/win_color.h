#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace brisel {

/// The colour of windows, sprites and text: 128 is full intensity for red, green and blue, and 255 is opaque.
struct WinColor {
    enum class e_Id { white, aqua, purple, blue, yellow, green, red, pink, orange, skyblue, black, num };

    static const WinColor white, aqua, purple, blue, yellow, green, red, pink, orange, skyblue, black;

    uint8_t a = 0;
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;

    constexpr WinColor() = default;
    constexpr WinColor(uint8_t inR, uint8_t inG, uint8_t inB, uint8_t inA) : a(inA), b(inB), g(inG), r(inR) {}
    /// From 0xAARRGGBB, the form in data files.
    constexpr explicit WinColor(uint32_t uColor)
        : WinColor(uint8_t(uColor >> 16), uint8_t(uColor >> 8), uint8_t(uColor), uint8_t(uColor >> 24)) {}

    constexpr uint32_t packed() const { return uint32_t{a} << 24 | uint32_t{r} << 16 | uint32_t{g} << 8 | b; }
    constexpr explicit operator uint32_t() const { return packed(); }
    /// The same bytes, unscaled.
    Color32 toColor32() const { return {r, g, b, a}; }
    /// 128 becomes 1.
    Color toColor() const { return {r / 128.0f, g / 128.0f, b / 128.0f, a / 256.0f}; }

    bool operator==(const WinColor&) const = default;

    /// Channel by channel. A channel above 255 wraps, and two opaque colours give alpha 254.
    constexpr WinColor operator*(WinColor other) const {
        return {uint8_t(r * other.r >> 7), uint8_t(g * other.g >> 7), uint8_t(b * other.b >> 7),
                uint8_t(a * other.a >> 8)};
    }
    /// Scales the brightness and keeps the alpha.
    WinColor operator*(float mag) const;
    /// `k` is not clamped, the channels are.
    static WinColor Lerp(WinColor s, WinColor e, float k);

    /// A numbered colour of the palette that rich text chooses from; entry 0 for a number that has none.
    static WinColor getColor(int index);
    static WinColor getColor(e_Id eColor);
    static void registColor(int idx, WinColor color);
    /// Back to the named colours alone.
    static void resetColors();
};

inline constexpr WinColor WinColor::white{127, 127, 127, 255};
inline constexpr WinColor WinColor::aqua{64, 127, 127, 255};
inline constexpr WinColor WinColor::purple{100, 60, 127, 255};
inline constexpr WinColor WinColor::blue{64, 64, 127, 255};
inline constexpr WinColor WinColor::yellow{127, 128, 35, 255};
inline constexpr WinColor WinColor::green{75, 120, 30, 255};
inline constexpr WinColor WinColor::red{127, 40, 40, 255};
inline constexpr WinColor WinColor::pink{127, 80, 80, 255};
inline constexpr WinColor WinColor::orange{127, 70, 20, 255};
inline constexpr WinColor WinColor::skyblue{80, 100, 127, 255};
inline constexpr WinColor WinColor::black{32, 32, 32, 255};

}  // namespace brisel
