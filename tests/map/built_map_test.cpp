/*
 * Builds maps from rooms drawn as text and checks what the game then asks of them: ground heights,
 * sweeps, paths, objects, stairs, spawn groups and areas. A test fills a floor file, loads it into
 * the map manager, starts a build and waits for it to end. A build runs over several steps, so the
 * call that starts it says only whether it was taken on, and waiting tells whether it worked.
 * World maps, single rooms and dungeon floors go through the same manager, which is why several
 * tests build twice and look at what is left from the first. A complaint that a test doesn't take
 * from the log fails it at the end.
 */
#include "characters/actor/collide_protocol.h"
#include "core/save/floor_save_data.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "map/area/area.h"
#include "map/area/area_info.h"
#include "map/generator/map_generator.h"
#include "map_fixture.h"
#include "mapobjects/chests/treasure.h"
#include "mapobjects/doors/change_area_block.h"
#include "mapobjects/doors/door_interface.h"
#include "support/stages/map_stage.h"

namespace brisel::maptest {
namespace {

/// Keeps out of solid cells, and on foot out of holes and water when it is `careful`.
struct Mover : IHaveEnter {
    // Asks the map through its global instance, so the answer follows the map as it is at the
    // moment of the call. The second argument plays no part.
    bool isEnter(Grid g, float) const override {
        const t_Grid cell = CMap::Instance()->Item(g.x, g.y);
        return cell.m_type != t_Room::GRID_TYPE_NONE && cell.m_type < t_Room::GRID_TYPE_CANNOT_ENTER &&
               !(careful && cell.isDrop());
    }
    bool isAir() const override { return flies; }
    bool isAquatic() const override { return false; }

    bool flies = false;
    bool careful = false;
};

constexpr MulId TEST_ROOM{255, 50, 90};

class BuiltMap : public testing::Test, public test::MapStage {
protected:
    void TearDown() override { EXPECT_THAT(log.problems(), testing::IsEmpty()); }

    void add(t_FloorHeader file) {
        // The file is taken by value, so the default spawn data is added to this copy and not to
        // the caller's.
        file.m_aPopData.push_back(popData(t_PopData::DEFAULT_ID));
        loadInto(map(), file);
    }

    /// Builds the room as the inside of a building, with dungeon walls. Its cell (x, y) is the map's (x + 1, y + 1).
    bool buildRoom(const t_Room& room, const std::function<void(t_FloorData&)>& change = {}) {
        t_FloorHeader file;
        file.m_aRoom = {room};
        file.m_aFloorData = {dungeonOf(0, {})};
        // The place must carry the id of the room, because the map is asked for by that id below.
        file.m_aFloorData[0].m_mId = TEST_ROOM;
        // Runs last, so a test can override anything set above before the file is loaded.
        if (change) change(file.m_aFloorData[0]);
        add(file);
        EXPECT_EQ(map().createOneRoomMap(TEST_ROOM), CMap::BUILD_STARTED);
        return awaitBuild();
    }

    // Counts instead of searching, so that a node built twice shows up as well as a missing one.
    static size_t nodesNamed(std::string_view name) {
        return std::ranges::count(engine::rootNodes(), name, &Node::name);
    }
};

/// World block (1, 1), which holds the cells 16..31, and level ground east of it.
class Terrain : public BuiltMap {
protected:
    Terrain() {
        std::vector<std::string> rows(18, std::string(18, '.'));
        t_FloorHeader file;
        // Copies the rows while they are still all level. The changes below reach the second room
        // alone.
        file.m_aRoom = {drawRoom({250, 2, 1}, rows)};
        //          column 16       24     31
        rows[11] = "...111............";  // row 21
        rows[12] = "...1^1..~~..O..#..";  // row 20
        rows[14] = "...............T..";  // row 18
        // Adding another room can move this one in memory, so the reference must not be used after
        // the next emplace_back.
        t_Room& block = file.m_aRoom.emplace_back(drawRoom({250, 1, 1}, rows));
        // Counts from the lower left corner, border included: this is the '#' drawn above, cell
        // (30, 20) of the map.
        block.cell(15, 5).type = t_Room::GRID_TYPE_CANNOT_ENTER;
        // A house in a block that comes within reach when the player walks east, whose model loads meanwhile.
        t_Room& east = file.m_aRoom.emplace_back(drawRoom({250, 3, 0}, std::vector(18, std::string(18, '.'))));
        east.cell(8, 8).type = t_Room::GRID_TYPE_BUILDING;
        east.cell(8, 8).param = {1, 0};
        file.m_aPopData = {popData({250, 1, 1}), popData({250, 2, 1})};
        add(file);
        map().createWorldMap(1, 1);
        awaitBuild();
    }

