/*
 * Builds small dungeon data in memory for map tests, from a drawn room up to a whole dungeon. The
 * parts refer to one another by id only: a floor names its rooms and a dungeon its floors, so a
 * test has to pass the same ids on each level. loadInto() then encodes the assembled file and
 * hands the bytes to a CMap.
 */
#pragma once

#include <gmock/gmock.h>

#include "map/map.h"

namespace brisel::maptest {

/// A template from rows of characters, the northernmost first: `#` wall, `.` floor, `E` entrance, `+` passage,
/// `~` water, `O` hole, `1` high ground, `^` a slope up to the north, `T` a tree.
inline t_Room drawRoom(MulId id, const std::vector<std::string>& rows) {
    // At least one row is needed, and the rows must be equally long, since the width is taken from
    // the first alone.
    t_Room room;
    room.m_mId = id;
    room.m_width = static_cast<uint8_t>(rows.front().size());
    room.m_height = static_cast<uint8_t>(rows.size());
    // The grid is stored from the south, so the drawing is read from its last row: {"##", "E."}
    // gives E, floor, wall, wall.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const char mark : *row) {
            t_GridData& cell = room.m_grid.emplace_back();
            const int level = mark == '1' ? 1 : mark == '~' || mark == 'O' ? -1 : 0;
            cell.height = mark == '^' ? t_Grid::packHeight(0, {0, 0, 1, 1})
                                      : t_Grid::packHeight(level, {level, level, level, level});
            cell.flag = mark == '^' ? Dir::South : 0;
            cell.floor = mark == '~' ? t_Room::FLOOR_TYPE_WATER : mark == 'O' ? t_Room::FLOOR_TYPE_HOLE : t_Room::FLOOR_TYPE_NORMAL;
            cell.type = mark == '#'   ? t_Room::GRID_TYPE_WALL0
                        : mark == 'E' ? t_Room::GRID_TYPE_ENTRANCE
                        : mark == '+' ? t_Room::GRID_TYPE_CHANGE_AREA
                        : mark == '^' ? t_Room::GRID_TYPE_SLOPE
                        : mark == 'T' ? t_Room::GRID_TYPE_TREE0
                                      : t_Room::GRID_TYPE_FLOOR;
            room.m_nWaterGrid += mark == '~';
            // Water and holes both lie at level -1, so both count here, while only water counts as
            // water.
            room.m_nNoColliderGrid += level < 0;
        }
    }
    for (t_RoomDoor& door : room.m_aDoors) {
        door.m_type = t_Room::GRID_TYPE_CHANGE_AREA;
        door.m_min = door.m_max = 2;
    }
    return room;
}

inline t_PopData popData(MulId id, int minLevel = 0, int maxLevel = 0) {
    t_PopData pop;
    pop.m_mId = id;
    pop.m_minLevel = static_cast<uint16_t>(minLevel);
    pop.m_maxLevel = static_cast<uint16_t>(maxLevel);
    return pop;
}

/// Two rectangles side by side with a road between them; the up stairs are in the western room.
inline t_Floor twoRoomFloor(MulId id, MulId westRoom, MulId eastRoom) {
    t_Floor floor;
    floor.m_mId = id;
    floor.m_seed = 1;
    floor.m_width = 24;
    floor.m_height = 12;
    floor.m_enterId = 0;
    floor.m_exitId = 1;
    floor.m_aRect = {{{}, 0, 0, 0, 11, 11}, {{}, 1, 11, 0, 23, 11}};
    floor.m_aCouple = {{{}, 1, 0, 1}};
    floor.m_aRoomData = {{{}, 0, 0, westRoom, {}}, {{}, 1, 0, eastRoom, {}}};
    return floor;
}

inline t_FloorData dungeonOf(uint32_t number, std::vector<MulId> floors) {
    t_FloorData dungeon;
    dungeon.m_mId = MulId(255, 49, number);
    dungeon.m_mAssetId = MulId(10, 0, 2);
    dungeon.m_aFloorID = std::move(floors);
    return dungeon;
}

// A failed write ends only this helper: the map is not loaded, and the calling test runs on,
// already marked as failed.
inline void loadInto(CMap& map, const t_FloorHeader& file) {
    CWriteVariable writer;
    ASSERT_TRUE(file.write(writer));
    map.load(writer.copybuffer());
}

}  // namespace brisel::maptest
