// Turning a layout into cells: the rooms, and the walls that close the roads.
#include "map/generator/map_generator.h"

#include "core/maths/br_random.h"
#include "core/maths/dir.h"
#include "map/floor_data.h"

namespace brisel {
namespace {

/// The wall of a template on which one of its cells lies; the west and east walls own the corners.
std::optional<uint8_t> wallSide(const t_Room& room, int x, int y) {
    if (x == 0) {
        return Dir::West;
    }
    if (x == room.m_width - 1) {
        return Dir::East;
    }
    if (y == 0) {
        return Dir::South;
    }
    if (y == room.m_height - 1) {
        return Dir::North;
    }
    return std::nullopt;
}

/// A passage drawn into a template stays only where the room has a road on that side.
void keepOrWallUpPassage(t_Grid& cell, std::optional<uint8_t> side, uint32_t doorMask) {
    // Without a wall side the cell keeps the direction drawn in the template, and the mask below
    // still decides on it.
    if (!side) {
        log::error("door type block position is illegal");
    } else {
        const bool inSideWall = *side == Dir::West || *side == Dir::East;
        // Passages in the west and east walls store the direction into the room, those in the
        // north and south walls the direction out of it. doorMask sets its bits by the same rule.
        cell.m_flag = static_cast<uint8_t>(inSideWall ? Dir::reverse[*side] : *side);
    }
    // The & 31 keeps the shift within the 32 bits for any flag byte.
    if ((doorMask & (1u << (cell.m_flag & 31))) == 0) {
        cell.m_type = t_Room::GRID_TYPE_WALL0;
    }
}

}  // namespace

// The order matters: rooms take the first numbers, m_topRoad is fixed before any road asks for it,
// and closeWalls comes last because roadArea takes a cell with an area for a crossing. The local
// copy of stairs carries what the templates placed on to buildStairs.
int CMapGenerator::build(Stairs stairs) {
    m_grids = alloc(m_width, m_height);
    for (size_t room = 0; room < m_lstRoom.size(); ++room) {
        if (!buildRoom(room, stairs)) {
            return BAD_DATA;
        }
    }
    m_topRoad = m_nArea;
    if (!buildRoads() || !buildStairs(stairs)) {
        return BAD_DATA;
    }
    closeWalls();
    return DONE;
}

// Tests the room with its walls against the array before a number is used up or a cell written,
// since buildTemplateRoom writes through at() without a test of its own.
bool CMapGenerator::buildRoom(size_t room, Stairs& stairs) {
    t_RoomInfo& info = m_lstRoom[room];
    const GridRect& floor = info.m_rect;
    // A template starts one cell before the floor: with m_lx = 5 and a width of 10 it covers 4 to
    // 13, and 5 + 10 - 2 is 13.
    const int right = info.m_room ? floor.m_lx + info.m_room->m_width - 2 : floor.m_hx + 1;
    const int top = info.m_room ? floor.m_ly + info.m_room->m_height - 2 : floor.m_hy + 1;
    if (!m_grids->contains(floor.m_lx - 1, floor.m_ly - 1) || !m_grids->contains(right, top)) {
        log::error("room is outside the floor:{}", room);
        return false;
    }
    if (m_nArea == UINT8_MAX) {
        log::error("floor has too many areas");
        return false;
    }

    info.m_area = m_nArea++;
    // The map holds a copy, so the area has to be set first.
    m_dcRoomInfo[info.m_area] = info;
    if (info.m_room) {
        buildTemplateRoom(room, stairs);
    } else {
        buildPlainRoom(info);
    }
    return true;
}

void CMapGenerator::buildPlainRoom(const t_RoomInfo& room) {
    const GridRect& floor = room.m_rect;
    // Goes one cell beyond the floor on each side for the walls. They get the room's number too,
    // which a door cut into them later keeps.
    for (int y = floor.m_ly - 1; y <= floor.m_hy + 1; ++y) {
        for (int x = floor.m_lx - 1; x <= floor.m_hx + 1; ++x) {
            const bool inside = x >= floor.m_lx && x <= floor.m_hx && y >= floor.m_ly && y <= floor.m_hy;
            setBlock(x, y, inside ? t_Room::GRID_TYPE_FLOOR : t_Room::GRID_TYPE_WALL0, room.m_area, 0, {});
        }
    }
}

/// One bit for each direction that a passage of this room may have.
uint32_t CMapGenerator::doorMask(size_t room) const {
    uint32_t mask = 0;
    for (const t_Couple& couple : m_lstCouple) {
        const bool horizontal = couple.m_v_or_h == COUPLE_HORIZONAL;
        // The first rectangle of a horizontal couple has its door in the east wall, and
        // keepOrWallUpPassage stores such a passage as west; hence the swapped bits for horizontal
        // couples.
        if (m_lstRect[couple.m_rect0].m_roominfo == room) {
            mask |= 1u << (horizontal ? Dir::West : Dir::North);
        }
        if (m_lstRect[couple.m_rect1].m_roominfo == room) {
            mask |= 1u << (horizontal ? Dir::East : Dir::South);
        }
    }
    return mask;
}

void CMapGenerator::buildTemplateRoom(size_t room, Stairs& stairs) {
    const t_RoomInfo& info = m_lstRoom[room];
    const t_Room& plan = *info.m_room;
    const uint32_t mask = doorMask(room);
    const bool isEnter = info.m_id == stairs.enterId;
    const bool isExit = info.m_id == stairs.exitId;
    const bool leadsDown = isExit && !stairs.isLastLevel;
    // In a room that is both entrance and exit the up stairs win. The exit of the last level falls
    // through to a wall.
    const uint8_t stairsType = isEnter     ? t_Room::GRID_TYPE_UPSTAIRS
                               : leadsDown ? t_Room::GRID_TYPE_DOWNSTAIRS
                                           : t_Room::GRID_TYPE_WALL0;

    for (int y = 0; y < plan.m_height; ++y) {
        for (int x = 0; x < plan.m_width; ++x) {
            t_Grid& cell = m_grids->at(info.m_rect.m_lx - 1 + x, info.m_rect.m_ly - 1 + y);
            cell.set(plan.cell(x, y), info.m_area);
            const auto side = wallSide(plan, x, y);
            if (cell.m_type == t_Room::GRID_TYPE_ENTRANCE) {
                if (side) {
                    // Stairs in a wall face into the room; inside the room they keep the
                    // template's direction.
                    cell.m_flag = static_cast<uint8_t>(Dir::reverse[*side]);
                }
                // In a room without stairs an entrance cell in the wall becomes wall and one
                // inside becomes floor. The height depends on type and direction, so it is set
                // after both.
                cell.m_type = side || isEnter || isExit ? stairsType : t_Room::GRID_TYPE_FLOOR;
                cell.m_height = getEntranceFloorHeight(cell.m_type, cell.m_flag);
                // Set only when an entrance cell turns up, so a template without one leaves the
                // flag as it was.
                stairs.upPlaced |= isEnter;
                stairs.downPlaced |= leadsDown;
            } else if (cell.m_type >= t_Room::GRID_TYPE_CHANGE_AREA_TOP &&
                       cell.m_type <= t_Room::GRID_TYPE_CHANGE_AREA_LAST) {
                keepOrWallUpPassage(cell, side, mask);
            }
        }
    }
}

// Visits every floor cell and closes the empty cells around it, diagonals included so that corners
// have no gaps. Leaving out the outermost cells keeps all nine neighbours inside the array.
void CMapGenerator::closeWalls() {
    CellArray& cells = *m_grids;
    for (int y = 1; y < m_height - 1; ++y) {
        for (int x = 1; x < m_width - 1; ++x) {
            if (cells.at(x, y).m_type != t_Room::GRID_TYPE_FLOOR) {
                continue;
            }
            const uint8_t area = cells.at(x, y).getArea(0);
            for (int around = 0; around < 9; ++around) {
                // Counts the block row by row: around = 5 is the cell to the east, and 4 is the
                // floor cell itself.
                t_Grid& cell = cells.at(x - 1 + around % 3, y - 1 + around / 3);
                if (cell.m_type == t_Room::GRID_TYPE_NONE) {
                    cell.m_type = t_Room::GRID_TYPE_WALL0;
                    cell.m_height = t_Grid::baseheight;
                }
                if (cell.isWall()) {
                    // A wall between a room and a road gets the numbers of both.
                    cell.addArea(area);
                }
            }
        }
    }
}

// Ignores cells outside the array. Type, direction and parameters are replaced, but the area is
// added to those already there.
void CMapGenerator::setBlock(int x, int y, uint8_t type, uint8_t area, uint8_t dir, CellParams param) {
    if (!m_grids->contains(x, y)) {
        return;
    }
    t_Grid& cell = m_grids->at(x, y);
    cell.m_type = type;
    cell.m_floor = t_Room::FLOOR_TYPE_NORMAL;
    cell.m_flag = dir;
    cell.m_height = t_Grid::baseheight;
    cell.m_param = param;
    cell.addArea(area);
}

// Both coordinates are drawn before the test, so a miss costs as many draws as a hit. There is no
// second try; false leaves that to the caller.
bool CMapGenerator::setObject(int x0, int y0, int x1, int y1, uint8_t type) {
    const int x = m_random->Range(x0, x1 + 1);
    const int y = m_random->Range(y0, y1 + 1);
    if (m_grids->get(x, y).m_type != t_Room::GRID_TYPE_FLOOR) {
        return false;
    }
    m_grids->at(x, y).m_type = type;
    return true;
}

void CMapGenerator::line(int x0, int y0, int x1, int y1, uint8_t area) {
    // Going east, the bend lies on the higher row: (2,8) to (6,3) bends at (6,8), and (2,3) to
    // (6,8) at (2,8). Going west, it lies on the lower row: (6,3) to (2,8) bends at (2,3).
    const bool alongXFirst = x0 <= x1 ? y0 >= y1 : y0 <= y1;
    const Grid bend = alongXFirst ? Grid(x1, y0) : Grid(x0, y1);
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
        setBlock(x, bend.y, t_Room::GRID_TYPE_FLOOR, area, 0, {});
    }
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
        setBlock(bend.x, y, t_Room::GRID_TYPE_FLOOR, area, 0, {});
    }
}

}  // namespace brisel