    static Vec3 at(int x, int y, float height = 0.0f) { return Grid(x, y).getPosition(height); }

    Mover mover;
};

TEST_F(Terrain, HasGroundOnSlopesAndSeamsButNotInHolesOrWater) {
    // A raised cell is 2 high and a slope climbs that over the length of one cell, so its middle
    // lies at 1, and half a unit further down it is 0.5. A point far below the ground finds it
    // too, as the -50 shows. Holes and water have none.
    const std::vector<std::pair<Vec3, std::optional<float>>> cases = {
        {at(17, 17), 0.0f},        {at(19, 20), 1.0f},  {at(19, 20) - Vec3(0, 0, 0.5f), 0.5f},
        {at(19, 21, -50), 2.0f},   {at(23, 20, 7), {}}, {at(27, 20, 7), {}},
        {{64.0f, 0, 41.0f}, 0.0f}, {at(40, 20), 0.0f},
    };
    for (const auto& [pos, expected] : cases) {
        float h = 0.0f;
        EXPECT_EQ(map().getHeight(h, pos), expected.has_value()) << Grid(pos).ToString();
        // Without ground the height comes back as that of the point asked about, 7 over the hole
        // and the water, and not as 0.
        EXPECT_NEAR(h, expected.value_or(pos.y), 1e-3f) << Grid(pos).ToString();
    }
    EXPECT_NEAR(Node::findInScene("am1-1")->find("water")->position().y, -0.4f, 1e-5f);
}

TEST_F(Terrain, TellsWhetherABodyCanStand) {
    using enum e_CheckGround;
    struct Case {
        const char* what;
        Vec3 pos;
        bool flies;
        e_CheckGround expected;
        std::optional<float> height;
    };
    // A sphere of radius 0.5 touches the slope this much higher than the point below its centre.
    constexpr float ON_SLOPE = 1.354f;
    // The slope rises at 45 degrees, so the sphere touches it 0.5 * 0.707 = 0.354 to the side,
    // where it is that much higher than the 1 below the centre. A step down of 0.9 still counts as
    // ground and 1.1 is a fall. Onto a ledge, a rise of 0.5 is allowed and 0.6 is not. At the rim
    // the centre is over the hole, but the radius reaches 0.2 past its edge.
    for (const Case& c : std::vector<Case>{
             {"level ground", at(17, 17), false, True, 0.0f},
             {"a small step down", at(17, 17, 0.9f), false, True, 0.0f},
             {"a fall", at(17, 17, 1.1f), false, Drop, 1.1f},
             {"up a slope", at(19, 20, 0.5f), false, True, ON_SLOPE},
             {"too far up a slope", at(19, 20, 0.3f), false, False, {}},
             {"just below a ledge", at(19, 21, 1.5f), false, True, 2.0f},
             {"too far below a ledge", at(19, 21, 1.4f), false, False, {}},
             {"water", at(23, 20), false, DropHole, 0.0f},
             {"a hole", at(27, 20), false, DropHole, 0.0f},
             {"the rim of a hole", at(27, 20) - Vec3(0.7f, 0, 0), false, True, 0.0f},
             {"touching a solid cell", at(29, 20) + Vec3(0.6f, 0, 0), false, False, {}},
             {"a seam", {64.0f, 0, 41.0f}, false, True, 0.0f},
             {"flying", at(17, 17, 3), true, True, 3.0f},
             {"flying over a hole", at(27, 20), true, True, 0.0f},
         }) {
        mover.flies = c.flies;
        float h = 0.0f;
        EXPECT_EQ(map().checkGround(h, mover, c.pos, 0.5f), c.expected) << c.what;
        // Where a case gives no height, the value is compared with itself, so it is left open what
        // a refused position returns.
        EXPECT_NEAR(h, c.height.value_or(h), 0.01f) << c.what;
    }
}

TEST_F(Terrain, SweepsStopAtSolidAndHigherCellsAndWalksAtHolesToo) {
    struct Case {
        const char* what;
        Vec3 from, to;
        bool sweeps, walks;
    };
    for (const Case& c : std::vector<Case>{
             {"level ground over a seam", at(25, 17), at(36, 17), true, true},
             {"on the spot", at(17, 17), at(17, 17), true, true},
             {"through a tree", at(28, 18), at(32, 18), false, false},
             {"over a hole", at(26, 20), at(28, 20), true, false},
             {"against a cliff", at(16, 21), at(19, 21), false, false},
             {"off a cliff", at(19, 21, 2), at(16, 21, 2), true, true},
         }) {
        // The sweep knows no mover, so a hole doesn't stop it. Going off the cliff passes in both
        // forms, since lower ground is no obstacle to them.
        EXPECT_EQ(map().checkGrid(c.from, c.to, 0.5f), c.sweeps) << c.what;
        // This form takes the two ends the other way round, the destination first. Swapping them
        // would turn the climb up the cliff into a drop and let it pass.
        EXPECT_EQ(map().checkGrid(mover, c.to, c.from, 0.5f, 0.2f), c.walks) << c.what;
    }
    // The end lies on the border of the tree's cell, which the radius reaches into by 0.5. Callers
    // who need to know whether a body fits at the end have to ask separately.
    EXPECT_TRUE(map().checkGrid(at(29, 18) - Vec3(0.25f, 0, 0), at(30, 18) - Vec3(1, 0, 0), 0.5f))
        << "the end is not looked at";
    // A sweep with either end off the map fails, even though no wall is in the way.
    EXPECT_FALSE(map().checkGrid(at(-5, 17), at(-5, 18), 0.5f)) << "from outside";
    EXPECT_FALSE(map().checkGrid(at(1, 17, 2), at(-5, 17, 2), 0.5f)) << "to outside";
}

TEST_F(Terrain, FindsPaths) {
    // Makes the mover avoid water and holes. Without it the path would lead straight through the
    // water in 4 cells instead of 6.
    mover.careful = true;
    struct Case {
        const char* what;
        Grid start, goal;
        size_t cells;
    };
    for (const Case& c : std::vector<Case>{
             {"on the spot", {17, 17}, {17, 17}, 1},
             {"round the water", {22, 20}, {25, 20}, 6},
             {"over a seam", {29, 17}, {35, 17}, 7},
             {"down a cliff", {18, 21}, {17, 21}, 2},
             {"up a cliff", {17, 21}, {18, 21}, 0},
             {"into a tree", {28, 18}, {30, 18}, 0},
             {"out of a tree", {30, 18}, {28, 18}, 0},
         }) {
        // A path contains both ends and runs from the goal back to the start. An empty one means
        // there is no way, which also holds when the start itself can't be entered.
        const std::vector<Grid> path = map().getPath(mover, c.start, c.goal);
        ASSERT_EQ(path.size(), c.cells) << c.what;
        EXPECT_TRUE(path.empty() || (path.front() == c.goal && path.back() == c.start)) << c.what;
    }
    // Among equals the cell opened first wins, and east is opened before north.
    EXPECT_THAT(map().getPath(mover, {25, 25}, {26, 26}),
                testing::ElementsAre(Grid(26, 26), Grid(26, 25), Grid(25, 25)));
}

TEST_F(Terrain, TheNextBlockFillsTheOtherSlotAndKeepsTheMeshes) {
    EXPECT_EQ(std::tuple(map().loadResult(), map().area(), map().originx(), map().originy()), std::tuple(0, 0, -1, -1));
    EXPECT_EQ(map().getArea()->areamesh()->getCameraRect(), Vec4(32, 32, 64, 60));
    // The column just past the block joins it to its neighbour. The block's own last column and
    // the corner cell beyond it are no joints.
    EXPECT_TRUE(map().getGrid(32, 16).isMapJoint());
    EXPECT_FALSE(map().getGrid(31, 16).isMapJoint() || map().getGrid(32, 32).isMapJoint());

    // Weak references tell whether these very nodes survive. Finding a node of the same name later
    // would not show that it had been built anew.
    const Ref<Node> kept = Node::findInScene("am1-1");
    const Ref<Node> distant = Node::findInScene("am0-1");
    map().createWorldMap(2, 1);
    // The player stands on the old block's cells all the while the new blocks load.
    ASSERT_TRUE(map().isBuilding());
    // The first pass looks while the build is still running, the second after it has ended. The
    // old block's cells must read the same both times.
    for (const bool isBuilt : {false, true}) {
        EXPECT_EQ(map().getGrid(30, 20).m_type, t_Room::GRID_TYPE_CANNOT_ENTER) << isBuilt;
        EXPECT_EQ(map().getGrid(30, 18).m_type, t_Room::GRID_TYPE_TREE0) << isBuilt;
        ASSERT_TRUE(awaitBuild());
    }
    // The new block is in slot 1, while the area in use is still 0: building doesn't move the
    // player over.
    EXPECT_EQ(std::tuple(map().loadResult(), map().area(), map().id().m_value), std::tuple(1, 0, MulId::Id(250, 2, 1)));
    // Block (1, 1) is still near and keeps its node, (0, 1) is out of reach and gone, and (3, 1)
    // is new. Each of the near ones is there once.
    EXPECT_TRUE(kept && !distant && nodesNamed("am3-1") == 1 && nodesNamed("am1-1") == 1);
}

TEST_F(BuiltMap, WallsReachDownToEachLowerNeighbour) {
    ASSERT_TRUE(buildRoom(drawRoom(TEST_ROOM, {"..."})));
    CAreaInfo info(nullptr, 0, {}, *map().getArea()->areamesh());
    const t_Room room = drawRoom(1, {"#1~", "O#.", ".^.", ".1."});
    CellArray cells(3, 4);
    for (int i = 0; i < 12; ++i) cells.at(i % 3, i / 3).set(room.m_grid[i], 0);
    using Heights = CAreaInfo::WallHeights;
    // The order is north, east, south, west. Cell (1, 2) is the '#': the raised cell to the north
    // is level with it, the floor to the east is one step lower, and the hole to the west takes
    // the wall one step further down, to 2.
    EXPECT_EQ(info.wallHeights(1, 2, cells), (Heights{0, 1, 0, 2})) << "none above a slope that leads up to it";
    // The slope to the north begins at floor level on this side, so it needs a wall like the floor
    // does. Beyond the array there is no neighbour and the height is 0.
    EXPECT_EQ(info.wallHeights(1, 0, cells), (Heights{1, 1, 0, 1})) << "at the edge of the array";
    // A hole has no walls of its own, which is told apart from four walls of height 0.
    EXPECT_EQ(info.wallHeights(0, 2, cells), std::nullopt);
}

TEST_F(BuiltMap, WallModelsStayBelowTheVertexLimit) {
    ASSERT_TRUE(buildRoom(drawRoom(TEST_ROOM, {".."})));
    auto& mesh = Node::create("crowded").addComponent<CAreaMesh>();
    mesh.load(*map().getFloorData(TEST_ROOM), 0);
    CAreaInfo info(&mesh.node(), 0, {}, mesh);
    // Two pieces of this size make 65536 vertices, one more than 16-bit indices can count, so the
    // second has to begin a new model.
    engine::Mesh piece({.positions = std::vector<Vec3>(32768)});
    for (int i = 0; i < 2; ++i) info.addWall({}, 0, piece);
    ASSERT_TRUE(mesh.build(info, 0));
    for (const char* name : {"wall0", "wall1"})
        EXPECT_EQ(mesh.node().find(name)->component<engine::Renderer>()->mesh->positions.size(), 32768u);
}

TEST_F(BuiltMap, ABlockOfTheWrongSizeIsReportedAndBuiltAsFarAsItGoes) {
    t_FloorHeader file;
    // The block is 20 wide and 10 high instead of 18 by 18. Its lowest row is row 15 of the map,
    // so ten rows reach up to 24 and row 25 stays empty.
    file.m_aRoom = {drawRoom({250, 1, 1}, std::vector<std::string>(10, std::string(20, '.')))};
    file.m_aPopData = {popData({250, 1, 1})};
    add(file);
    map().createWorldMap(1, 1);
    ASSERT_TRUE(awaitBuild());
    EXPECT_EQ(log.take("map data size is illegal:"), 2u);
    EXPECT_EQ(map().getGrid(31, 24).m_type, t_Room::GRID_TYPE_FLOOR);
    EXPECT_EQ(map().getGrid(31, 25).m_type, t_Room::GRID_TYPE_NONE);
}

TEST_F(BuiltMap, CellsBecomeObjectsSceneryOrComplaints) {
    struct Case {
        // The type and parameters as the file has them, the type the map holds once built, and the
        // complaint expected. An empty complaint asks for silence, which is checked when the test
        // is torn down.
        uint8_t type;
        std::vector<uint16_t> param;
        uint8_t typeAfter;
        std::string complaint;
    };
    const std::vector<Case> cases = {
        {16, {0, 0, 280}, 2, ""},
        {32, {1, 5}, 2, ""},
        {96, {}, 2, ""},
        {144, {}, 144, ""},
        {144, {1}, 144, ""},
        {193, {7}, 1, ""},
        {60, {}, 60, ""},
        {16, {}, 16, "map object has no parameter:area = 0:type = 16"},
        {16, {0, 0}, 2, "map object initialize error:area = 0:type = 16:param = 2"},
        {17, {77}, 17, "can't find gameobject:rwbx77:area:0"},
        {32, {0}, 32, "flag door param num is illegal:kind,flag-indexarea = 0:type = 32:param = 1"},
        {37, {}, 37, "change area door type is illegal parameter num:0"},
        {48, {0, 1}, 48, "warp type is illegal!!"},
        {50, {0, 1, 2}, 50, "building/dungeon param length is illegal:3"},
        {157, {}, 157, "grid type is illegal:157"},
        {200, {1, 2}, 1, "Npc param is too short!:000_001_00002(2)"},
        {200, {1, 2, 0, 0}, 1, "can't find npc town id:000_001_00002"},
        {200, {1, 2, 0, 0, 299}, 1, ""},
    };
    // One cell for each case, all in a single row, so that one build covers them all.
    t_Room room = drawRoom(TEST_ROOM, {std::string(cases.size(), '.')});
    for (size_t i = 0; i < cases.size(); ++i) {
        room.m_grid[i].type = cases[i].type;
        room.m_grid[i].param = cases[i].param;
        room.m_grid[i].flag = Dir::East;
    }
    ASSERT_TRUE(buildRoom(room));
    for (int i = 0; i < std::ssize(cases); ++i) {
        // The room's cell (i, 0) lies at (i + 1, 1) on the map, so case 0 is found at x = 1.
        EXPECT_EQ(map().getGrid(i + 1, 1).m_type, cases[i].typeAfter) << "case " << i;
        // Taking the complaint also removes it from the log. Exactly one is expected, so a message
        // repeated for the same cell fails.
        EXPECT_TRUE(cases[i].complaint.empty() || log.take(cases[i].complaint) == 1) << cases[i].complaint;
    }

    EXPECT_EQ(map().dungeonNo(), 255);
    EXPECT_EQ(map().getPosition(193, 7).position, Grid::grid2pos(6, 1));
    // The door's id is made of the room's 255, the cell type 32 and the index 5 from its
    // parameters.
    EXPECT_NE(map().getArea()->areamesh()->search<IDoor>({255, 32, 5}), nullptr);
    const Vec3 between = Grid::grid2pos(4, 1);
    // The third argument is the least cosine between the direction and a chest. At -1 every
    // direction counts, and the chest at cell 1, three cells to the west, is nearer than the one
    // at cell 9.
    EXPECT_EQ(map().searchMapObject<CTreasure>(between, Angle::halfPI, -1.0f, 20.0f)->position(), Grid::grid2pos(1, 1));
    // With 0.5 just the part ahead counts, which is east here, so the nearer chest behind is
    // passed over.
    EXPECT_EQ(map().searchMapObject<CTreasure>(between, Angle::halfPI, 0.5f, 20.0f)->position(), Grid::grid2pos(9, 1));
    // A cell is 2 wide, so the nearest chest is exactly 6 away. The range doesn't include its end,
    // and nothing is found.
    EXPECT_THAT(map().searchMapObjects<CTreasure>(between, 0, -1.0f, 6.0f), testing::IsEmpty());

    Node* first = map().createTreasureForDrop();
    Node* second = map().createTreasureForDrop();
    map().releaseTreasureForDrop(first);
    map().releaseTreasureForDrop(second);
    // Released chests are used again, the one released last coming first.
    EXPECT_EQ(map().createTreasureForDrop(), second);
}

TEST_F(BuiltMap, AKillIsCountedOnceByEachSleepingGroup) {
    ASSERT_TRUE(buildRoom(drawRoom(TEST_ROOM, {"..."})));
    constexpr uint32_t MONSTER = 5;
    t_PopData groups = popData(1);
    // The number of kills each group waits for. The groups that need one stand between those that
    // need two, so an early end of the loop over the groups would show.
    for (const uint32_t kills : {2, 2, 1, 1, 2}) {
        t_NpcPops& group = groups.m_aPops.emplace_back();
        group.m_eCondition = e_PopCondition::Killed;
        group.m_params = {MONSTER, kills};
    }
    // The saved states are kept apart from the groups they belong to and are matched by their
    // order, so the marks below follow the list above.
    const auto saved = CMap::createSaveData(1, groups);
    const auto awake = [&] {
        std::string marks;
        for (const t_PopSaveData& group : saved->m_aPopSaveData)
            marks += group.m_state == e_PopState::Sleep ? '.' : 'x';
        return marks;
    };
    CArea& area = *map().getArea();
    // The area gets a pointer to the local groups, which therefore have to outlive its use.
    area.setPopData(&groups, saved);
    area.onKilled(MONSTER);
    step();
    // The groups that wanted one kill are awake. The others have counted this one and need just
    // one more.
    EXPECT_EQ(awake(), "..xx.");
    // Sleeping groups are still to come, so the area can't count as cleared although no monster is
    // in it.
    EXPECT_FALSE(area.isWipeout());
    area.onKilled(MONSTER);
    step();
    EXPECT_EQ(awake(), "xxxxx");
    EXPECT_TRUE(area.isWipeout());
}

TEST_F(BuiltMap, ABuildThatLacksSomethingBreaksOffAndTheNextOneWorks) {
    t_FloorHeader file;
    file.m_aFloorData = {dungeonOf(9, {1})};
    file.m_aFloor = {twoRoomFloor(1, 77, 0)};
    add(file);
    // The ways to fail differ in when they show: some builds start and break off while loading,
    // others are turned down at once. All must end in the same load result.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"can't load area mesh",
         [&] { buildRoom(drawRoom(TEST_ROOM, {".."}), [](t_FloorData& place) { place.m_mAssetId = 99; }); }},
        {"can't find room 000_000_00077", [&] { EXPECT_EQ(map().create(9, 0), CMap::BUILD_STARTED); }},
        {"can't find room:250_012", [&] { map().createWorldMap(11, 5); }},
        {"this id is not room!!",
         [&] {
             EXPECT_EQ(map().createOneRoomMap({1, 0, 0}), CMap::BUILD_REFUSED);
         }},
        {"can't find floor data:", [&] { EXPECT_EQ(map().createEventMap(5, {}), CMap::BUILD_LACKS_DATA); }},
    };
    for (const auto& [complaint, build] : cases) {
        build();
        EXPECT_FALSE(awaitBuild()) << complaint;
        EXPECT_EQ(map().loadResult(), CMap::RESULT_LOAD_BREAK) << complaint;
        EXPECT_TRUE(log.contains(complaint)) << complaint;
        // Drops the follow-up messages of this failure too, so that they don't pass for those of
        // the next case.
        log.clear();
    }

