// Choosing the rooms and the wall cells of the up and down stairs.
#include "map/generator/map_generator.h"

#include "core/maths/br_random.h"
#include "core/maths/dir.h"
#include "map/floor_data.h"

namespace brisel {
namespace {

constexpr std::array<uint16_t, 4> DOWN_STAIRS_HEIGHTS = {13971, 13523, 9435, 9883};
constexpr std::array<uint16_t, 4> UP_STAIRS_HEIGHTS = {9434, 9882, 13970, 13522};

constexpr int MAX_STAIRS_ATTEMPTS = 1000;
/// For so many attempts the up stairs keep out of a wall that has a road right behind it.
constexpr int CHOOSY_STAIRS_ATTEMPTS = 100;
/// The four directions, and a fifth value that only leads to the next attempt.
constexpr int STAIRS_CHOICES = 5;

/// The wall cell of stairs that face into the room, east or west.
Grid sideWallCell(const GridRect& room, int facing, int row) {
    return {facing == Dir::East ? room.m_lx - 1 : room.m_hx + 1, row};
}

}  // namespace

uint16_t CMapGenerator::getEntranceFloorHeight(int type, int dir) {
    if (dir >= Dir::North && dir <= Dir::West) {
        if (type == t_Room::GRID_TYPE_DOWNSTAIRS) {
            return DOWN_STAIRS_HEIGHTS[dir];
        }
        if (type == t_Room::GRID_TYPE_UPSTAIRS) {
            return UP_STAIRS_HEIGHTS[dir];
        }
    }
    return t_Grid::baseheight;
}

bool CMapGenerator::buildStairs(const Stairs& stairs) {
    const int rooms = static_cast<int>(m_lstRoom.size());
    const bool drawsExit = !stairs.isLastLevel && (stairs.exitId < 0 || stairs.exitId >= rooms);
    const int exit = drawsExit ? drawRoomOtherThan(stairs.enterId) : stairs.exitId;
    const int enter = stairs.enterId < 0 ? drawRoomOtherThan(exit) : stairs.enterId;

    const auto place = [&](int room, uint8_t type) {
        if (room >= rooms) {
            log::error("can't find room of stairs:{}", room);
            return false;
        }
        return setEntrance(m_lstRoom[room].m_rect, type);
    };
    return (stairs.isLastLevel || stairs.downPlaced || place(exit, t_Room::GRID_TYPE_DOWNSTAIRS)) &&
           (stairs.upPlaced || place(enter, t_Room::GRID_TYPE_UPSTAIRS));
}

int CMapGenerator::drawRoomOtherThan(int taken) {
    const int rooms = static_cast<int>(m_lstRoom.size());
    int room = m_random->Range(0, rooms);
    while (room == taken && rooms > 1) {
        room = m_random->Range(0, rooms);
    }
    return room;
}

bool CMapGenerator::setEntrance(const GridRect& room, uint8_t type) {
    for (int attempt = 0; attempt < MAX_STAIRS_ATTEMPTS; ++attempt) {
        const int facing = m_random->Range(0, STAIRS_CHOICES);
        if (facing == Dir::North || facing == Dir::South) {
            // Such stairs would face out of the room. The draw stays, since saved seeds count on it.
            m_random->Range(room.m_lx, room.m_hx);
        } else if (facing == Dir::East || facing == Dir::West) {
            const Grid cell = sideWallCell(room, facing, m_random->Range(room.m_ly, room.m_hy));
            // A walker on that road could step into the stairs' cell, whose ground belongs to the room.
            const bool opensOnRoad = type == t_Room::GRID_TYPE_UPSTAIRS && attempt < CHOOSY_STAIRS_ATTEMPTS &&
                                     m_grids->get(cell.x - Dir::dx[facing], cell.y).m_type == t_Room::GRID_TYPE_FLOOR;
            if (!opensOnRoad && fitsStairs(cell, facing) && m_grids->get(cell.x, cell.y - 1).isWall() &&
                m_grids->get(cell.x, cell.y + 1).isWall()) {
                setStairs(cell, type, facing);
                return true;
            }
        }
    }

    for (const int facing : {int{Dir::East}, int{Dir::West}}) {
        for (int row = room.m_ly; row <= room.m_hy; ++row) {
            if (const Grid cell = sideWallCell(room, facing, row); fitsStairs(cell, facing)) {
                setStairs(cell, type, facing);
                return true;
            }
        }
    }
    log::error("can't find a place for stairs:{}", type);
    return false;
}

/// Whether the cell is a wall with plain floor in front of it.
bool CMapGenerator::fitsStairs(Grid cell, int dir) const {
    return m_grids->get(cell.x, cell.y).isWall() &&
           m_grids->get(cell.x + Dir::dx[dir], cell.y + Dir::dy[dir]).m_type == t_Room::GRID_TYPE_FLOOR;
}

void CMapGenerator::setStairs(Grid cell, uint8_t type, int dir) {
    t_Grid& stairs = m_grids->at(cell.x, cell.y);
    stairs.m_type = type;
    stairs.m_flag = static_cast<uint8_t>(dir);
    stairs.m_height = getEntranceFloorHeight(type, dir);
    // Where no other wall would do, the back of the stairs closes the road, and must be there when the road is.
    const t_Grid behind = m_grids->get(cell.x - Dir::dx[dir], cell.y - Dir::dy[dir]);
    if (type == t_Room::GRID_TYPE_UPSTAIRS && behind.m_type == t_Room::GRID_TYPE_FLOOR) stairs.addArea(behind.getArea(0));
}

}  // namespace brisel
