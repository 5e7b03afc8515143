// The roads between the rooms, their doors and their area numbers.
#include "map/generator/map_generator.h"

#include "core/maths/br_random.h"
#include "core/maths/dir.h"
#include "map/floor_data.h"

#include <algorithm>
#include <numeric>

namespace brisel {
namespace {

/// Sets of area numbers, each known by its lowest member.
class AreaSets {
public:
    AreaSets() { std::iota(m_parent.begin(), m_parent.end(), uint8_t{0}); }

    // Ends because joinRoads points a root at a lower one, so parents only get smaller along the
    // way.
    uint8_t lowest(uint8_t area) const {
        while (m_parent[area] != area) {
            area = m_parent[area];
        }
        return area;
    }

    /// Joins every road of one cell with every road of the other.
    void joinRoads(const t_Grid& a, const t_Grid& b, uint8_t topRoad) {
        // Numbers below topRoad are left out, so a door cell, which carries its room's number and
        // its road's, doesn't pull the room into the set. Passing one cell as both arguments joins
        // the roads that cross on it.
        for (int i = 0; i < a.m_nArea; ++i) {
            for (int j = 0; j < b.m_nArea; ++j) {
                if (a.getArea(i) >= topRoad && b.getArea(j) >= topRoad) {
                    const uint8_t first = lowest(a.getArea(i));
                    const uint8_t second = lowest(b.getArea(j));
                    m_parent[std::max(first, second)] = std::min(first, second);
                }
            }
        }
    }

private:
    std::array<uint8_t, 256> m_parent;
};

/// Appends the cells of one straight leg in ascending order, less so many at its low and its high end.
void appendLeg(std::vector<Grid>& cells, Grid from, Grid to, int skipLow, int skipHigh) {
    // The skips go by coordinate and not by direction of travel. A leg of a single point also
    // takes this branch and gives one cell.
    if (from.x == to.x) {
        for (int y = std::min(from.y, to.y) + skipLow; y <= std::max(from.y, to.y) - skipHigh; ++y) {
            cells.emplace_back(from.x, y);
        }
    } else {
        for (int x = std::min(from.x, to.x) + skipLow; x <= std::max(from.x, to.x) - skipHigh; ++x) {
            cells.emplace_back(x, from.y);
        }
    }
}

}  // namespace

// Leaves out both doors, so that laying floor can't overwrite them. With doors at rows 11 and 17
// and the boundary at row 14, the first leg gives 12 and 13, the middle one runs along 14, and the
// last gives 14, 15 and 16; the second bend is thus listed twice.
std::vector<Grid> CMapGenerator::Road::cells() const {
    std::vector<Grid> result;
    appendLeg(result, points[0], points[1], 1, 1);
    appendLeg(result, points[1], points[2], 0, 0);
    appendLeg(result, points[2], points[3], 0, 1);
    return result;
}

// Offers each road the next free number, which is used up only if the road doesn't take over the
// area of an earlier one. The order of the couples therefore decides both the numbers and the
// draws.
bool CMapGenerator::buildRoads() {
    for (const t_Couple& couple : m_lstCouple) {
        // Stops here because one more increment would wrap the uint8_t to 0, the number of the
        // first room.
        if (m_nArea == UINT8_MAX) {
            log::error("floor has too many areas");
            return false;
        }
        const auto area = setRoad(planRoad(couple), m_nArea);
        if (!area) {
            return false;
        }
        if (*area == m_nArea) {
            ++m_nArea;
        }
    }
    mergeTouchingRoads();
    return true;
}

// Door limits count from 1 at base: base 20 with limits 2 to 4 gives 21 to 23.
int CMapGenerator::getDoorPos(int base, const t_RoomDoor& door) {
    return base + m_random->Range(int{door.m_min}, door.m_max + 1) - 1;
}

CMapGenerator::Road CMapGenerator::planRoad(const t_Couple& couple) {
    const GridRect& firstRect = m_lstRect[couple.m_rect0].m_rect;
    const t_RoomInfo& room0 = m_lstRoom[*m_lstRect[couple.m_rect0].m_roominfo];
    const t_RoomInfo& room1 = m_lstRoom[*m_lstRect[couple.m_rect1].m_roominfo];
    const GridRect& a = room0.m_rect;
    const GridRect& b = room1.m_rect;
    const auto doorOf = [](const t_RoomInfo& room, int side) {
        return room.m_room ? &room.m_room->m_aDoors[side] : nullptr;
    };
    const auto drawDoor = [this](const t_RoomDoor* door, int low, int high) {
        // Without a template the door keeps off the end cells of the side: a floor from 5 to 12
        // gives 6 to 11.
        return door ? getDoorPos(low, *door) : m_random->Range(low + 1, high);
    };

    Road road;
    road.vertical = couple.m_v_or_h == COUPLE_VERTICAL;
    road.door0 = doorOf(room0, road.vertical ? Dir::North : Dir::East);
    road.door1 = doorOf(room1, road.vertical ? Dir::South : Dir::West);
    if (road.vertical) {
        const int x0 = drawDoor(road.door0, a.m_lx, a.m_hx);
        const int x1 = drawDoor(road.door1, b.m_lx, b.m_hx);
        // The doors lie in the walls, one cell outside the floors, and the middle leg follows the
        // north edge of the first rectangle. The first door is drawn before the second, an order
        // that saved seeds depend on.
        road.points = {Grid(x0, a.m_hy + 1), Grid(x0, firstRect.m_hy), Grid(x1, firstRect.m_hy), Grid(x1, b.m_ly - 1)};
    } else {
        const int y0 = drawDoor(road.door0, a.m_ly, a.m_hy);
        const int y1 = drawDoor(road.door1, b.m_ly, b.m_hy);
        road.points = {Grid(a.m_hx + 1, y0), Grid(firstRect.m_hx, y0), Grid(firstRect.m_hx, y1), Grid(b.m_lx - 1, y1)};
    }
    return road;
}

/// A road that crosses another, or shares a door with one, belongs to that one's area.
uint8_t CMapGenerator::roadArea(const Road& road, std::span<const Grid> cells, uint8_t offered) const {
    for (const Grid& at : cells) {
        const t_Grid& cell = m_grids->at(at.x, at.y);
        // Two roads on one cell are merged later; a road through a door is a fault of the layout.
        if (cell.m_nArea > 1 && cell.getArea(0) < m_topRoad) log::error("road area no is error");
        if (cell.m_nArea > 0) {
            return cell.getArea(0);
        }
    }
    // A door that an earlier road opened is no longer a wall and has the room's number first and
    // that road's second.
    for (const Grid& at : {road.points.front(), road.points.back()}) {
        const t_Grid& door = m_grids->at(at.x, at.y);
        if (!door.isWall() && door.m_nArea > 1) {
            return door.getArea(1);
        }
    }
    return offered;
}

std::optional<uint8_t> CMapGenerator::setRoad(const Road& road, uint8_t offered) {
    // The legs run straight between these four points, so testing the points covers every cell
    // that roadArea reads through at().
    if (!std::ranges::all_of(road.points, [this](Grid at) { return m_grids->contains(at.x, at.y); })) {
        log::error("road is outside the floor:{}", offered);
        return std::nullopt;
    }
    const std::vector<Grid> cells = road.cells();
    // Has to come before anything is written, or the road would meet its own cells.
    const uint8_t area = roadArea(road, cells, offered);
    if (area == 0) {
        log::error("error");
    }

    // Each door faces into its own room.
    const Grid from = road.points.front();
    const Grid to = road.points.back();
    // The first door is in the north or east wall when the road runs up or right, so facing its
    // room means south or west; the other door gets the reverse.
    const int facing =
        road.vertical ? (from.y < to.y ? Dir::South : Dir::North) : (from.x < to.x ? Dir::West : Dir::East);
    const auto setDoor = [&](Grid at, const t_RoomDoor* door, int dir) {
        // The cell keeps the room's number from its time as a wall, and setBlock adds the road's,
        // so the door belongs to both.
        setBlock(at.x, at.y, door ? door->m_type : t_Room::GRID_TYPE_CHANGE_AREA, area, static_cast<uint8_t>(dir),
                 door ? CellParams(door->m_param) : CellParams());
    };
    setDoor(from, road.door0, facing);
    setDoor(to, road.door1, Dir::reverse[facing]);
    for (const Grid& at : cells) {
        setBlock(at.x, at.y, t_Room::GRID_TYPE_FLOOR, area, 0, {});
    }
    return area;
}

/// Only the current area has ground, so roads between which one can walk without a door must be one area.
void CMapGenerator::mergeTouchingRoads() {
    // Runs before closeWalls adds road numbers to walls; afterwards two roads on either side of a
    // shared wall would count as touching.
    AreaSets sets;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const t_Grid& cell = m_grids->at(x, y);
            // Rooms are written before roads, so the last number tells whether there is a road on
            // the cell.
            if (cell.m_nArea > 0 && cell.getArea(cell.m_nArea - 1) >= m_topRoad) {
                sets.joinRoads(cell, cell, m_topRoad);
                // East and north are enough, since the scan reaches each neighbouring pair from
                // its western or southern cell.
                sets.joinRoads(cell, m_grids->get(x + 1, y), m_topRoad);
                sets.joinRoads(cell, m_grids->get(x, y + 1), m_topRoad);
            }
        }
    }

    std::array<uint8_t, 256> renumbered{};
    uint8_t count = 0;
    for (uint8_t area = 0; area < m_nArea; ++area) {
        const uint8_t lowest = sets.lowest(area);
        // The lowest member comes up first, so its new number is already set. With m_topRoad = 3,
        // areas 3 to 6 and 5 joined to 3, the new numbers are 3, 4, 3 and 5. Rooms are not joined
        // and keep theirs, so m_dcRoomInfo and m_topRoad stay valid.
        renumbered[area] = lowest == area ? count++ : renumbered[lowest];
    }
    if (count == m_nArea) {
        return;
    }
    m_nArea = count;
    for (t_Grid& cell : *m_grids) {
        // Copied because the numbers are cleared before they are added again, in the same order,
        // which keeps a door's room ahead of its road.
        const t_Grid before = cell;
        cell.m_area = 0;
        cell.m_nArea = 0;
        for (int i = 0; i < before.m_nArea; ++i) {
            cell.addArea(renumbered[before.getArea(i)]);
        }
    }
}

}  // namespace brisel
