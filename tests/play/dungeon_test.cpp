#include <set>

#include "characters/camera/follow_camera.h"
#include "characters/monster/npc_base.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/skill_data.h"
#include "core/maths/dir.h"
#include "core/save/flag.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "items/field/pop_disp.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/generator/map_generator.h"
#include "map/map.h"
#include "mapobjects/blocks/movable_block.h"
#include "mapobjects/chests/treasure.h"
#include "mapobjects/doors/locks.h"
#include "mapobjects/floors/bridges.h"
#include "mapobjects/floors/move_floor.h"
#include "mapobjects/props/tool_targets.h"
#include "mapobjects/switches/color_sign.h"
#include "mapobjects/switches/floor_switch.h"
#include "mapobjects/warps/warp.h"
#include "resources/sound/sound_effect_mgr.h"
#include "support/play.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace dungeon {

constexpr uint32_t CELLARS_1 = MulId::Id(1, 0, CWarp::UPSTAIRS);
constexpr uint32_t CELLARS_2 = MulId::Id(1, 1, CWarp::UPSTAIRS);
constexpr uint32_t WOOD = MulId::Id(250, 6, 4);
constexpr uint32_t HILLS = MulId::Id(250, 7, 4);

// The areas of the two floors.
enum { HALL, KEY_ROOM, BRIDGE_ROOM, CANDLE_ROOM, BOW_ROOM, STAIRS_ROOM };
enum { CROSSING, HOOK_ROOM, CHASM, ANTEROOM, FERRY_ROOM, BELT_ROOM, GOAL_ROOM, ARENA, VAULT };

constexpr int gimmick(int index) {
    return t_Flag::Kind_Gimmick | index;
}
constexpr int DOOR_UNLOCKED = gimmick(1);
constexpr int BRIDGE_UP = gimmick(3);
constexpr int WEST_CANDLE = gimmick(4);
constexpr int EAST_CANDLE = gimmick(5);
constexpr int CRYSTAL = gimmick(6);
constexpr int PEG_BROKEN = gimmick(7);
constexpr int GUARDIAN_MET = t_Flag::Kind_Story | 8;
constexpr int GUARDIAN_BEATEN = t_Flag::Kind_Story | 9;

const Vec3 NORTH = engine::VEC3_FORWARD;
const Vec3 EAST = engine::VEC3_RIGHT;

COwnData& own() {
    return *COwnData::Instance();
}
CMap& map() {
    return *CMap::Instance();
}

/// The object of a class that is nearest to a place in the current area.
template <class T>
T& objectAt(const Vec3& place) {
    T* nearest = nullptr;
    const auto gap = [&](T* object) { return length(engine::flattened(object->node().position() - place)); };
    for (IMapObject* object : map().getArea()->areamesh()->mapObjects()) {
        T* candidate = dynamic_cast<T*>(object);
        if (candidate && (!nearest || gap(candidate) < gap(nearest))) nearest = candidate;
    }
    if (!nearest) throw Stuck("the area has no such object");
    return *nearest;
}

/// These tests are about the places, so their monsters are struck down.
void strikeMonsters() {
    Driver::strikeMonsters(nullptr, true);
}

void clearRoom(Driver& game) {
    game.runUntil([] { return strikeMonsters(), map().getArea()->isWipeout(); });
}

/// Where the find that the hero holds up faces, in degrees about the vertical.
float findHeading() {
    const engine::Node* find = engine::Node::findInScene("treasure");
    if (!find) throw Stuck("nothing is held up");
    const Vec3 facing = find->forward();
    return std::atan2(facing.x, facing.z) * engine::RAD_TO_DEG;
}

void jumpTo(Driver& game, int area, int column, int row) {
    map().warp(game.hero(), game.roomCell(area, column, row), area);
    game.runUntil([&] { return !game.hero().blockInput(); });
    clearRoom(game);
}

/// Out by one passage, along the road and in by another.
void travel(Driver& game, const Vec3& out, const Vec3& in) {
    game.cross(out);
    game.cross(in);
}

