/*
 * Scales and blends colours and keeps the numbered palette. The palette is one shared list, built
 * from the named colours on first use; registColor changes it for later getColor calls until
 * resetColors.
 */
#include "core/maths/win_color.h"

#include <algorithm>
#include <vector>

#include "core/maths/saturate.h"

namespace brisel {
namespace {

// In the order of e_Id, whose values index this list.
std::vector<WinColor> namedColors() {
    return {WinColor::white, WinColor::aqua, WinColor::purple, WinColor::blue,    WinColor::yellow, WinColor::green,
            WinColor::red,   WinColor::pink, WinColor::orange, WinColor::skyblue, WinColor::black};
}

std::vector<WinColor>& palette() {
    static std::vector<WinColor> s_aColor = namedColors();
    return s_aColor;
}

}  // namespace

WinColor WinColor::operator*(float mag) const {
    // 1.5 becomes 192, so a channel of 100 gives 150. A negative factor gives 0.
    const uint32_t scale = saturate<uint16_t>(mag * 128.0f);
    const auto scaled = [scale](uint8_t channel) { return uint8_t(std::min(channel * scale >> 7, 255u)); };
    return {scaled(r), scaled(g), scaled(b), a};
}

WinColor WinColor::Lerp(WinColor s, WinColor e, float k) {
    const auto blend = [k](int from, int to) { return saturate<uint8_t>(float(from) + float(to - from) * k); };
    return {blend(s.r, e.r), blend(s.g, e.g), blend(s.b, e.b), blend(s.a, e.a)};
}

WinColor WinColor::getColor(int index) {
    // A negative index turns into a huge size_t and so also falls back to entry 0.
    return palette()[static_cast<size_t>(index) < palette().size() ? index : 0];
}

WinColor WinColor::getColor(e_Id eColor) {
    return getColor(eColor < e_Id::num ? static_cast<int>(eColor) : 0);
}

void WinColor::registColor(int idx, WinColor color) {
    if (idx < 0) return;
    // Numbers skipped over get the default colour, all zero.
    if (idx >= std::ssize(palette())) palette().resize(idx + 1);
    palette()[idx] = color;
}

void WinColor::resetColors() {
    palette() = namedColors();
}

}  // namespace brisel
