#pragma once

#include "map/cell_codes.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace brisel {

struct t_GridData;

/// The parameters of a cell's map object. They belong to the floor data, which lives for the whole run.
using CellParams = std::span<const uint16_t>;

/// One cell of the current map; also known as `CMap::t_Grid`.
struct t_Grid {
    /// The height code of flat ground at level 0.
    static constexpr uint16_t baseheight = 9362;
    /// Levels are stored with this added, in three bits each.
    static constexpr int LEVEL_BIAS = 2;
    /// Set in `m_height` when the floor is split from corner 0 to corner 3.
    static constexpr uint16_t OTHER_DIAGONAL = 0x8000;
    static constexpr int MAX_AREAS = 4;

    uint8_t m_type = 0;
    uint8_t m_flag = 0;
    CellParams m_param;
    uint8_t m_floor = 0;  ///< floor type in the low four bits, tile variant in the high four
    uint32_t m_area = 0;  ///< one area number per byte, the first in the lowest
    uint8_t m_nArea = 0;
    uint16_t m_height = 0;  ///< the level, then the four corners (south-west, south-east, north-west, north-east)

    /// The height code of a cell at `level` with the given corner levels.
    static constexpr uint16_t packHeight(int level, std::array<int, 4> corners) {
        int code = level + LEVEL_BIAS;
        for (int corner = 0; corner < 4; ++corner) {
            code |= (corners[corner] + LEVEL_BIAS) << (3 * corner + 3);
        }
        return static_cast<uint16_t>(code);
    }

    /// The cell's level; level n stands at world height 2n.
    int height() const { return (m_height & 7) - LEVEL_BIAS; }
    int cornerLevel(int corner) const { return ((m_height >> (3 * corner + 3)) & 7) - LEVEL_BIAS; }
    int floor() const { return m_floor & 15; }
    int floorVariant() const { return m_floor >> 4; }
    int dir() const { return m_flag & CellCodes::FLAG_DIR_MASK; }
    /// The slope bit, and above it the wall kind.
    int kind() const { return m_flag >> 4; }
    bool recalcNormalmap() const { return (m_flag & CellCodes::FLAG_CALC_NORMAL) != 0; }

    /// Whether stepping on this cell leads into the next world block.
    bool isMapJoint() const { return (m_flag & CellCodes::FLAG_MAPJOINT) != 0; }
    void setMapJoint(bool joint) {
        m_flag = static_cast<uint8_t>(joint ? m_flag | CellCodes::FLAG_MAPJOINT : m_flag & ~CellCodes::FLAG_MAPJOINT);
    }

    /// A hole, a blocking floor, water or sea: no place to be put back on.
    bool isDrop() const { return floor() >= CellCodes::FLOOR_TYPE_HOLE; }
    bool isWater() const { return floor() >= CellCodes::FLOOR_TYPE_WATER; }
    bool isWall() const { return m_type >= CellCodes::GRID_TYPE_WALL0 && m_type <= CellCodes::GRID_TYPE_WALL6; }
    /// Like `isWall`, but counts the last wall code too, which has no wall set.
    static bool checkWall(int type) {
        return type >= CellCodes::GRID_TYPE_WALL_TOP && type <= CellCodes::GRID_TYPE_WALL_LAST;
    }

    uint8_t getArea(int idx) const { return static_cast<uint8_t>(m_area >> (8 * (idx & 3))); }
    bool isArea(uint8_t area) const;
    /// Adds an area that the cell does not have yet; a fifth is ignored.
    void addArea(uint8_t area);
    /// Takes over a template cell, and joins area `iNextArea` unless that is negative.
    void set(const t_GridData& gd, int iNextArea);
};

/// The cells of a map. Columns grow to the east and rows to the north.
class CellArray {
public:
    CellArray() = default;
    CellArray(int width, int height)
        : m_width(width), m_height(height), m_cells(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    t_Grid& at(int x, int y) { return m_cells[index(x, y)]; }
    const t_Grid& at(int x, int y) const { return m_cells[index(x, y)]; }
    /// A copy of the cell, or the empty cell outside the array.
    t_Grid get(int x, int y) const { return contains(x, y) ? at(x, y) : t_Grid{}; }

    auto begin() { return m_cells.begin(); }
    auto end() { return m_cells.end(); }
    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<t_Grid> m_cells;
};

}  // namespace brisel
