#pragma once

#include <vector>

#include "core/prelude.h"

namespace brisel {

/// Segments of a full ring.
inline constexpr int divStick = 24;

// Both add quads to `corners`, each as outer start, outer end, inner start, inner end.

void addRing(std::vector<Vec2>& corners, Vec2 centre, float outerRadius, float innerRadius);
/// A ring that opens into a drop when `tip` lies outside it.
void addStick(std::vector<Vec2>& corners, Vec2 centre, Vec2 tip, float radius, float width);

}  // namespace brisel
