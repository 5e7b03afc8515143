/*
 * Builds floors with CMapGenerator and judges them in two ways: as text pictures compared with a
 * drawn one, and by a walk that looks for faults. Generated ties a seeded random to a generator,
 * create fills the grid, and pictureOf or faultOfFloor then reads it through grids(). Random
 * floors need only a seed and a size, whereas floors from records and chunks look up room
 * templates, which must be loaded into the map before create runs.
 */
#include "bare_map.h"
#include "map/generator/map_generator.h"
#include "story/scene/scene_chunks.h"

namespace brisel::maptest {
namespace {

using Generator = BareMap;

// One generator with a random of its own, so each object starts from its seed regardless of what
// ran before.
struct Generated {
    explicit Generated(uint32_t seed) { random.initialize(seed); }

    // Must stay declared before the generator, which is constructed with it. Seeding happens
    // later, in the constructor body, and still counts because the generator draws from this very
    // object.
    BrRandom random;
    CMapGenerator generator{random, true};
};

/// North is up. Ground shows its area, doors and stairs their direction.
std::string pictureOf(const CellArray& cells) {
    std::string picture;
    // Higher y is further north, so the rows are taken from the top down.
    for (int y = cells.height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < cells.width(); ++x) {
            // The order of these tests matters: stairs have a direction too and would be drawn as
            // arrows if they reached the last branch. Area 10 would show as ':', the character
            // after '9'.
            const t_Grid& cell = cells.at(x, y);
            row += cell.m_type == t_Room::GRID_TYPE_NONE         ? ' '
                   : cell.isWall()                               ? '#'
                   : cell.m_type == t_Room::GRID_TYPE_UPSTAIRS   ? 'U'
                   : cell.m_type == t_Room::GRID_TYPE_DOWNSTAIRS ? 'D'
                   : cell.m_type == t_Room::GRID_TYPE_FLOOR      ? static_cast<char>('0' + cell.getArea(0))
                                                                 : "^>v<"[cell.dir()];
        }
        // For a blank row the search returns npos, and npos + 1 wraps to 0, so the whole row is
        // erased and then left out. A grid 8 cells high can thus give a picture of 6 lines.
        row.erase(row.find_last_not_of(' ') + 1);
        if (!row.empty()) picture += "\n" + row;
    }
    return picture;
}

std::vector<Grid> cellsOfType(const CellArray& cells, uint8_t type) {
    std::vector<Grid> found;
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) {
            if (cells.at(x, y).m_type == type) found.emplace_back(x, y);
        }
    }
    return found;
}

/// What is wrong with a step between two cells that are no walls; only the current area has ground.
std::string_view faultOfStep(const t_Grid& from, const t_Grid& to) {
    if (to.m_type == t_Room::GRID_TYPE_NONE) return "a way into the void";
    // A door is where areas change, so a step out of it is not checked for a shared area; it only
    // has to belong to exactly two.
    if (from.m_type == t_Room::GRID_TYPE_CHANGE_AREA) return from.m_nArea == 2 ? "" : "a door without two areas";
    if (from.m_nArea != 1) return "ground of several areas";
    // The down stairs stand a level higher, and so stop a walker like a wall.
    return to.isArea(from.getArea(0)) || to.m_type == t_Room::GRID_TYPE_DOWNSTAIRS ? "" : "areas meet without a door";
}

/// Walks the whole floor from the up stairs.
std::string_view faultOfFloor(const CMapGenerator& generator, bool isLastLevel) {
    const CellArray& cells = generator.grids();
    // The up stairs have to come first in the list, because the walk below starts from its first
    // entry.
    std::vector<Grid> stairs = cellsOfType(cells, t_Room::GRID_TYPE_UPSTAIRS);
    std::ranges::copy(cellsOfType(cells, t_Room::GRID_TYPE_DOWNSTAIRS), std::back_inserter(stairs));
    if (stairs.size() != (isLastLevel ? 1u : 2u)) return "the wrong number of stairs";
    std::vector<Grid> open;
    for (const Grid at : stairs) {
        const t_Grid& cell = cells.at(at.x, at.y);
        // Stairs point into their room, so one step in their direction must land on floor of the
        // same area.
        open.emplace_back(at.x + Dir::dx[cell.dir()], at.y + Dir::dy[cell.dir()]);
        const t_Grid front = cells.get(open.back().x, open.back().y);
        if (front.m_type != t_Room::GRID_TYPE_FLOOR || !front.isArea(cell.getArea(0)))
            return "stairs that face no room";
    }

    // Keeps only the cell in front of the up stairs. The count checked above guarantees that there
    // is one.
    open.resize(1);
    std::vector<bool> seen(static_cast<size_t>(cells.width() * cells.height()));
    uint64_t areas = 0;
    while (!open.empty()) {
        const Grid at = open.back();
        open.pop_back();
        const t_Grid& from = cells.at(at.x, at.y);
        areas |= uint64_t{1} << from.getArea(0);
        for (int dir = 0; dir < Dir::Num; ++dir) {
            const Grid next(at.x + Dir::dx[dir], at.y + Dir::dy[dir]);
            // A neighbour may lie beyond the edge. It has to come back from get as a wall or as
            // void, or the index into seen would be wrong.
            const t_Grid to = cells.get(next.x, next.y);
            if (to.isWall()) continue;
            // Comes before the test of seen, so a step is checked from both sides and not just on
            // the first arrival.
            if (const auto fault = faultOfStep(from, to); !fault.empty()) return fault;
            // Stairs are checked as a neighbour but never walked onto.
            if (to.m_type >= t_Room::GRID_TYPE_UPSTAIRS || seen[next.y * cells.width() + next.x]) continue;
            seen[next.y * cells.width() + next.x] = true;
            open.push_back(next);
        }
    }
    // Each area reached sets one bit. With 9 areas all reached the bits make 511, and 511 + 1
    // equals 1 << 9; a missing area breaks the equality. The shift limits this to 63 areas.
    return areas + 1 == uint64_t{1} << generator.areaNum() ? "" : "an area that cannot be reached";
}

