#pragma once

#include <array>

#include "core/maths/angle.h"
#include "core/prelude.h"

namespace brisel {

/// The compass directions, as the plain numbers that maps and saves store, and tables indexed by them.
struct Dir {
    static constexpr int North = 0;
    static constexpr int East = 1;
    static constexpr int South = 2;
    static constexpr int West = 3;
    static constexpr int Num = 4;

    /// The step of one world unit.
    static const std::array<Vec3, Num> delta;
    static const std::array<Quat, Num> rotation;
    /// The step of one cell; `dy` runs along world z.
    static constexpr std::array<int, Num> dx = {0, 1, 0, -1};
    static constexpr std::array<int, Num> dy = {1, 0, -1, 0};
    static constexpr std::array<int, Num> angle = {0, Angle::halfPI, Angle::PI, Angle::PI + Angle::halfPI};
    static constexpr std::array<int, Num> reverse = {South, West, North, East};
};

}  // namespace brisel