void give(std::initializer_list<e_TreasureId> treasures) {
    for (const e_TreasureId treasure : treasures) own().setFlag(static_cast<int>(treasure));
    own().calcTreasureLevel(true);
}

TEST_F(Play, KeyAndDoor) {
    newGame();
    for (const int bush : {200, 201, 202}) own().setFlag(gimmick(bush));
    warpInWorld(blockCell(WOOD, 8, 8));
    strikeMonsters();
    leaveBy(cellOfType(t_Room::GRID_TYPE_DUNGEON));
    ASSERT_EQ(map().id(), MulId(1, 0, HALL));

    const Vec3 lockedDoor = roomCell(HALL, 3, 0);
    walkTo(roomCell(HALL, 3, 1));
    runAlong(NORTH, SECOND);
    screenshot("dungeon_locked_door");
    EXPECT_EQ(map().area(), HALL);

    travel(*this, roomCell(HALL, 6, 3), roomCell(KEY_ROOM, 0, 3));
    const Vec3 chest = roomCell(KEY_ROOM, 3, 1);
    EXPECT_FALSE(objectAt<CTreasure>(chest).isAppear());
    clearRoom(*this);
    const uint32_t music = CSoundEffectMgr::Instance()->bgm();
    walkToward(chest, [] { return hero().blockInput(); });
    EXPECT_EQ(own().keynum(), 1);
    window<CMessageBox>();
    screenshot("dungeon_key_chest");
    // The key turns about the vertical, a quarter turn every half second, so that every side of it shows.
    for (int look = 0; look < 3; ++look) {
        const float before = findHeading();
        step(SECOND / 2);
        EXPECT_NEAR(std::fmod(findHeading() - before + 360.0f, 360.0f), 90.0f, 1.0f) << "at look " << look;
    }
    EXPECT_TRUE(objectAt<CTreasure>(chest).isOpen());
    EXPECT_EQ(CSoundEffectMgr::Instance()->bgm(), c_BGM::RareTreasure);
    EXPECT_THAT(readMessage(), testing::HasSubstr("ey"));
    step(SECOND);
    EXPECT_EQ(CSoundEffectMgr::Instance()->bgm(), music);

    travel(*this, roomCell(KEY_ROOM, 0, 3), roomCell(HALL, 6, 3));
    cross(lockedDoor);
    EXPECT_EQ(own().keynum(), 0);
    EXPECT_TRUE(own().checkFlag(DOOR_UNLOCKED));

    jumpTo(*this, STAIRS_ROOM, 3, 3);
    screenshot("dungeon_stairs");
    EXPECT_THAT(openChest(roomCell(STAIRS_ROOM, 1, 1), "dungeon_reward_chest"), testing::Not(testing::IsEmpty()));
    leaveBy(roomCell(STAIRS_ROOM, 3, 0));
    ASSERT_EQ(map().id(), MulId(1, 1, CROSSING));
    screenshot("dungeon_second_floor");
    leaveBy(roomCell(CROSSING, 3, 6));
    ASSERT_EQ(map().id(), MulId(1, 0, STAIRS_ROOM));

    restart();
    continueGame();
    jumpTo(*this, KEY_ROOM, 3, 3);
    EXPECT_TRUE(objectAt<CTreasure>(chest).isOpen());
    runAlong(NORTH, SECOND);
    EXPECT_EQ(own().keynum(), 0);
    jumpTo(*this, HALL, 3, 2);
    cross(lockedDoor);
}

