#pragma once

#include <cstdint>

#include "core/records/mul_id.h"

namespace brisel::test {

/// Loads an event scene on a stage of its own, which sets `flag` and ends half a second in. Answers its identifier.
/// Given a map, the scene plays in place over it instead, and ends three seconds in.
MulId loadShortScene(uint16_t flag, MulId inPlaceOn = {});

}  // namespace brisel::test
