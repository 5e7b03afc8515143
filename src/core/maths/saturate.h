#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace brisel {

/// Truncates toward zero like a cast, but gives the nearest limit for a value out of range and 0 for NaN.
template <std::integral Integer = int32_t>
constexpr Integer saturate(float value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

}  // namespace brisel
