#pragma once

#include <map>
#include <vector>

#include "engine/animation/clip.h"

namespace pack::models {

enum class Ease { Smooth, Linear, Step };

/// Keys of three numbers turned into enough of them that straight blending follows the curve through them.
/// A smooth curve never overshoots. One that `loops` goes back to its first key at `length`.
std::vector<engine::Key<engine::Vec3>> bakeCurve(const std::map<float, engine::Vec3>& keys, float length, Ease ease,
                                                 bool loops);

}  // namespace pack::models
