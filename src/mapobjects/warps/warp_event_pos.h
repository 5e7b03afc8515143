#pragma once

#include <optional>

#include "map/map_types.h"
#include "mapobjects/warps/warp.h"

namespace brisel {

/// Moves the player to a marker on the same map. Parameters: template, the marker, flags that make it appear.
class CWarpEventPos final : public CWarp {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void enter(IObject& obj, Vec3 power) override;

private:
    std::optional<t_RegistPosition> m_place;
};

}  // namespace brisel
