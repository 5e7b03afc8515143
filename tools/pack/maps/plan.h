#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/maths/grid.h"
#include "map/floor_data.h"
#include "pack/frame/source.h"

namespace pack::maps {

using brisel::Grid;
using brisel::t_Room;

/// What a symbol of a legend puts on a cell.
struct Symbol {
    uint8_t type = t_Room::GRID_TYPE_FLOOR;
    uint8_t floor = t_Room::FLOOR_TYPE_NORMAL;
    int level = 0;
    std::optional<int> variant;
    std::optional<int> dir = 0;  ///< None: it varies from cell to cell.
    std::vector<uint16_t> params;
    brisel::MulId arrival;
    Location where;

    bool isWater() const { return floor >= t_Room::FLOOR_TYPE_WATER; }
};

/// The named legends, each a map from symbols to their descriptions.
using Legends = std::map<std::string, Source>;

/// A picture of cells as it was drawn, before anything is derived from a cell's neighbours.
class Plan {
public:
    struct Cell {
        std::shared_ptr<const Symbol> symbol;
        int level = 0;
    };

    Plan(int width, int height) : m_width(width), m_height(height), m_cells(static_cast<size_t>(width * height)) {}
    /// Reads the keys `use`, `legend`, `floor` and `cells`.
    static Plan read(const Source& source, const Legends& legends, uint8_t defaultFloor);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(Grid at) const { return at.x >= 0 && at.y >= 0 && at.x < m_width && at.y < m_height; }
    /// Beyond its edge the picture repeats its outermost cells.
    const Cell& cell(Grid at) const;
    const Symbol& symbol(Grid at) const { return *cell(at).symbol; }
    int dir(Grid at) const;
    void paste(const Plan& piece, Grid corner);
    void setLevel(Grid at, int level) { m_cells[static_cast<size_t>(at.y * m_width + at.x)].level = level; }

    /// The cell as the game wants it: with its height code, its cliffs and its tile.
    brisel::t_GridData finish(Grid at) const;
    /// A template of those cells, whose counts leave out a border that wide. Mistakes are reported at `where`.
    t_Room cut(brisel::MulId id, const brisel::GridRect& cells, int border, const Location& where) const;

private:
    int tileVariant(Grid at) const;
    bool isSoundSlope(Grid at) const;

    int m_width;
    int m_height;
    std::vector<Cell> m_cells;
};

Grid stepFrom(Grid at, int dir);

}  // namespace pack::maps