TEST_F(Generator, EveryRandomFloorCanBeWalked) {
    for (uint32_t seed = 1; seed <= 20000; ++seed) {
        // Every 50th seed gets the larger floor and every 7th the last level, so both meet at each
        // multiple of 350.
        const int side = seed % 50 == 0 ? 48 : 32;
        const bool isLastLevel = seed % 7 == 0;
        Generated first(seed);
        ASSERT_EQ(first.generator.create(side, side, isLastLevel), CMapGenerator::DONE);
        ASSERT_EQ(faultOfFloor(first.generator, isLastLevel), "")
            << "seed " << seed << pictureOf(first.generator.grids());
        // Taken inside the loop so that a report is tied to the seed that caused it.
        ASSERT_THAT(takeProblems(), testing::IsEmpty()) << "seed " << seed << pictureOf(first.generator.grids());

        Generated again(seed);
        again.generator.create(side, side, isLastLevel);
        // Only type, flag and area are compared; a difference in height would pass unnoticed.
        ASSERT_TRUE(std::ranges::equal(first.generator.grids(), again.generator.grids(),
                                       [](const t_Grid& a, const t_Grid& b) {
                                           return a.m_type == b.m_type && a.m_flag == b.m_flag && a.m_area == b.m_area;
                                       }))
            << "seed " << seed;
    }
}