    // What broke off leaves the state at loading, which must not keep the next builds out.
    EXPECT_EQ(map().createWorldMap(11, 5), CMap::BUILD_STARTED);
    EXPECT_FALSE(awaitBuild());
    EXPECT_TRUE(log.contains("can't find room:250_012"));
    log.clear();
    ASSERT_EQ(map().create(2, 0), CMap::BUILD_STARTED);
    // While a build is running, neither kind of map can start another. Both calls are refused, but
    // the warning comes once.
    EXPECT_EQ(map().createWorldMap(5, 3), CMap::BUILD_REFUSED);
    EXPECT_EQ(map().create(9, 0), CMap::BUILD_REFUSED);
    EXPECT_EQ(log.take("map is loading now!!"), 1u);
    EXPECT_TRUE(awaitBuild());
    // The refused calls haven't disturbed the running build, which finishes as dungeon 2.
    EXPECT_EQ(map().dungeonNo(), 2);
    // An unknown texture set is reported but doesn't break off the build, unlike a missing model.
    EXPECT_TRUE(buildRoom(drawRoom(TEST_ROOM, {".."}), [](t_FloorData& place) { place.m_texset = 3; }));
    EXPECT_EQ(log.take("texture set is illegal:3"), 1u);
}

TEST_F(BuiltMap, AFloorThatIsNotThereLeavesTheMapAsItWas) {
    t_FloorHeader file;
    file.m_aFloorData = {dungeonOf(9, {1})};
    file.m_aFloor = {twoRoomFloor(1, 0, 0)};
    add(file);
    ASSERT_EQ(map().create(9, 0), CMap::BUILD_STARTED);
    ASSERT_TRUE(awaitBuild());
    // Remembered so that a failed call which had already chosen a new seed would be noticed.
    const uint32_t seed = map().seed();
    // The dungeon has one floor, level 0. The level has to be checked before any state changes, or
    // the player would be left on a map that is half replaced.
    EXPECT_EQ(map().create(9, 1), CMap::BUILD_LACKS_DATA);
    EXPECT_EQ(log.take("floor level is illegal"), 1u);
    EXPECT_EQ(std::tuple(map().mapState(), map().loadResult(), map().dungeonNo(), map().level(), map().seed()),
              std::tuple(e_MapState::Dungeon, 0, 9, 0, seed));
}

