#pragma once

#include <cstdint>

#include "engine/maths/maths.h"

namespace engine {

/// Channels in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// Channels in 0..255, laid out as pixels and vertex colours are.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

inline constexpr Color COLOR_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color COLOR_BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color COLOR_CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color toColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
/// Clamps each channel and rounds it.
constexpr Color32 toColor32(const Color& c) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is clamped to 0..1 first, and this stays constexpr.
    constexpr auto byte = [](float channel) { return static_cast<uint8_t>(clamp01(channel) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
constexpr Color lerp(const Color& from, const Color& to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

}  // namespace engine
