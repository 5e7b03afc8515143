/*
 * Draws small maps as rows of characters, packs them and checks the binary floor file that comes
 * out. A shared legend gives the characters their meaning, and the fixture's helpers wrap rows
 * into YAML for a single room or for a whole world of blocks. The tests then look at what the
 * packer worked out by itself, such as borders, cliffs, filler heights and doors, and at the maps
 * it refuses. Rows are written from north to south, while cells are counted from the south-west.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <fstream>

#include "map/cell.h"
#include "map/floor_data.h"
#include "pack/frame/packer.h"
#include "support/temp_folder.h"

namespace brisel::test {
namespace {

// A mark after a character raises its cell: ' by one level and \" by two. Rows that use marks
// separate their cells with spaces.
constexpr std::string_view MAP_LEGEND = R"(
legends:
  l:
    ".": {}
    ":": {floor: gravel}
    "#": {type: wall0}
    "~": {floor: water}
    "^": {type: slope, dir: south}
    "+": {type: change_area_door, params: [2, gimmick:4]}
    "@": {arrival: 255.48.0, dir: east}
    E: {type: entrance}
    N: {type: npc, params: [10.0.1, 1, 2]}
)";

class MapKind : public testing::Test {
protected:
    /// Answers the mistakes.
    std::vector<std::string> pack(const std::string& yaml) {
        std::ofstream(m_content / "maps.yaml") << MAP_LEGEND << yaml;
        pack::Packer packer(m_content.path(), m_cache.path());
        packer.run({"maps"});
        // Read before the errors are returned, so a test can look into the file straight after
        // checking them.
        file.read(packer.package({0, 4, 2}).assets().at(0).bytes);
        return packer.errors();
    }

    static std::string drawn(const std::vector<std::string>& rows) {
        // Rows are joined by a backslash and an n, which the quoted YAML string turns into line
        // breaks. A quote mark inside a row therefore has to arrive already escaped.
        return fmt::format(R"({{use: l, cells: "{}"}})", fmt::join(rows, "\\n"));
    }

    /// Block 250.1.1 with these rows in its south-west corner, in a world of `filler`.
    static std::string worldOf(std::vector<std::string> corner, char filler) {
        // Empty rows go on top, which pushes the given ones to the south edge, and walls then fill
        // each row to the east. There may be at most 16 rows, or the unsigned subtraction wraps
        // around.
        corner.insert(corner.begin(), 16 - corner.size(), "");
        for (std::string& row : corner) row.resize(16, '#');
        return fmt::format("filler: {}\nblocks: {{250.1.1: {}}}", drawn({16, std::string(16, filler)}), drawn(corner));
    }

    const t_Room& room(MulId id) const {
        // The id must exist in the file, because the search result is used without a check.
        return *std::ranges::find(file.m_aRoom, id.m_value, [](const t_Room& each) { return each.m_mId.m_value; });
    }

    t_FloorHeader file;

private:
    TempFolder m_content;
    TempFolder m_cache;
};

TEST_F(MapKind, DerivesBordersFillerEdgesCliffsAndExits) {
    const std::string sea = "\nbeyond: " + drawn({16, std::string(16, '~')});
    ASSERT_THAT(pack(worldOf({"..#.", "@::#", "~N.#"}, '#') + sea), testing::IsEmpty());
    // 250.2.2 is filler and has no water; 250.3.1 lies beyond it and is all water, 16 times 16
    // cells. Adding 0 makes both counts plain ints, to match the pair they are compared with.
    EXPECT_EQ(std::pair(room({250, 2, 2}).m_nWaterGrid + 0, room({250, 3, 1}).m_nWaterGrid + 0), std::pair(0, 256));
    EXPECT_EQ(file.m_aRoom.size(), 144u);
    const t_Room& block = room({250, 1, 1});
    EXPECT_EQ(std::pair(block.m_nWaterGrid, block.m_nNoColliderGrid), (std::pair<uint16_t, uint16_t>(1, 1)));
    // Cells 1 to 16 are the block's own and 0 and 17 repeat its neighbours. Column 17 here shows
    // the water at the block's corner, but such a border is not counted as the room's water.
    EXPECT_EQ(room({250, 0, 1}).cell(17, 1).floor, t_Room::FLOOR_TYPE_WATER) << "the neighbour's border";
    EXPECT_EQ(room({250, 0, 1}).m_nWaterGrid, 0);
    // The upper four bits mark the sides with an edge. Bit 1 is east, and it is clear because the
    // next cell is gravel too.
    EXPECT_EQ(block.cell(2, 2).floor, t_Room::FLOOR_TYPE_GRAVEL | 0b1101 << 4) << "no edge to the east";
    EXPECT_NE(block.cell(1, 2).flag & t_Room::FLAG_WALLKIND_MASK, 0) << "the bank";
    EXPECT_EQ(block.cell(3, 1).flag, 0);
    // The id 10.0.1 takes two entries of 16 bits, 10 << 8 and 1, and the parameters 1 and 2
    // follow.
    EXPECT_THAT(block.cell(2, 1).param, testing::ElementsAre(10 << 8, 1, 1, 2));
    EXPECT_EQ(block.cell(1, 3).type, t_Room::GRID_TYPE_FLOOR);
    EXPECT_EQ(block.cell(4, 3).type, t_Room::GRID_TYPE_CANNOT_POP) << "walled in";

    const t_FloorData& start = file.m_aFloorData.at(0);
    EXPECT_EQ(std::tuple(start.m_mId.m_value, start.m_x, start.m_y, start.m_dir),
              std::tuple(MulId::Id(255, 48, 0), 16, 17, 1));
    EXPECT_EQ(file.m_aPopData.back().m_mId, t_PopData::DEFAULT_ID);
}

// The filler rises above the block's rim beside it, corners too, so that no fall off the rim comes down in the filler.
TEST_F(MapKind, RaisesTheFillerAboveEveryBlockBesideIt) {
    std::vector<std::string> rows(15, std::string(16, '#'));
    // The south row starts with a cell at level 1 and one at level 2, so the filler beside them
    // must reach 2 and 3.
    rows.push_back(".' .\\\" # # # # # # # # # # # # # #");
    ASSERT_THAT(
        pack(fmt::format("filler: {}\nblocks: {{250.1.1: {}}}", drawn({16, std::string(16, '.')}), drawn(rows))),
        testing::IsEmpty());
    const auto level = [this](MulId block, int x, int y) {
        return (room(block).cell(x, y).height & 7) - t_Grid::LEVEL_BIAS;
    };
    EXPECT_EQ(level({250, 1, 1}, 1, 1), 1);
    EXPECT_EQ(level({250, 0, 1}, 16, 1), 2) << "west of the rim";
    EXPECT_EQ(level({250, 1, 0}, 2, 16), 3) << "south of the higher rim";
    EXPECT_EQ(level({250, 0, 0}, 16, 16), 2) << "beyond the corner";
    EXPECT_EQ(level({250, 0, 1}, 15, 1), 0) << "away from the block";
}

TEST_F(MapKind, LaysOutAFloorWithItsDoors) {
    ASSERT_THAT(
        pack(fmt::format("rooms: {{1: {}, 2: {}}}\nfloors: {{1.0.0: {{layout: A-B, rooms: {{A: 1, B: 2}}, enter: B}}}}",
                         drawn({"#####", "#...#", "#...+", "#...#", "#####"}),
                         drawn({"##E##", "#...#", "+...#", "+...#", "+...#", "#...#", "#####"}))),
        testing::IsEmpty());
    const t_Floor& floor = file.m_aFloor.at(0);
    // The entry is stored as the room's index in the layout, so B gives 1.
    EXPECT_EQ(std::tuple(floor.m_width, floor.m_height, floor.m_enterId, floor.m_aCouple.at(0).m_v_or_h),
              std::tuple(15, 10, 1, 1));
    // A is two rows lower than B and is centred against it, which moves it up by one.
    const t_RoomRect& centred = floor.m_aRect.at(0);
    EXPECT_EQ(std::tuple(centred.m_lx, centred.m_ly, centred.m_hx, centred.m_hy), std::tuple(0, 1, 6, 7));
    const t_RoomDoor& west = room(2).m_aDoors[3];
    // The three passage cells in B's west wall merge into one door that covers rows 2 to 4,
    // counted from the south.
    EXPECT_EQ(std::tuple(west.m_type, west.m_min, west.m_max), std::tuple(37, 2, 4));
    EXPECT_THAT(west.m_param, testing::ElementsAre(2, 0x2004));
    // The passage cell itself becomes wall, as the opening is now described by the door.
    EXPECT_EQ(room(2).cell(0, 3).type, t_Room::GRID_TYPE_WALL0);
    EXPECT_EQ(room(2).cell(2, 6).flag, 2) << "the entrance faces south";
}

TEST_F(MapKind, RefusesMapsThatWouldBreakThePlay) {
    const auto alone = [](const std::vector<std::string>& rows) { return "rooms: {1: " + drawn(rows) + "}\n"; };
    // Uses the same room on both sides, so a room with a passage only to the east fails as B,
    // which needs one to the west.
    const auto inFloor = [&](const std::vector<std::string>& rows) {
        return alone(rows) + "floors: {1.0.0: {layout: A-B, rooms: {A: 1, B: 1}, enter: A}}";
    };
    // The filler rises a level above the block's rim, but no higher than the highest level.
    std::string highest =
        "filler: " + drawn({16, std::string(16, '.')}) +
        "\nblocks:\n  250.1.1:\n    use: l\n    legend: {A: {arrival: 255.48.0, level: 2}}\n    cells: |\n";
    for (int row = 0; row < 15; ++row) highest += "      ################\n";
    highest += "      A\" # # # # # # # # # # # # # # #\n";
    for (const auto& [complaint, yaml] : std::vector<std::pair<std::string, std::string>>{
             {"row 2 has 2 cells", alone({"...", ".."})},
             {"the legend lacks Q", alone({".Q"})},
             {"water lies at two levels", alone({"~ ~'"})},
             {"a slope must be sunk", alone({".' .' .'", ".' ^ ."})},
             {"a passage must lie in a wall", alone({"+##", "#.#", "###"})},
             {"is smaller than 5 by 5", inFloor({"###", "+.+", "###"})},
             {"lacks a full ring", inFloor({"##.##", "#...#", "+...+", "#...#", "#####"})},
             {"needs a passage in both rooms", inFloor({"#####", "#...#", "#...+", "#...#", "#####"})},
             {"walk out of the world (row 16, column 1)", highest},
         }) {
        // Exactly one complaint may come, so each map must be sound apart from the mistake it
        // shows.
        EXPECT_THAT(pack(yaml), testing::ElementsAre(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace brisel::test