TEST_F(Play, BlockPuzzle) {
    newGame();
    warp(CELLARS_1);
    jumpTo(*this, BRIDGE_ROOM, 3, 7);
    const Vec3 start = roomCell(BRIDGE_ROOM, 2, 6);
    const Vec3 plate = roomCell(BRIDGE_ROOM, 2, 5);
    const Vec3 span = roomCell(BRIDGE_ROOM, 3, 3);
    const auto expectBridge = [&](bool isUp) {
        step(SECOND);
        EXPECT_EQ(own().checkFlag(BRIDGE_UP), isUp);
        EXPECT_EQ(objectAt<CFloatBridge>(span).position().y, isUp ? 0.0f : -8.0f);
        EXPECT_EQ(objectAt<CColorSign>(span).isGlowing(), isUp);
    };
    screenshot("puzzle_bridge_down");
    moveBlock(start, Dir::North, 1);
    expectBridge(true);
    moveBlock(plate, Dir::North, -1);
    expectBridge(false);
    walkTo(roomCell(BRIDGE_ROOM, 3, 4));
    runAlong(NORTH, SECOND);
    EXPECT_EQ(hero().position().y, 0.0f) << "a bridge that is down bars the way";

    moveBlock(start, Dir::North, 1);
    warp(CELLARS_1);
    jumpTo(*this, BRIDGE_ROOM, 3, 5);
    EXPECT_EQ(objectAt<CMovableBlock>(plate).position(), plate);
    expectBridge(true);
    walkTo(span);
    screenshot("puzzle_bridge_up");
    cross(roomCell(BRIDGE_ROOM, 3, 0));
}

TEST_F(Play, BlockGoals) {
    newGame();
    warp(CELLARS_2);
    jumpTo(*this, GOAL_ROOM, 3, 5);
    const auto cell = [](int column, int row) { return roomCell(GOAL_ROOM, column, row); };
    const CMovableBlock& west = objectAt<CMovableBlock>(cell(2, 4));
    moveBlock(cell(2, 4), Dir::North, 1);
    EXPECT_EQ(west.position(), cell(2, 3));

    give({e_TreasureId::Hammer0});
    walkTo(cell(2, 6));
    useTool(e_Treasure::Hammer, -EAST);
    runUntil([&] { return west.position() == cell(2, 4); }, 2 * SECOND);
    runUntil([] { return !hero().blockInput(); });

    moveBlock(cell(3, 4), Dir::North, 2);
    moveBlock(cell(3, 2), Dir::East, 1);
    EXPECT_FALSE(objectAt<CTreasure>(cell(3, 1)).isAppear());
    moveBlock(cell(2, 4), Dir::North, 2);
    walkTo(cell(3, 3));
    screenshot("puzzle_goals");
    EXPECT_THAT(openChest(cell(3, 1), "puzzle_sword"), testing::Not(testing::IsEmpty()));
}

TEST_F(Play, MovingFloors) {
    newGame();
    warp(CELLARS_2);
    jumpTo(*this, FERRY_ROOM, 3, 6);
    const float health = hero().hp();
    const CMoveFloor& ferry = objectAt<CMoveFloor>(hero().position());
    const auto ferryIsNear = [&](int row) { return distance(ferry.position(), roomCell(FERRY_ROOM, 3, row)) < 0.3f; };
    runUntil([&] { return ferryIsNear(3); });
    runUntil([&] { return ferryIsNear(5); });
    runAlong(NORTH, SECOND, [&] { return hero().position().z > ferry.position().z - 0.3f; });
    screenshot("puzzle_ferry");
    runUntil([&] { return ferryIsNear(3); });
    EXPECT_LT(distance(hero().position(), ferry.position()), 1.0f);
    runAlong(NORTH, SECOND / 3);
    openChest(roomCell(FERRY_ROOM, 3, 1), "dungeon_boss_key");
    EXPECT_EQ(hero().hp(), health);

    jumpTo(*this, BELT_ROOM, 3, 7);
    teleport(roomCell(BELT_ROOM, 3, 6));
    const float before = hero().position().z;
    step(SECOND / 4);
    EXPECT_NEAR(before - hero().position().z, 0.5f, 0.05f);
    screenshot("puzzle_belt");

    walkTo(roomCell(BELT_ROOM, 3, 4));
    runUntil([] { return hero().isDrop(); }, 2 * SECOND);
    runUntil([&] { return hero().hp() < health && !hero().isNoOperation(); });
    runUntil([] { return objectAt<CSinkBridge>(roomCell(BELT_ROOM, 3, 4)).animationK() == 1.0f; });
    walkTo(roomCell(BELT_ROOM, 3, 2));
    openChest(roomCell(BELT_ROOM, 3, 1), "dungeon_charm");
    EXPECT_EQ(own().getTreasureLevel(e_Treasure::CharmAttack), 1);
}

