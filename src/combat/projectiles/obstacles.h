#pragma once

#include "characters/actor/collide_protocol.h"
#include "core/config/layers.h"
#include "map/cell.h"

namespace brisel {

/// Where the map objects are that blows and projectiles can meet.
inline constexpr uint32_t OBSTACLE_LAYERS = e_Layer::Object | e_Layer::EnterableObject;

/// Walls, statues, trees and rocks stop a shot at any height.
inline bool blocksShots(const t_Grid& cell) {
    return cell.m_type >= CellCodes::GRID_TYPE_CANNOT_ENTER && cell.m_type <= CellCodes::GRID_TYPE_FIXED_LAST;
}

/// Whether a map object's answer ends a shot.
inline bool stopsShots(e_EnterResult answer) {
    return answer == e_EnterResult::Stop || answer == e_EnterResult::Sliding || answer == e_EnterResult::Damaged;
}

}  // namespace brisel