TEST_F(BuiltMap, BothStairsOfAFloorWithOneRoomAreOnIt) {
    t_FloorHeader file;
    // The floor with one room is in the middle, so it needs stairs in both directions.
    file.m_aFloorData = {dungeonOf(9, {1, 2, 1})};
    // Cuts a floor of two rooms down to one. The exit, the rectangles, the room data and the
    // couples must agree, so the exit moves to room 0 and the second room goes together with the
    // link to it.
    t_Floor single = twoRoomFloor(2, 0, 0);
    single.m_width = 12;
    single.m_exitId = 0;
    single.m_aRect.resize(1);
    single.m_aRoomData.resize(1);
    single.m_aCouple.clear();
    file.m_aFloor = {twoRoomFloor(1, 0, 0), single};
    add(file);
    for (const uint8_t level : {0, 1}) {
        map().create(9, level);
        // The level is an 8-bit number, which would be printed as a character without the
        // conversion.
        ASSERT_TRUE(awaitBuild()) << int{level};
    }

    ASSERT_EQ(map().generator()->areaNum(), 1);
    map().setArea(0);
    const auto stairsBehind = [&](const Vec3& front, uint8_t dir) {
        const Grid cell(front);
        // The stairs' position is the cell in front of them and the direction points away from
        // them, so one step back leads to the stairs themselves.
        return map().getGrid(cell.x - Dir::dx[dir], cell.y - Dir::dy[dir]).m_type;
    };
    float h = 0.0f;
    for (const bool isUp : {true, false}) {
        const Vec3 pos = isUp ? map().upstairsPos() : map().downstairsPos();
        const uint8_t dir = isUp ? map().upstairsDir() : map().downstairsDir();
        EXPECT_EQ(stairsBehind(pos, dir), isUp ? t_Room::GRID_TYPE_UPSTAIRS : t_Room::GRID_TYPE_DOWNSTAIRS) << isUp;
        EXPECT_EQ(isUp ? map().upstairsArea() : map().downstairsArea(), 0) << isUp;
        // The player arrives on this cell, so it needs ground to stand on.
        EXPECT_TRUE(map().getHeight(h, pos)) << isUp;
    }
}

