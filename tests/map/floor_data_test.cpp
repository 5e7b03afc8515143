/*
 * Takes floor data from raw bytes to minimap pixels and checks each stage. A hand-built byte list
 * goes through t_FloorHeader and back out through CWriteVariable, while the map tests mostly fill
 * a header in memory and pass it to loadInto before they query the fixture's map. Bad data shows
 * up as text that takeProblems hands over, so the tests compare both the result and the reports.
 * The two tests of single cells need no map.
 */
#include "bare_map.h"
#include "core/save/floor_save_data.h"
#include "core/save/own_data.h"
#include "engine/render/texture.h"
#include "map/area/area_info.h"
#include "map/mini_map.h"

namespace brisel::maptest {
namespace {

using testing::ElementsAre;
using FloorData = BareMap;

// clang-format off
const std::vector<uint8_t> FLOOR_FILE = {
    1,                                                          // places
    3, 0, 49, 255,  7, 0, 0, 51,  37, 0,  20, 0,  2,  1,  12, 0, 0, 0,  2, 0, 0, 10,  1,  0, 0, 0, 3,
    1, 0,                                                       // floors
    0, 0, 0, 3,  0x44, 0x33, 0x22, 0x11,  9, 0, 0, 0,  24, 0,  12, 0,  0, 0xFF,  0,
    1,  4, 5,  1, 0, 0, 1,  2, 0, 0, 1,                         //   its room
    1,  4, 1, 2, 11, 10,                                        //   its rectangle
    1,  1, 4, 6,                                                //   its couple
    1, 0,                                                       // spawn sets
    9, 0, 0, 0,  1, 0x05, 0x90,  8, 0, 0, 0,  0, 0,  0, 0,  6, 0,  7, 0,  0,
    1, 0,                                                       // rooms
    1, 0, 0, 1,  1, 1,  2, 0,  3, 0,
    37, 1, 5, 0, 1, 3,  0, 0, 0, 0,  0, 0, 0, 0,  36, 0, 2, 2,  //   four doors, without a count
    1, 0,  16, 2, 0x13, 2, 1, 0, 0, 1, 0x93, 0x36,              //   one cell
};
// clang-format on

TEST_F(FloorData, ReadsAndWritesTheFileByteForByte) {
    t_FloorHeader file;
    ASSERT_TRUE(file.read(FLOOR_FILE));
    const t_FloorData& place = file.m_aFloorData.at(0);
    EXPECT_EQ(std::tuple(place.m_mBgm.m_value, place.m_x, place.m_y, place.m_dir, place.m_texset), std::tuple(MulId::Id(51, 0, 7), 37, 20, 2, 1));
    EXPECT_EQ(place.m_fcFloorTex.ToString(), "a");
    EXPECT_EQ(place.m_mAssetId, MulId(10, 0, 2));
    const t_Floor& floor = file.m_aFloor.at(0);
    // Numbers are stored low byte first, so 0x44, 0x33, 0x22, 0x11 becomes 0x11223344. The exit
    // byte 0xFF is read as signed and gives -1.
    EXPECT_EQ(std::tuple(floor.m_seed, floor.m_width, floor.m_height, floor.m_enterId, floor.m_exitId), std::tuple(0x11223344u, 24, 12, 0, -1));
    EXPECT_EQ(floor.m_aRoomData.at(0).m_mPop, MulId(1, 0, 2));
    EXPECT_EQ(std::tuple(floor.m_aRect.at(0).m_ly, floor.m_aRect.at(0).m_hx, floor.m_aCouple.at(0).m_idRect1), std::tuple(2, 11, 6));
    EXPECT_THAT(file.m_aPopData.at(0).m_idxFlags, ElementsAre(0x9005));
    const t_Room& room = file.m_aRoom.at(0);
    // Doors vary in length: the first takes six bytes and the other three take four each. The last
    // door's type comes out as 36 only if the lengths before it were followed correctly.
    EXPECT_EQ(std::tuple(room.m_nWaterGrid, room.m_nNoColliderGrid, room.m_aDoors[0].m_max, room.m_aDoors[3].m_type), std::tuple(2, 3, 3, 36));

    t_Grid cell;
    // Area -1 adds no area, which is why m_nArea is 0 below. The two parameters are 16 bits wide:
    // bytes 1, 0 give 1 and bytes 0, 1 give 256.
    cell.set(room.cell(0, 0), -1);
    EXPECT_THAT(std::vector(cell.m_param.begin(), cell.m_param.end()), ElementsAre(1, 256));
    // Floor and variant share the byte 0x13: the low half is floor 3, the high half variant 1.
    EXPECT_EQ(std::tuple(cell.dir(), cell.floor(), cell.floorVariant(), cell.m_nArea), std::tuple(2, 3, 1, 0));
    EXPECT_EQ(std::tuple(cell.height(), cell.cornerLevel(1), cell.cornerLevel(2)), std::tuple(1, 0, 1));

    CWriteVariable writer;
    ASSERT_TRUE(file.write(writer));
    EXPECT_EQ(writer.copybuffer(), FLOOR_FILE);

    // Cuts the file at each length short of the full one. A reader that skips a single bounds
    // check accepts one of these pieces.
    for (size_t length = 0; length < FLOOR_FILE.size(); ++length) {
        EXPECT_FALSE(t_FloorHeader().read(std::span(FLOOR_FILE).first(length))) << length;
    }
    takeProblems();
}

TEST(Cell, HoldsUpToFourDifferentAreas) {
    t_Grid cell;
    // The second 3 is a duplicate and takes no slot, and 5 finds all four slots used. That leaves
    // 3, 7, 0, 9, packed from the lowest byte up as 0x09000703.
    for (const uint8_t area : {3, 7, 3, 0, 9, 5}) cell.addArea(area);
    EXPECT_EQ(cell.m_area, 0x09000703u);
    EXPECT_EQ(cell.m_nArea, 4);
    EXPECT_FALSE(cell.isArea(5));
    // Area 0 is a real area, so a zero byte in m_area proves nothing; only the count tells a used
    // slot from an empty one.
    EXPECT_FALSE(t_Grid().isArea(0));
}

TEST(Cell, InACachedBlockStaysSolidUnlessAnObjectStandsForIt) {
    struct Case {
        int type, params, expected;
    };
    // The cells hold a span into this array, so it must outlive them, and no row may ask for more
    // than its four elements.
    const std::array<uint16_t, 4> params{};
    // A type either stays or becomes 1 or 2, and the number of parameters can decide which: 144
    // stays with one parameter but turns into 2 with two.
    for (const Case& c : std::vector<Case>{{0, 0, 2},   {1, 0, 1},   {4, 0, 4},     {16, 3, 2},    {36, 0, 2},    {40, 1, 40},
                                           {50, 4, 50}, {52, 2, 2},  {62, 0, 62},   {96, 0, 2},    {128, 0, 128}, {136, 0, 136},
                                           {143, 0, 143}, {144, 1, 144}, {144, 2, 2}, {145, 2, 145}, {148, 2, 2},  {152, 2, 2},
                                           {160, 1, 160}, {160, 2, 1}, {170, 0, 170}, {193, 1, 1}, {200, 4, 1},   {201, 4, 2},
                                           {202, 0, 202}}) {
        t_Grid cell;
        cell.m_type = static_cast<uint8_t>(c.type);
        cell.m_param = std::span(params).first(c.params);
        CAreaInfo::setType(cell);
        EXPECT_EQ(cell.m_type, c.expected) << "type " << c.type << " with " << c.params;
    }
}

TEST_F(FloorData, ListsSpawnSetsByLevelAndLeavesOutShortRooms) {
    t_FloorHeader file;
    file.m_aPopData = {popData(1, 2, 4), popData(2, 3, 6)};
    file.m_aRoom = {drawRoom(5, {"..", ".."})};
    file.m_aRoom[0].m_grid.pop_back();
    loadInto(map, file);
    // The sets cover levels 2 to 4 and 3 to 6, so levels 0 and 1 have none and each is reported.
    // The room lost one of its four cells and is left out.
    EXPECT_THAT(takeProblems(), ElementsAre("room has too few cells:000_000_00005", "can't find pop data at 0 level", "can't find pop data at 1 level"));
    EXPECT_EQ(map.tryFindRoom(5), nullptr);
    EXPECT_EQ(map.getPopData(2).size(), 1u);
    EXPECT_THAT(map.getPopData(4), ElementsAre(map.findPopData(1), map.findPopData(2)));
    // Level 9 lies past the last listed level, 6, and gets the list of that level.
    EXPECT_THAT(map.getPopData(9), ElementsAre(map.findPopData(2)));
}

TEST_F(FloorData, FollowsSpawnLinksUntilTheFlagsHold) {
    COwnData own;
    t_FloorHeader file;
    file.m_aPopData = {popData(1), popData(2), popData(3), popData(t_PopData::DEFAULT_ID)};
    file.m_aPopData[0].m_idxFlags = {10};
    file.m_aPopData[0].m_mLinkData = 2;
    file.m_aPopData[1].m_idxFlags = {11};
    file.m_aPopData[2].m_idxFlags = {12};
    file.m_aPopData[2].m_mLinkData = 3;
    loadInto(map, file);

    // Flag 10 is unset, so set 1 passes on to set 2; flag 11 is unset too and set 2 names no link,
    // which leaves the default set.
    EXPECT_EQ(map.findPopData(1)->m_mId, t_PopData::DEFAULT_ID);
    own.setFlag(11);
    EXPECT_EQ(map.findPopData(1)->m_mId, 2u);
    // Set 3 links to itself and its flag never holds, so the search must notice the loop and end
    // with null instead of the default.
    EXPECT_EQ(map.findPopData(3), nullptr);
    EXPECT_THAT(takeProblems(), ElementsAre("pop data links back to itself:000_000_00003"));
}

TEST_F(FloorData, FindsFloorsAndSeedsThem) {
    t_FloorHeader file;
    file.m_aFloorData = {dungeonOf(12, {1, 2}), {}};
    file.m_aFloorData[1].m_mId = t_FloorData::worldmap;
    file.m_aFloor = {twoRoomFloor(1, 0, 0), twoRoomFloor(2, 0, 0)};
    file.m_aFloor[1].m_seed = 0;
    loadInto(map, file);
    EXPECT_EQ(map.getFloorData({250, 7, 3})->m_mId, t_FloorData::worldmap);
    EXPECT_EQ(map.getFloorData({12, 3, 0})->m_mId, MulId(255, 49, 12));

    // Starts as true so that the false expected after level 0 can only come from getFloor.
    bool isLast = true;
    const t_FloorData* dungeon = nullptr;
    const auto seedOf = [&](uint32_t level, BrRandom* random = nullptr) {
        map.getFloor(isLast, dungeon, {12, level, 0}, random);
        return map.seed();
    };
    EXPECT_EQ(seedOf(0), 1u);
    EXPECT_FALSE(isLast);
    // The second floor's seed was cleared to 0, which makes the map pick a new one on each call.
    EXPECT_NE(seedOf(1), seedOf(1));
    EXPECT_TRUE(isLast);

    // A restored seed serves the map's next floor, and that one alone.
    BrRandom ofAWindow;
    // The order of the next three calls matters: the one with its own random gets 77 without using
    // it up, the one without uses it up, and the third gets a fresh seed.
    map.setSeed(77);
    EXPECT_EQ(seedOf(1, &ofAWindow), 77u);
    EXPECT_EQ(seedOf(1), 77u);
    EXPECT_NE(seedOf(1), 77u);

    EXPECT_EQ(map.getFloor(isLast, dungeon, {12, 2, 0}, nullptr), nullptr);
    EXPECT_THAT(takeProblems(), ElementsAre("floor level is illegal:255_049_00012(0F)"));
}

TEST_F(FloorData, SavesOnlyTheAreasVisitedLast) {
    std::vector<t_FloorSaveData> entries(43);
    for (uint32_t i = 0; i < entries.size(); ++i) {
        entries[i].m_id = i + 1;
        // Since 7 and 40 share no factor, the first 40 entries get each index from 1 to 40 once,
        // out of order. The last three get 0. Dropping the lowest indexes leaves those above 8.
        entries[i].m_fsdIndex = i < 40 ? (i * 7) % 40 + 1 : 0;
    }
    map.setFloorSaveData(entries);
    const auto kept = map.enumrateFloorSaveData();
    EXPECT_EQ(kept.size(), CMap::FLOOR_SAVE_DATA_NUM);
    EXPECT_TRUE(std::ranges::all_of(kept, [](const auto& entry) { return entry.m_fsdIndex > 8; }));
    EXPECT_TRUE(std::ranges::is_sorted(kept, {}, [](const auto& entry) { return entry.m_id.m_value; }));

    t_PopData changed = popData(3);
    // Id 3 is i = 2, so its index is 2 * 7 + 1 = 15.
    EXPECT_EQ(map.getFloorSaveData(3, changed)->m_fsdIndex, 15u);
    // The saved entry has no counts for this new group, so it no longer fits: it is reported and
    // replaced by one with two zero counts.
    changed.m_aPops.emplace_back().m_aPop.resize(2);
    EXPECT_THAT(map.getFloorSaveData(3, changed)->m_aPopSaveData.at(0).m_aNpcKilledNum, ElementsAre(0, 0));
    EXPECT_THAT(takeProblems(), ElementsAre("floor save data is illegal:000_000_00003"));
}

TEST_F(FloorData, PaintsTheWorldAndEachNewLayoutOfAFloor) {
    t_FloorHeader file;
    std::vector<std::string> rows(18, std::string(18, '.'));
    rows[16][2] = 'T';
    file.m_aRoom = {drawRoom({250, 1, 0}, rows)};
    loadInto(map, file);
    CMiniMap& minimap = *CMiniMap::Instance();
    EXPECT_EQ(minimap.worldMap()->image().at(17, 176), (Color32{0, 186, 0, 255}));
    EXPECT_EQ(minimap.worldMap()->image().at(16, 176), (Color32{152, 152, 152, 255}));

    const t_Room room = drawRoom(1, {"1#"});
    CellArray cells(3, 2);
    cells.at(1, 1).set(room.cell(0, 0), 0);
    cells.at(2, 0).set(room.cell(1, 0), 1);
    // The wall now belongs to area 0 as well and stretches that area's rectangle down to row 0 and
    // right to column 2. The other rectangle keeps its low corner above its high one, the mark of
    // an area without extent.
    cells.at(2, 0).addArea(0);
    EXPECT_EQ(minimap.createDungeon(1, cells, 2)->image().at(1, 1), (Color32{140, 140, 140, 255}));
    EXPECT_THAT(minimap.rects(), ElementsAre(GridRect{1, 0, 2, 1}, GridRect{65535, 65535, -65535, -65535}));

    // Number and size stay the same and only one cell's floor changes, so an image cached by floor
    // number alone would fail here.
    cells.at(1, 1).m_floor = t_Room::FLOOR_TYPE_GRAVEL_GRASS;
    EXPECT_EQ(minimap.createDungeon(1, cells, 2)->image().at(1, 1), (Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace brisel::maptest
