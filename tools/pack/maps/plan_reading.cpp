// From legends and rows of symbols to a plan.
#include <algorithm>
#include <sstream>

#include "pack/maps/plan.h"

namespace pack::maps {
namespace {

using CodeNames = std::map<std::string, int, std::less<>>;

const CodeNames& cellTypeNames() {
    // Built on the first call and kept. It is filled by a function because the numbered names
    // below come from loops.
    static const CodeNames NAMES = [] {
        CodeNames names = {
            {"none", t_Room::GRID_TYPE_NONE},
            {"floor", t_Room::GRID_TYPE_FLOOR},
            {"cannot_pop", t_Room::GRID_TYPE_CANNOT_POP},
            {"slope", t_Room::GRID_TYPE_SLOPE},
            {"treasure", t_Room::GRID_TYPE_TREASURE},
            {"treasure_reward", t_Room::GRID_TYPE_TREASURE_REWARD},
            {"block_movable", t_Room::GRID_TYPE_BLOCK_MOVABLE},
            {"door", t_Room::GRID_TYPE_DOOR},
            {"change_area", t_Room::GRID_TYPE_CHANGE_AREA},
            {"change_area_door", t_Room::GRID_TYPE_CHANGE_AREA_DOOR},
            {"object", t_Room::GRID_TYPE_OBJECT},
            {"trap", t_Room::GRID_TYPE_TRAP},
            {"warp", t_Room::GRID_TYPE_WARP},
            {"dungeon", t_Room::GRID_TYPE_DUNGEON},
            {"building", t_Room::GRID_TYPE_BUILDING},
            {"exit_dungeon", t_Room::GRID_TYPE_EXIT_DUNGEON},
            {"warp_gate", t_Room::GRID_TYPE_WARP_GATE},
            {"warpout", t_Room::GRID_TYPE_WARPOUT},
            {"entrance", t_Room::GRID_TYPE_ENTRANCE},
            {"switch", t_Room::GRID_TYPE_SWITCH},
            {"bridge", t_Room::GRID_TYPE_BRIDGE},
            {"sink_bridge", t_Room::GRID_TYPE_SINK_BRIDGE},
            {"move_floor", t_Room::GRID_TYPE_MOVE_FLOOR},
            {"move_floor_not_enter", t_Room::GRID_TYPE_MOVE_FLOOR_NOT_ENTER},
            {"moving_walk", t_Room::GRID_TYPE_MOVING_WALK},
            {"candle_stick", t_Room::GRID_TYPE_CANDLE_STICK},
            {"anchor", t_Room::GRID_TYPE_ANCHOR},
            {"cannot_enter", t_Room::GRID_TYPE_CANNOT_ENTER},
            {"block", t_Room::GRID_TYPE_BLOCK},
            {"event_pos", t_Room::GRID_TYPE_EVENT_POS},
            {"npc", t_Room::GRID_TYPE_NPC},
            {"npc_motion", t_Room::GRID_TYPE_NPC_MOTION},
        };
        // Needs consecutive codes in the enumeration: "wall3" becomes `GRID_TYPE_WALL0` + 3. The
        // same holds for the three families below.
        for (int i = 0; i < 7; ++i) names[fmt::format("wall{}", i)] = t_Room::GRID_TYPE_WALL0 + i;
        for (int i = 0; i < 4; ++i) {
            names[fmt::format("statue{}", i)] = t_Room::GRID_TYPE_STATUE0 + i;
            names[fmt::format("tree{}", i)] = t_Room::GRID_TYPE_TREE0 + i;
            names[fmt::format("rock{}", i)] = t_Room::GRID_TYPE_ROCK0 + i;
        }
        return names;
    }();
    return NAMES;
}

// Two names differ from their codes: "steps" is stone with gravel and "crops" is gravel with
// grass. A floor that has no name here, such as `FLOOR_TYPE_STONE_GRASS`, has to be given by its
// number.
const CodeNames FLOOR_NAMES = {
    {"none", t_Room::FLOOR_TYPE_NONE},
    {"normal", t_Room::FLOOR_TYPE_NORMAL},
    {"gravel", t_Room::FLOOR_TYPE_GRAVEL},
    {"grass", t_Room::FLOOR_TYPE_GRASS},
    {"stone", t_Room::FLOOR_TYPE_STONE},
    {"steps", t_Room::FLOOR_TYPE_STONE_GRAVEL},
    {"soukoban", t_Room::FLOOR_TYPE_SOUKOBAN},
    {"hole", t_Room::FLOOR_TYPE_HOLE},
    {"block_cannot_enter", t_Room::FLOOR_TYPE_BLOCK_CANNOT_ENTER},
    {"water", t_Room::FLOOR_TYPE_WATER},
    {"sea", t_Room::FLOOR_TYPE_SEA},
    {"crops", t_Room::FLOOR_TYPE_GRAVEL_GRASS},
};

// These numbers index the tables of `Dir` and become bit positions in `Plan::tileVariant`, so they
// must keep the order used there.
const CodeNames DIRECTION_NAMES = {{"north", 0}, {"east", 1}, {"south", 2}, {"west", 3}};

constexpr int LOWEST_LEVEL = -2;
// Includes the marks in the picture, which raise a cell by up to two levels. A legend may
// therefore go no higher than 2, as 2 + 2 = 4.
constexpr int HIGHEST_LEVEL = 4;

// A known name wins. Any other text must be a number from 0 to `most`, so a misspelt name fails in
// `integerIn`.
uint8_t readCode(const Source& source, const CodeNames& names, int most) {
    const auto named = names.find(source.text());
    return static_cast<uint8_t>(named != names.end() ? named->second : source.integerIn(0, most));
}

std::vector<uint16_t> readCellParams(const Source& source) {
    std::vector<uint16_t> params;
    for (const Source& item : source.items()) {
        // An id, a "cc:" text or a number above 65535 takes two parameters, the high half first:
        // 0x00020005 becomes 2 and 5. An id is split even if its value is small, so that the
        // parameters after it keep their positions for `Atlas::referFrom`.
        if (parseId(item.text()) || item.text().starts_with("cc:") || item.integer() > UINT16_MAX) {
            params.push_back(static_cast<uint16_t>(item.integer() >> 16));
            params.push_back(static_cast<uint16_t>(item.integer()));
        } else {
            // Negative numbers are stored in two's complement, so -1 becomes 65535.
            params.push_back(static_cast<uint16_t>(item.integerIn(INT16_MIN, UINT16_MAX)));
        }
    }
    return params;
}

Symbol readSymbol(const Source& source, uint8_t defaultFloor) {
    source.allowKeys({"type", "params", "dir", "floor", "level", "variant", "arrival"});
    Symbol symbol;
    // Kept so that a bad reference found in `Atlas::referFrom` is reported at the legend entry.
    symbol.where = source.where();
    if (source["type"]) symbol.type = readCode(source["type"], cellTypeNames(), UINT8_MAX);
    symbol.floor = source["floor"] ? readCode(source["floor"], FLOOR_NAMES, t_Room::FLOOR_TYPE_SEA) : defaultFloor;
    // Needs the final floor, including the default one. Water or a hole without a level of its own
    // lies at -1, but an explicit level wins, even 0.
    const bool isSunk = symbol.isWater() || symbol.floor == t_Room::FLOOR_TYPE_HOLE;
    symbol.level = source["level"] ? static_cast<int>(source["level"].integerIn(LOWEST_LEVEL, HIGHEST_LEVEL - 2))
                   : isSunk        ? -1
                                   : 0;
    if (source["variant"]) symbol.variant = static_cast<int>(source["variant"].integerIn(0, 15));
    if (const Source dir = source["dir"]) {
        // "any" leaves the direction empty, and `Plan::dir` then picks a turn for each cell.
        // Without the key it stays 0, which is north.
        symbol.dir = dir.text() == "any" ? std::nullopt : std::optional<int>(readCode(dir, DIRECTION_NAMES, 3));
    }
    symbol.params = readCellParams(source["params"]);
    symbol.arrival = source.get("arrival", brisel::MulId());
    return symbol;
}

/// The words of each row, the northernmost first.
std::vector<std::vector<std::string>> readRows(const Source& cells) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(cells.text());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row(std::istream_iterator<std::string>(words), {});
        // A row without blanks is read as one symbol per character, so "##.." makes four cells.
        // Symbols of several characters, and raised ones, need blanks between them. The split goes
        // by bytes, so a symbol outside ASCII cannot be written this way.
        if (row.size() == 1) {
            const std::string characters = std::exchange(row, {}).front();
            for (const char character : characters) row.emplace_back(1, character);
        }
        // Blank lines are dropped and do not count in the row numbers of the messages.
        if (row.empty()) continue;
        if (!rows.empty() && row.size() != rows.front().size()) {
            cells.fail("row {} has {} cells, the first has {}", rows.size() + 1, row.size(), rows.front().size());
        }
        rows.push_back(std::move(row));
    }
    // The test for no rows must come first, as `front` needs one. All rows are equally long by
    // now, so the first speaks for the rest. `Plan::cut` stores sizes in bytes, hence the limit.
    if (rows.empty() || rows.size() > UINT8_MAX || rows.front().size() > UINT8_MAX)
        cells.fail("needs 1 to 255 rows and columns");
    return rows;
}

