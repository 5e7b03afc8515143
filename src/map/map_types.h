#pragma once

#include <cstdint>

#include "core/maths/dir.h"

namespace brisel {

/// Which kind of map is current.
enum class e_MapState : int32_t { None, Loading, WorldMap, Dungeon, OneRoom, EventScene };

/// Whether a body may stand at a place.
enum class e_CheckGround : int32_t {
    False,
    True,
    Drop,      ///< The ground is more than one unit below.
    DropHole,  ///< There is no ground at all.
};

/// A place that a marker cell or a door has registered with the map.
struct t_RegistPosition {
    Vec3 position{0.0f};
    int dir = 0;
    int area = 0;

    const Quat& rotation() const { return Dir::rotation[dir & 3]; }
    int angle() const { return Dir::angle[dir & 3]; }
};

}  // namespace brisel