TEST_F(BuiltMap, AFloorHasItsStairsOneTriggerForEachDoorAndOneAreaInSight) {
    t_FloorHeader file;
    file.m_aFloorData = {dungeonOf(9, {1, 2})};
    file.m_aFloor = {twoRoomFloor(1, 1, 0), twoRoomFloor(2, 0, 0)};
    file.m_aFloor[1].m_bAuto = true;
    file.m_aFloor[1].m_height = 24;
    file.m_aRoom = {drawRoom(1, {"#####", "#...#", "E...#", "#...#", "#####"})};
    // Another way out, which comes later than the stairs.
    file.m_aRoom[0].cell(3, 3).type = t_Room::GRID_TYPE_WARPOUT;
    add(file);
    map().create(9, 0);
    ASSERT_TRUE(awaitBuild());

    const GridRect west = map().generator()->rooms()[0].m_rect;
    // The drawn room has its wall outside the rectangle, which begins at the drawing's cell (1,
    // 1). The 'E' is in the west wall at height 2, so the cell in front of it is one above the
    // lower left corner.
    EXPECT_EQ(map().upstairsPos(), Grid::grid2pos(west.m_lx, west.m_ly + 1));
    EXPECT_EQ(std::tuple(map().upstairsDir(), map().upstairsArea(), map().downstairsArea()),
              std::tuple(Dir::East, 0, 1));
    // Two rooms and a road between them meet at two doors. Each side making its own trigger would
    // give four.
    EXPECT_EQ(nodesNamed("cab"), 2u);

    map().setArea(1);
    EXPECT_EQ(map().id(), MulId(9, 0, 1));
    // Both areas at the door hold the same trigger, so it must remain until the second of them
    // lets go.
    EXPECT_EQ(map().getArea(1)->areamesh()->changeareablocks().at(0)->refcnt(), 2);
    float h = 0.0f;
    EXPECT_TRUE(map().getHeight(h, map().downstairsPos()));
    // The stairs up are in area 0, which is out of use now. Its ground must not answer, even
    // though its cells are still loaded.
    EXPECT_FALSE(map().getHeight(h, map().upstairsPos()));

    const auto floorOf = [&](int area) {
        return map().getArea(area)->areamesh()->node().find("floor")->component<engine::Renderer>()->material();
    };
    // Half transparent, so this floor needs a shader that can blend. The other area must keep its
    // own material, or fading one would fade both.
    map().getArea(0)->areamesh()->setAreaColor({1, 1, 1, 0.5f});
    EXPECT_EQ(floorOf(0)->shader()->name, "Custom/CubeObjectAlpha");
    EXPECT_EQ(floorOf(1)->shader()->name, "Custom/CubeObject");
    EXPECT_EQ(floorOf(1)->color(), engine::COLOR_WHITE);
    EXPECT_EQ(std::pair(map().lightPlayer()->intensity, map().lightDay()->intensity), std::pair(1.5f, 0.2f));

    // The nodes are counted after one more step, which gives the destruction time to take effect.
    map().releaseAreaMesh(e_MapState::None);
    step();
    EXPECT_EQ(nodesNamed("cab"), 0u);

    map().create(9, 1);
    ASSERT_TRUE(awaitBuild());
    // This is the last floor of the dungeon, so nothing may lead further down.
    EXPECT_TRUE(
        map().enumrateGrids([](const t_Grid& cell) { return cell.m_type == t_Room::GRID_TYPE_DOWNSTAIRS; }).empty());
}