TEST_F(Play, Tools) {
    newGame();
    give({e_TreasureId::Candle0, e_TreasureId::Bow0, e_TreasureId::Hook0, e_TreasureId::BombBag0, e_TreasureId::Bomb0});
    const auto awaitFlag = [&](int flag) { runUntil([=] { return own().checkFlag(flag); }, 5 * SECOND); };

    warp(CELLARS_1);
    jumpTo(*this, CANDLE_ROOM, 2, 3);
    useTool(e_Treasure::Candle, -EAST);
    awaitFlag(WEST_CANDLE);
    EXPECT_TRUE(objectAt<CCandleStick>(roomCell(CANDLE_ROOM, 1, 3)).isBurning());
    step(8);
    screenshot("tools_candle");
    walkTo(roomCell(CANDLE_ROOM, 2, 5));
    useTool(e_Treasure::Candle, -EAST);
    awaitFlag(EAST_CANDLE);
    walkTo(roomCell(CANDLE_ROOM, 6, 5), 0.15f);
    useTool(e_Treasure::Bow, NORTH);
    awaitFlag(CRYSTAL);
    screenshot("tools_crystal");
    cross(roomCell(CANDLE_ROOM, 3, 0));
    cross(roomCell(CANDLE_ROOM, 3, 0));
    EXPECT_TRUE(objectAt<CCandleStick>(roomCell(CANDLE_ROOM, 1, 3)).isBurning()) << "lit again on the way back";

    warp(CELLARS_2);
    jumpTo(*this, CHASM, 3, 10);
    const float health = hero().hp();
    useTool(e_Treasure::Hook, NORTH);
    runUntil([] { return hero().position().z > roomCell(CHASM, 3, 9).z; }, 3 * SECOND);
    screenshot("tools_hook");
    runUntil([] { return hero().position().z > roomCell(CHASM, 3, 7).z && !hero().isNoOperation(); }, 3 * SECOND);
    EXPECT_EQ(hero().hp(), health);
    walkTo(roomCell(CHASM, 2, 3));
    runUntil([&] { return hero().hp() < health; }, 5 * SECOND);
    screenshot("tools_trap");
    walkTo(roomCell(CHASM, 4, 6), 0.15f);
    useTool(e_Treasure::Hook, -NORTH);
    runUntil([] { return hero().position().z < roomCell(CHASM, 4, 10).z && !hero().isDrop(); }, 3 * SECOND);

    jumpTo(*this, VAULT, 3, 7);
    openChest(roomCell(VAULT, 2, 5), "dungeon_hammer");
    walkTo(roomCell(VAULT, 3, 5));
    runAlong(NORTH, SECOND);
    EXPECT_LT(hero().position().z, roomCell(VAULT, 3, 4).z);
    useTool(e_Treasure::Hammer, NORTH);
    awaitFlag(PEG_BROKEN);
    step(8);
    screenshot("tools_hammer");
    walkTo(roomCell(VAULT, 3, 3));
    screenshot("dungeon_vault");
    leaveBy(roomCell(VAULT, 3, 1));
    ASSERT_EQ(map().id(), WOOD);

    strikeMonsters();
    const CBurnable& bush = objectAt<CBurnable>(hero().position());
    walkTo(bush.position(), 2.0f);
    useTool(e_Treasure::Candle, bush.position() - hero().position());
    step(SECOND / 2);
    screenshot("tools_bush");
    EXPECT_TRUE(bush.active());
    runUntil([&] { return !bush.active(); }, 2 * SECOND);
    const Vec3 ashes = bush.position();
    warpInWorld(hero().position());
    EXPECT_FALSE(objectAt<CBurnable>(ashes).active()) << "still gone when the map is built anew";

    warpInWorld(blockCell(HILLS, 8, 8));
    strikeMonsters();
    const CBreakable& rock = objectAt<CBreakable>(hero().position());
    walkTo(rock.position(), 2.0f);
    useTool(e_Treasure::BombLevel, rock.position() - hero().position());
    step(SECOND);
    screenshot("tools_bomb");
    runUntil([&] { return !rock.active(); }, 5 * SECOND);
}

