#pragma once

#include "core/prelude.h"

namespace brisel {
class CPlayer;
}

namespace brisel::test {

/// Where the hero should head for next on the way to `goal`: the middle of a neighbouring cell, or the goal itself when
/// that is near or there is no way to it.
Vec3 nextWaypoint(CPlayer& hero, const Vec3& goal);

}  // namespace brisel::test
