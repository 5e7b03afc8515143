/*
 * Holds the world steps and rotations of the four directions, indexed in the order north, east,
 * south, west; the quaternions are written with w first.
 */
#include "core/maths/dir.h"

#include <numbers>

namespace brisel {
namespace {

constexpr float SIN_45 = std::numbers::sqrt2_v<float> / 2.0f;

}  // namespace

const std::array<Vec3, Dir::Num> Dir::delta = {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(-1, 0, 0)};

const std::array<Quat, Dir::Num> Dir::rotation = {Quat(1, 0, 0, 0), Quat(SIN_45, 0, SIN_45, 0), Quat(0, 0, 1, 0),
                                                  Quat(-SIN_45, 0, SIN_45, 0)};

}  // namespace brisel