void descend(Driver& game) {
    const uint8_t level = map().level();
    const Vec3 stairs = Driver::cellOfType(t_Room::GRID_TYPE_DOWNSTAIRS);
    const auto isInterrupted = [&] {
        EXPECT_FALSE(game.hero().isDrop());
        if (!game.hero().blockInput()) strikeMonsters();
        return map().isChangeArea() || CMainSystem::Instance()->isWarp() || findWindow<CMessageBox>();
    };
    for (int areas = 0; areas < 30 && map().level() == level; ++areas) {
        game.walkToward(Driver::nextPassage(stairs).value_or(stairs), isInterrupted);
        if (findWindow<CMessageBox>()) game.readMessage();  // a monster's chest was in the way
        game.runUntil([] { return !map().isChangeArea() && Driver::isInField(); });
    }
    EXPECT_EQ(map().level(), level + 1);
}

TEST_F(Play, RandomDungeon) {
    for (const uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        options.seed = seed;
        restart();
        newGame();
        warp(MulId::Id(2, 0, CWarp::UPSTAIRS));
        descend(*this);
        screenshot(fmt::format("random_dungeon_{}", seed));

        strikeMonsters();
        cross(findCell([](const t_Grid& cell) {
                  return cell.m_type == t_Room::GRID_TYPE_CHANGE_AREA &&
                         cell.isArea(static_cast<uint8_t>(map().area()));
              }).value());
        const MulId area = map().id();
        const Vec3 place = hero().position();
        const Vec3 stairs = cellOfType(t_Room::GRID_TYPE_DOWNSTAIRS);
        options.seed += 100;
        restart();
        continueGame();
        EXPECT_EQ(map().id(), area);
        EXPECT_LT(distance(hero().position(), place), 0.1f);
        EXPECT_EQ(cellOfType(t_Room::GRID_TYPE_DOWNSTAIRS), stairs);
        descend(*this);
    }
}