// A save keeps only the seed, so a change in the order of draws would put its player into a wall.
TEST_F(Generator, ASeedKeepsItsFloor) {
    Generated floor(27);
    floor.generator.create(32, 32, false);
    EXPECT_EQ(pictureOf(floor.generator.grids()), R"(
 #######
 #11111#
 #11111#     ################
 #11111# #####44444444444444#
 #11111# #888>44444444444444#
 #11111# #8###44444444444444#
 #11111# #8# #44444444444444#
 #11111# #8# #44444444444444#
 #11111# #8# #44444444444444#
 #11111###8# #44444444444444#
 #11111<888# #44444444444444#
 #11111##### #44444444444444#
 ###^########################
   #555555555#
   #########5#  ###############
 ###########v####3333333333333#
 #000000000000#6>3333333333333#
 #000000000000#6#3333333333333#
 #000000000000#6#3333333333333#
 #000000000000#6#3333333333333#
 #000000000000#6D3333333333333#
 #000000000000<6#######^#######
 #000000000000#6#   #777#
 #000000000000#6#####v#########
 #000000000000#6#2222222222222#
 #000000000000#6#2222222222222U
 #000000000000<6#2222222222222#
 #000000000000#6>2222222222222#
 #000000000000###2222222222222#
 ############## ###############)");
    // Pins the number of draws as well: an extra draw that leaves the picture alone would still
    // shift whatever is drawn from this random afterwards.
    EXPECT_EQ(floor.random.count(), 156);
}

class FixedFloor : public BareMap {
protected:
    // The members below are initialized before this body runs, so they cannot rely on the
    // templates; only create needs them.
    FixedFloor() {
        t_FloorHeader file;
        file.m_aRoom = {drawRoom(1, {"##+####", "#.....#", "E.....+", "#.....#", "#######"}),
                        drawRoom(2, {"##E##", "#...#", "#...#", "#...#", "#####"})};
        loadInto(map, file);
    }

    t_Floor record = twoRoomFloor(1, 1, 2);
    Generated floor{5};
};

TEST_F(FixedFloor, JoinsTemplatesAndTurnsTheirEntrancesIntoStairs) {
    ASSERT_EQ(floor.generator.create(record, false), CMapGenerator::DONE);
    // The entrances E become stairs, the unused '+' in the top wall is closed, and the second room
    // gets a door in its west wall where its template has none.
    EXPECT_EQ(pictureOf(floor.generator.grids()), R"(
    #######       ##D##
    #00000#########111#
    U00000<2222222>111#
    #00000#########111#
    #######       #####)");
    EXPECT_EQ(floor.random.count(), 6) << "two for the place of each room, one for each door";
    EXPECT_EQ(faultOfFloor(floor.generator, false), "");

    // The rectangle covers the ground without the walls: the stairs lie at m_lx - 1 and the east
    // entrance is answered with the ground cell at m_hx. North has no door here, so the answer is
    // the middle of the 5 by 3 ground.
    const GridRect& west = floor.generator.rooms()[0].m_rect;
    EXPECT_EQ(floor.generator.grids().at(west.m_lx - 1, west.m_ly + 1).m_height, 9882);
    EXPECT_EQ(floor.generator.getEntrancePosition(0, Dir::East), Grid::grid2pos(west.m_hx, west.m_ly + 1));
    EXPECT_EQ(floor.generator.getEntrancePosition(0, Dir::North), Grid::grid2pos(west.m_lx + 2, west.m_ly + 1));

    Generated last(5);
    last.generator.create(record, true);
    EXPECT_EQ(faultOfFloor(last.generator, true), "");
}

TEST_F(FixedFloor, RefusesDataThatCannotBeBuilt) {
    // Each entry damages one thing in a fresh copy of the good record. For the largest size, 65535
    // * 65535 exceeds a signed 32-bit integer, so a plain int product could not be used to reject
    // it.
    const std::vector<std::pair<std::string, std::function<void(t_Floor&)>>> cases = {
        {"can't find room 000_000_00009", [](t_Floor& f) { f.m_aRoomData[1].m_mRoom = 9; }},
        {"can't find rect=7", [](t_Floor& f) { f.m_aCouple[0].m_idRect1 = 7; }},
        {"room is outside the floor:1", [](t_Floor& f) { f.m_width = 13; }},
        {"road is outside the floor:2", [](t_Floor& f) { f.m_aCouple[0].m_v_or_h = 0, f.m_height = 11; }},
        {"floor is too large:(65535,65535)", [](t_Floor& f) { f.m_width = f.m_height = 65535; }},
        {"can't find room of stairs:5", [](t_Floor& f) { f.m_enterId = 5; }},
    };
    for (const auto& [message, damage] : cases) {
        t_Floor damaged = record;
        damage(damaged);
        EXPECT_EQ(Generated(5).generator.create(damaged, false), CMapGenerator::BAD_DATA) << message;
        EXPECT_THAT(takeProblems(), testing::Contains(message));
    }
}

TEST_F(FixedFloor, PutsStairsIntoAnAwkwardRoomOrGivesUp) {
    t_FloorHeader file;
    // The one cell with floor in front of it is never drawn, since it is in the top row.
    file.m_aRoom = {drawRoom(3, {"#####", "#T..#", "#T.T#", "#T.T#", "#####"}),
                    drawRoom(4, {"#####", "#T.T#", "#T.T#", "#T.T#", "#####"})};
    loadInto(map, file);
    ASSERT_EQ(floor.generator.create(twoRoomFloor(1, 1, 3), false), CMapGenerator::DONE);
    // The top ground row of template 3 is "#T..#", so only its right end has floor beside a side
    // wall, and the stairs go into the east wall there.
    const GridRect& east = floor.generator.rooms()[1].m_rect;
    EXPECT_THAT(cellsOfType(floor.generator.grids(), t_Room::GRID_TYPE_DOWNSTAIRS),
                testing::ElementsAre(Grid(east.m_hx + 1, east.m_hy)));

    // In template 4 a T stands beside both side walls in every row. The middle column does reach
    // the top and bottom walls, but stairs are not put there.
    EXPECT_EQ(Generated(5).generator.create(twoRoomFloor(1, 1, 4), false), CMapGenerator::BAD_DATA);
    EXPECT_THAT(takeProblems(), testing::ElementsAre("can't find a place for stairs:63"));
}

TEST_F(FixedFloor, ChunksLieSideBySideWithTheDoorsAskedFor) {
    // Bit n of the last value opens the wall in direction n: 0b0010 is east, 0b1100 south and
    // west. The '^' doors come from the template's own entrance.
    std::vector<t_ChunkMapCreate> chunks = {{{}, 2, 0, 0, 0b0010}, {{}, 2, 5, 1, 0b1100}};
    int water = 0;
    int noCollider = 0;
    ASSERT_EQ(floor.generator.create(water, noCollider, chunks), CMapGenerator::DONE);
    // The chunks span 5 + 5 = 10 columns and 1 + 5 = 6 rows, and a margin of one cell on each side
    // makes 12 by 8.
    EXPECT_EQ(std::pair(floor.generator.width(), floor.generator.height()), std::pair(12, 8));
    EXPECT_EQ(pictureOf(floor.generator.grids()), R"(
      ##^##
 ##^###000#
 #000#<000#
 #000>#000#
 #000###v##
 #####)");

    // A negative position is refused with a single report, even on a generator that has just built
    // a floor.
    chunks[1].m_x = -3;
    EXPECT_EQ(floor.generator.create(water, noCollider, chunks), CMapGenerator::BAD_DATA);
    EXPECT_EQ(takeProblems().size(), 1u);
}

}  // namespace
}  // namespace brisel::maptest
