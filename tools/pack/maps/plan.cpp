// What is derived from a cell's neighbours.
#include "pack/maps/plan.h"

#include <algorithm>

#include "core/maths/dir.h"
#include "map/cell.h"

namespace pack::maps {
namespace {

using brisel::Dir;

/// Tiles of grass to choose from; most are the plain one. The variants of one tile are its four turns.
constexpr std::array<int, 32> MIXED_TILES = {1, 2, 4, 8, 1, 4, 3, 6, 12, 5, 10, 7};

/// A number that looks random and depends on the cell alone.
uint32_t scatter(Grid at) {
    // The arithmetic is unsigned, so negative coordinates and overflow wrap in a defined way. The
    // result is the same in every run. `Plan::dir` takes bits 8 and 9 and `tileVariant` the lowest
    // five, so a cell's turn and tile come from different bits.
    uint32_t mixed = static_cast<uint32_t>(at.x) * 0x9E3779B1u ^ static_cast<uint32_t>(at.y) * 0x85EBCA77u;
    mixed = (mixed ^ mixed >> 15) * 0x2C1B3C6Du;
    return mixed ^ mixed >> 13;
}

bool hasGrassEdges(uint8_t floor) {
    // Relies on these floor codes being numbered without a break from gravel to stone with grass.
    return floor >= t_Room::FLOOR_TYPE_GRAVEL && floor <= t_Room::FLOOR_TYPE_STONE_GRASS;
}

uint16_t slopeHeight(int level, int downhill) {
    // The two corners on each side of a cell, by direction.
    constexpr int SIDE_CORNERS[4][2] = {{2, 3}, {1, 3}, {0, 1}, {0, 2}};
    std::array<int, 4> corners = {level, level, level, level};
    // The raised side is the one opposite to downhill. At level 0 with downhill 0, that is side 2,
    // so corners 0 and 1 rise and the heights are 1, 1, 0, 0.
    for (const int corner : SIDE_CORNERS[Dir::reverse[downhill]]) ++corners[corner];
    return brisel::t_Grid::packHeight(level, corners);
}

}  // namespace

Grid stepFrom(Grid at, int dir) {
    return {at.x + Dir::dx[dir], at.y + Dir::dy[dir]};
}

const Plan::Cell& Plan::cell(Grid at) const {
    // In a plan 10 wide and 8 high, (-1, 9) is clamped to (0, 7), which is index 70. The plan must
    // have at least one cell, or there is nothing to clamp to.
    return m_cells[std::clamp(at.y, 0, m_height - 1) * m_width + std::clamp(at.x, 0, m_width - 1)];
}

int Plan::dir(Grid at) const {
    return symbol(at).dir.value_or(scatter(at) >> 8 & 3);
}

void Plan::paste(const Plan& piece, Grid corner) {
    // The piece must fit inside this plan at `corner`. Symbols are shared but levels are copied,
    // so a later `setLevel` here does not alter the piece.
    for (int y = 0; y < piece.m_height; ++y) {
        for (int x = 0; x < piece.m_width; ++x) m_cells[(corner.y + y) * m_width + corner.x + x] = piece.cell({x, y});
    }
}

int Plan::tileVariant(Grid at) const {
    const Symbol& own = symbol(at);
    if (own.variant) return *own.variant;
    if (own.floor == t_Room::FLOOR_TYPE_GRASS) {
        // The list names twelve tiles and leaves the other twenty entries at 0, so 20 of 32 draws
        // give the plain tile.
        return MIXED_TILES[scatter(at) % MIXED_TILES.size()];
    }
    if (!hasGrassEdges(own.floor)) return 0;
    int edges = 0;
    // One bit per side with grass: sides 0 and 1 give 1 + 2 = 3. At the rim of the plan a cell
    // meets itself as its neighbour, so no grass edge appears there.
    for (int side = 0; side < Dir::Num; ++side) {
        if (symbol(stepFrom(at, side)).floor == t_Room::FLOOR_TYPE_GRASS) edges |= 1 << side;
    }
    return edges;
}

brisel::t_GridData Plan::finish(Grid at) const {
    const Symbol& own = symbol(at);
    const int level = cell(at).level;
    brisel::t_GridData data;
    data.type = own.type;
    data.param = own.params;
    // The floor code takes the low four bits and the variant the high four, so both must stay
    // below 16. Floor 3 with variant 5 gives 0x53.
    data.floor = static_cast<uint8_t>(own.floor | tileVariant(at) << 4);
    // The direction, 0 to 3, takes the two lowest bits. This assignment must precede the `|=`
    // below, or it would wipe out their flags.
    data.flag = static_cast<uint8_t>(dir(at));
    data.height = brisel::t_Grid::packHeight(level, {level, level, level, level});
    if (own.type == t_Room::GRID_TYPE_SLOPE) {
        data.flag |= t_Room::FLAG_SLOPE | t_Room::FLAG_CALC_NORMAL;
        data.height = slopeHeight(level, dir(at));
    }
    // A wall reaches down to its lower neighbours by itself.
    for (int side = 0; side < Dir::Num && !brisel::t_Grid::checkWall(own.type); ++side) {
        if (cell(stepFrom(at, side)).level < level) data.flag |= t_Room::FLAG_WALLKIND_MAPWALL0;
    }
    return data;
}

/// A slope has no sides of its own: beside it must be higher ground or the same slope.
bool Plan::isSoundSlope(Grid at) const {
    const int level = cell(at).level;
    // `turn` counts from the downhill direction, so 1 and 3 are the two flanks. For a slope at
    // level 0, a flank needs ground at level 1 or more, or a slope with the same direction at
    // level 0. The cell behind it must be at exactly level 1.
    const auto hidesSide = [&](int turn) {
        const Grid beside = stepFrom(at, (dir(at) + turn) % Dir::Num);
        const bool isSameSlope = symbol(beside).type == t_Room::GRID_TYPE_SLOPE && dir(beside) == dir(at);
        return isSameSlope ? cell(beside).level == level : cell(beside).level > level;
    };
    return hidesSide(1) && hidesSide(3) && cell(stepFrom(at, Dir::reverse[dir(at)])).level == level + 1;
}

t_Room Plan::cut(brisel::MulId id, const brisel::GridRect& cells, int border, const Location& where) const {
    t_Room room;
    room.m_mId = id;
    // One more than the rectangle's width, so a width of 8 gives 9 columns. The count has to fit a
    // byte.
    room.m_width = static_cast<uint8_t>(cells.width() + 1);
    room.m_height = static_cast<uint8_t>(cells.height() + 1);
    std::optional<int> waterLevel;
    for (int y = 0; y < room.m_height; ++y) {
        for (int x = 0; x < room.m_width; ++x) {
            const Grid at(cells.m_lx + x, cells.m_ly + y);
            room.m_grid.push_back(finish(at));
            // Border cells are in the grid but are neither counted nor checked. With a border of 1
            // and 10 columns, columns 0 and 9 are skipped.
            if (std::min({x, y, room.m_width - 1 - x, room.m_height - 1 - y}) < border) continue;

            const auto refuse = [&](std::string_view problem) {
                // Counts from 1 and from the north, without the border, as the picture is written.
                // In a room 10 high with a border of 1, y = 8 is row 1.
                throw ContentError(
                    where, fmt::format("{} (row {}, column {})", problem, room.m_height - y - border, x + 1 - border));
            };
            const Symbol& own = symbol(at);
            if (own.type == t_Room::GRID_TYPE_SLOPE && !isSoundSlope(at))
                refuse("a slope must be sunk into the next level");
            // Water adds to both counts, a hole only to this one.
            if (own.isWater() || own.floor == t_Room::FLOOR_TYPE_HOLE) ++room.m_nNoColliderGrid;
            if (!own.isWater()) continue;
            ++room.m_nWaterGrid;
            // The first water cell sets the level and later ones must match it. Water in the
            // border is not compared.
            if (waterLevel.value_or(cell(at).level) != cell(at).level) refuse("water lies at two levels");
            waterLevel = cell(at).level;
        }
    }
    return room;
}

}  // namespace pack::maps