TEST_F(Play, HouseAndStatue) {
    newGame();
    const MulId village = map().id();
    const Vec3 door = cellOfType(t_Room::GRID_TYPE_BUILDING);
    leaveBy(door);
    EXPECT_EQ(map().id().Middle(), t_Room::GRID_TYPE_BUILDING);
    screenshot("house_inside");
    leaveBy(cellOfType(t_Room::GRID_TYPE_ENTRANCE));
    EXPECT_EQ(map().id(), village);
    EXPECT_NEAR(distance(hero().position(), door), Grid::SIZE, 0.1f);

    const auto isStatue = [](const t_Grid& cell) { return cell.m_param.size() == 3 && cell.m_param[0] == 10; };
    const Vec3 statue = findCell(isStatue).value();
    const Vec3 front = Dir::delta[map().getGrid(statue).dir()];
    walkTo(statue + front * Grid::SIZE);
    runAlong(-front, SECOND, [] { return hero().blockInput(); });
    window<CMessageBox>();
    screenshot("statue_talk");
    EXPECT_TRUE(map().getArea()->block());
    EXPECT_THAT(readMessage(), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(map().getArea()->block());
    EXPECT_FALSE(hero().blockInput());
}

/// A doorway of the current floor, as its room sees it.
struct Doorway {
    Vec3 middle;
    Vec3 inward;
    Vec3 across;
    int room;
};

/// Every passage of the floor, with its door open.
std::vector<Doorway> openDoorways() {
    const int topRoad = map().generator()->topRoad();
    std::vector<Doorway> doorways;
    for (int y = map().originy(); y < map().originy() + map().height(); ++y) {
        for (int x = map().originx(); x < map().originx() + map().width(); ++x) {
            const t_Grid& cell = map().Item(x, y);
            if (cell.m_type != t_Room::GRID_TYPE_CHANGE_AREA && cell.m_type != t_Room::GRID_TYPE_CHANGE_AREA_DOOR)
                continue;
            // A door with flags opens on them, a key door on its first; one that waits for the room to be cleared
            // opens when its monsters are struck down.
            const bool opensOnFlags = !cell.m_param.empty() && cell.m_param[0] != 1;
            for (size_t i = 1; opensOnFlags && i < cell.m_param.size(); ++i) own().setFlag(cell.m_param[i]);
            const int room = cell.getArea(0) < topRoad ? cell.getArea(0) : cell.getArea(1);
            doorways.push_back(
                {Grid(x, y).position(), Dir::delta[cell.dir()], Dir::delta[(cell.dir() + 1) % Dir::Num], room});
        }
    }
    std::ranges::stable_sort(doorways, {}, &Doorway::room);
    return doorways;
}

/// Pushes each block of the area that stands beside a plate onto it, for the bridges that the plates raise.
void pressPlates(Driver& game) {
    std::vector<Grid> blocks;
    std::set<std::pair<int, int>> plates;
    for (IMapObject* object : map().getArea()->areamesh()->mapObjects()) {
        const Grid cell(object->position());
        if (dynamic_cast<CMovableBlock*>(object)) blocks.push_back(cell);
        if (dynamic_cast<CSwitch*>(object)) plates.emplace(cell.x, cell.y);
    }
    for (const Grid& block : blocks) {
        for (int side = 0; side < Dir::Num; ++side) {
            if (plates.contains({block.x + Dir::dx[side], block.y + Dir::dy[side]}))
                game.moveBlock(block.position(), side, 1);
        }
    }
}

/// The hero stands at a place, with the room's monsters struck down and what they dropped gone, so that no chest of
/// theirs stands in a drag's way.
bool standsAt(Driver& game, const Doorway& doorway, const Vec3& place) {
    map().warp(game.hero(), place, doorway.room);
    game.runUntil([] { return !Driver::hero().blockInput() && !map().isChangeArea(); });
    clearRoom(game);
    CPopDisp::Instance()->clear();
    game.step(Driver::SECOND / 4);
    return !game.hero().isDrop() && length(engine::flattened(game.hero().position() - place)) < 0.05f;
}

/// Drags as a person does, the finger moving out from where it came down and resting, toward the doorway, until the
/// hero crosses or comes to a stand; answers whether he crossed.
bool dragInto(Driver& game, const Vec3& aim) {
    constexpr float REACH = 110.0f;
    constexpr int OUTWARD_FRAMES = 8;
    constexpr int STANDING_FRAMES = Driver::SECOND / 3;
    constexpr int LONGEST_DRAG = 3 * Driver::SECOND;
    // The stick turns screen axes into ground directions through the camera, which looks down at a slant.
    const CFollowCamera& camera = *game.hero().camera();
    const Vec3 right = engine::flattened(camera.right());
    const Vec3 up = engine::flattened(camera.up());
    const Vec3 way = engine::flattened(aim - game.hero().position());
    const Vec2 stick = engine::normalized(Vec2(dot(way, right) / dot(right, right), dot(way, up) / dot(up, up)));

    game.press(Driver::STICK);
    game.step();
    Vec3 last = game.hero().position();
    int standing = 0;
    for (int frame = 1; frame <= LONGEST_DRAG && standing < STANDING_FRAMES && !map().isChangeArea(); ++frame) {
        const float out = std::min(1.0f, static_cast<float>(frame) / OUTWARD_FRAMES);
        game.moveTo(Driver::STICK + stick * (REACH * out));
        game.step();
        standing = distance(game.hero().position(), last) < 0.005f ? standing + 1 : 0;
        last = game.hero().position();
    }
    const bool crosses = map().isChangeArea();
    game.release();
    game.step(2);
    if (crosses) game.runUntil([] { return !map().isChangeArea(); });
    return crosses;
}

TEST_F(Play, ADragGoesThroughEveryCellarsDoorway) {
    // From two cells into the room and a little off the doorway's middle, a drag aims at the doorway, to either side
    // of its middle, or at its middle from farther off. A drag that does not get him through is followed by one at
    // the middle, from where he stands.
    struct Approach {
        float off;
        float aim;
    };
    constexpr Approach APPROACHES[] = {{0.8f, 0.7f}, {0.8f, -0.7f}, {1.6f, 0.0f}};
    constexpr float DEPTH = 2.0f * Grid::SIZE;
    constexpr int MOST_DRAGS = 8;
    newGame();
    // The guardian's room plays no scene.
    own().setFlag(GUARDIAN_MET);
    own().setFlag(GUARDIAN_BEATEN);
    int drags = 0;
    int cases = 0;
    for (const uint32_t floor : {CELLARS_1, CELLARS_2}) {
        warp(floor);
        int room = -1;
        for (const Doorway& doorway : openDoorways()) {
            const Vec3 front = doorway.middle + doorway.inward * DEPTH;
            if (doorway.room != room) {
                room = doorway.room;
                ASSERT_TRUE(standsAt(*this, doorway, front));
                pressPlates(*this);
                screenshot(fmt::format("doorways_{}_{}", MulId(floor).Middle(), room));
            }
            for (const float side : {1.0f, -1.0f}) {
                // The jambs leave a strip of their cells open toward the doorway, which a road that turned right
                // outside it would join, past the passage.
                const Grid outside(doorway.middle + (doorway.across * side - doorway.inward) * Grid::SIZE);
                EXPECT_TRUE(map().Item(outside.x, outside.y).isWall())
                    << "the road out of the doorway at (" << doorway.middle.x << ", " << doorway.middle.z
                    << ") turns beside it";
                for (const Approach& approach : APPROACHES) {
                    // A bridge, or a wall that runs on from the doorway's side, is as far as he may stand off.
                    Vec3 start;
                    bool stands = false;
                    for (int quarters = 4; !stands && quarters >= 0; --quarters) {
                        start = front + doorway.across * (side * approach.off * static_cast<float>(quarters) / 4.0f);
                        stands = standsAt(*this, doorway, start);
                    }
                    const std::string where =
                        fmt::format("the doorway at ({}, {}) of room {}.{}, from ({}, {})", doorway.middle.x,
                                    doorway.middle.z, MulId(floor).Middle(), doorway.room, start.x, start.z);
                    if (!stands) {
                        ADD_FAILURE() << "there is no standing at the start to " << where;
                        continue;
                    }
                    int tries = 1;
                    for (Vec3 aim = doorway.middle + doorway.across * (side * approach.aim);
                         !dragInto(*this, aim) && tries < MOST_DRAGS; aim = doorway.middle) {
                        ++tries;
                    }
                    EXPECT_EQ(tries, 1) << where << " aiming " << side * approach.aim << " off its middle";
                    drags += tries;
                    ++cases;
                }
            }
        }
    }
    RecordProperty("drags", drags);
    RecordProperty("cases", cases);
}

TEST_F(Play, ContinueAfterOpeningAChestFindsTheHeroBesideIt) {
    // The chest saves on the step that touches it. Quit at once, in its show or at its message, Continue puts the hero
    // back where he stood then, not at the floor's stairs.
    for (const auto& [column, frames] : {std::pair(3, 0), {2, SECOND}, {4, 4 * SECOND}}) {
        SCOPED_TRACE(fmt::format("from column {}, quit {} frames after", column, frames));
        restart();
        newGame();
        warp(CELLARS_1);
        jumpTo(*this, KEY_ROOM, column, 3);
        const Vec3 chest = roomCell(KEY_ROOM, 3, 1);
        walkToward(chest, [] { return hero().blockInput(); });
        step(frames);
        const Vec2 saved = own().savedata().m_tPlayeSave.m_position;
        restart();
        continueGame();
        EXPECT_EQ(map().area(), KEY_ROOM);
        EXPECT_EQ(Vec2(hero().position().x, hero().position().z), saved);
        EXPECT_LT(distance(saved, Vec2(chest.x, chest.z - Grid::SIZE)), 1.0f);
        EXPECT_EQ(own().keynum(), 1);
    }
}

}  // namespace dungeon
}  // namespace brisel::test