TEST_F(BuiltMap, ARoadThatBendsAlongItsEdgesHasNoSpawnGroups) {
    // The road of this floor runs along the edges of its rectangle, where monsters cannot appear.
    constexpr MulId ROADS{9, 0, 7};
    t_FloorHeader file;
    file.m_aFloorData = {dungeonOf(9, {1})};
    file.m_aFloor = {twoRoomFloor(1, 0, 0)};
    // The floor points to these groups by id, so they would reach the road if it had room for
    // them.
    file.m_aFloor[0].m_mPop = ROADS;
    t_PopData roads = popData(ROADS);
    t_NpcPops& group = roads.m_aPops.emplace_back();
    group.m_eCondition = e_PopCondition::Killed;
    group.m_params = {5, 1};
    file.m_aPopData = {roads};
    add(file);
    map().create(9, 0);
    ASSERT_TRUE(awaitBuild());
    map().setArea(0);

    // The areas of the rooms come first and the roads after them: with two rooms, the first road
    // is area 2 of 3.
    ASSERT_EQ(std::pair(int{map().generator()->topRoad()}, int{map().generator()->areaNum()}), std::pair(2, 3));
    const GridRect& road = map().getArea(2)->areamesh()->gridRect();
    // At least 4 cells both ways shows that the road bends. A straight one would be narrow, and
    // its size alone would explain the lack of groups.
    EXPECT_GE(std::min(road.width(), road.height()), 4);
    // Without a cell for a monster the road gets no save data, so code that walks over the areas
    // has to expect null here. The room has its own.
    EXPECT_EQ(map().getArea(2)->floorsavedata(), nullptr);
    EXPECT_NE(map().getArea(0)->floorsavedata(), nullptr);
}

}  // namespace
}  // namespace brisel::maptest