Source mergedLegend(const Source& source, const Legends& legends) {
    Source merged;
    for (const Source& name : source["use"].items()) {
        const auto legend = legends.find(name.text());
        if (legend == legends.end()) name.fail("there is no legend {}", name.text());
        // Each legend goes over those before it, so if two of them define the same symbol, the one
        // named later in `use` wins. The plan's own `legend` goes over them all. An entry replaces
        // the other as a whole.
        merged = legend->second.over(merged);
    }
    return source["legend"] ? source["legend"].over(merged) : merged;
}

}  // namespace

Plan Plan::read(const Source& source, const Legends& legends, uint8_t defaultFloor) {
    source.allowKeys({"use", "legend", "floor", "cells"});
    // Must come before any symbol is read, since `readSymbol` falls back on this floor.
    if (source["floor"]) defaultFloor = readCode(source["floor"], FLOOR_NAMES, t_Room::FLOOR_TYPE_SEA);
    const Source legend = mergedLegend(source, legends);
    const Source cells = source.require("cells");
    const auto rows = readRows(cells);

    Plan plan(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    // Each symbol is read once, at its first use, and shared by all its cells. Legend entries that
    // the picture does not use are never read, so mistakes in them go unnoticed here.
    std::map<std::string, std::shared_ptr<const Symbol>> symbols;
    for (int y = 0; y < plan.m_height; ++y) {
        for (int x = 0; x < plan.m_width; ++x) {
            // The text starts in the north while y grows northwards, so the rows are turned over:
            // of three rows, y = 0 takes the last.
            std::string word = rows[plan.m_height - 1 - y][x];
            // A trailing ' raises the cell by one level and a trailing " by two. A word of one
            // character is always a symbol, even if it is one of these marks. The mark is cut off
            // before the lookup, so raised and plain cells share one `Symbol`.
            const int raised = word.size() < 2 ? 0 : word.back() == '\'' ? 1 : word.back() == '"' ? 2 : 0;
            if (raised > 0) word.pop_back();
            auto& symbol = symbols[word];
            if (!symbol) {
                // Without this check an unknown symbol would be read as an absent value and
                // quietly become a plain cell with the default floor.
                if (!legend.has(word)) cells.fail("the legend lacks {} (row {})", word, plan.m_height - y);
                symbol = std::make_shared<Symbol>(readSymbol(legend[word], defaultFloor));
            }
            // The mark adds to the symbol's own level, so water at -1 with a ' lies at 0.
            plan.m_cells[y * plan.m_width + x] = {symbol, symbol->level + raised};
        }
    }
    return plan;
}

}  // namespace pack::maps
