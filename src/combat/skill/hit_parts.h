#pragma once

#include <cstdint>
#include <span>

namespace brisel {

/// The mask of the body parts that a row's parameters list. A negative number ends a range: 0, -3, 7 is 0..3 and 7.
uint32_t hitPartsMask(std::span<const float> params);

}  // namespace brisel
