#include <map>
#include <set>
#include <span>

#include "characters/camera/follow_camera.h"
#include "characters/monster/npc_base.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/skill_data.h"
#include "core/config/layers.h"
#include "core/maths/dir.h"
#include "core/save/flag.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "effects/particle/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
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
#include "resources/models/mesh_mgr.h"
#include "resources/sound/sound_effect_mgr.h"
#include "support/play.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace dungeon {

constexpr uint32_t CELLARS_1 = MulId::Id(1, 0, CWarp::UPSTAIRS);
constexpr uint32_t CELLARS_2 = MulId::Id(1, 1, CWarp::UPSTAIRS);
constexpr uint32_t HOLLOW_3 = MulId::Id(2, 2, CWarp::UPSTAIRS);
constexpr uint32_t WOOD = MulId::Id(250, 6, 4);
constexpr uint32_t HILLS = MulId::Id(250, 7, 4);
constexpr uint32_t PEAK = MulId::Id(250, 7, 5);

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
constexpr int BOSS_MET = t_Flag::Kind_Story | 11;
constexpr int BOSS_BEATEN = t_Flag::Kind_Story | 12;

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

/// The flame in the air over a candlestick: its effect may live on with no particles, and then it looks burnt out.
size_t flameOver(const CCandleStick& candle) {
    constexpr MulId FLAME{9, 0, 14};
    size_t count = 0;
    for (const engine::Node* root : engine::rootNodes()) {
        for (const CParticleEffect* flame : root->componentsInTree<CParticleEffect>()) {
            const float gap = length(engine::flattened(flame->node().position() - candle.node().position()));
            if (flame->id() == FLAME && flame->isActive() && gap < Grid::HALFSIZE) count += flame->particles().size();
        }
    }
    return count;
}

/// These tests are about the places, so their monsters are struck down.
void strikeMonsters() {
    Driver::strikeMonsters(nullptr, true);
}

/// A monster struck down where no chest can stand, against a wall or over water, loses its drop, and the game says so.
void clearRoom(Driver& game) {
    game.runUntil([] { return strikeMonsters(), map().getArea()->isWipeout(); });
    game.log.take("can't create drop treasure");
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
    const Vec3 start = roomCell(BRIDGE_ROOM, 2, 7);
    const Vec3 plate = roomCell(BRIDGE_ROOM, 1, 7);
    const Vec3 span = roomCell(BRIDGE_ROOM, 3, 3);
    const auto expectBridge = [&](bool isUp) {
        step(SECOND);
        EXPECT_EQ(own().checkFlag(BRIDGE_UP), isUp);
        EXPECT_EQ(objectAt<CFloatBridge>(span).position().y, isUp ? 0.0f : -8.0f);
        EXPECT_EQ(objectAt<CColorSign>(span).isGlowing(), isUp);
    };
    screenshot("puzzle_bridge_down");
    moveBlock(start, Dir::West, 1);
    expectBridge(true);
    moveBlock(plate, Dir::West, -1);
    expectBridge(false);
    walkTo(roomCell(BRIDGE_ROOM, 3, 4));
    runAlong(NORTH, SECOND);
    EXPECT_EQ(hero().position().y, 0.0f) << "a bridge that is down bars the way";

    moveBlock(start, Dir::West, 1);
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
    // The signpost by the door says what the blocks are for, and how to begin again.
    walkToward(cell(5, 3), [] { return findWindow<CMessageBox>() != nullptr; });
    step(SECOND / 2);
    screenshot("puzzle_goals_sign");
    EXPECT_THAT(readMessage(), testing::AllOf(testing::HasSubstr("only be pushed"), testing::HasSubstr("hourglass")));
    runUntil([] { return !hero().blockInput(); });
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
    jumpTo(*this, CANDLE_ROOM, 2, 1);
    useTool(e_Treasure::Candle, -EAST);
    awaitFlag(WEST_CANDLE);
    EXPECT_TRUE(objectAt<CCandleStick>(roomCell(CANDLE_ROOM, 1, 1)).isBurning());
    step(8);
    EXPECT_GT(flameOver(objectAt<CCandleStick>(roomCell(CANDLE_ROOM, 1, 1))), 0u);
    screenshot("tools_candle");
    walkTo(roomCell(CANDLE_ROOM, 2, 7));
    useTool(e_Treasure::Candle, -EAST);
    awaitFlag(EAST_CANDLE);
    walkTo(roomCell(CANDLE_ROOM, 6, 5), 0.15f);
    useTool(e_Treasure::Bow, NORTH);
    awaitFlag(CRYSTAL);
    screenshot("tools_crystal");
    cross(roomCell(CANDLE_ROOM, 3, 0));
    cross(roomCell(CANDLE_ROOM, 3, 0));
    for (const int row : {1, 7}) {
        const CCandleStick& candle = objectAt<CCandleStick>(roomCell(CANDLE_ROOM, 1, row));
        EXPECT_TRUE(candle.isBurning()) << "lit again on the way back, row " << row;
        EXPECT_GT(flameOver(candle), 0u) << "row " << row;
    }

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
    leaveBy(roomCell(VAULT, 1, 7));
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
    game.log.take("can't create drop treasure");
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

/// One way through a passage, stairs or a door: its middle, the way back from it into the side that the hero comes
/// from, and that side's area (none in the world). A narrow way that changes neither the area nor the map, a bridge
/// or a gap between cliffs, is gone through when he is so many cells past its middle. In the world he starts in its
/// block.
struct Way {
    Vec3 middle;
    Vec3 inward;
    Vec3 across;
    int area;
    bool leavesTheMap;
    float depth = 0.0f;
    uint32_t block = 0;
};

Way wayInto(const Vec3& middle, int inward, int area, bool leavesTheMap) {
    return {middle, Dir::delta[inward], Dir::delta[(inward + 1) % Dir::Num], area, leavesTheMap};
}

/// Every way through the passages of the floor, from its room and from its road, with the doors open, and every way
/// out by stairs or an exit.
std::vector<Way> waysOfTheFloor() {
    const int topRoad = map().generator()->topRoad();
    std::vector<Way> ways;
    for (int y = map().originy(); y < map().originy() + map().height(); ++y) {
        for (int x = map().originx(); x < map().originx() + map().width(); ++x) {
            const t_Grid& cell = map().Item(x, y);
            const Vec3 middle = Grid(x, y).position();
            if (cell.m_type == t_Room::GRID_TYPE_UPSTAIRS || cell.m_type == t_Room::GRID_TYPE_DOWNSTAIRS ||
                cell.m_type == t_Room::GRID_TYPE_EXIT_DUNGEON) {
                ways.push_back(wayInto(middle, cell.dir(), cell.getArea(0), true));
            }
            if (cell.m_type != t_Room::GRID_TYPE_CHANGE_AREA && cell.m_type != t_Room::GRID_TYPE_CHANGE_AREA_DOOR)
                continue;
            // A door with flags opens on them, a key door on its first; one that waits for the room to be cleared
            // opens when its monsters are struck down.
            const bool opensOnFlags = !cell.m_param.empty() && cell.m_param[0] != 1;
            for (size_t i = 1; opensOnFlags && i < cell.m_param.size(); ++i) own().setFlag(cell.m_param[i]);
            const bool isRoomFirst = cell.getArea(0) < topRoad;
            const int room = cell.getArea(isRoomFirst ? 0 : 1);
            const int road = cell.getArea(isRoomFirst ? 1 : 0);
            ways.push_back(wayInto(middle, cell.dir(), room, false));
            ways.push_back(wayInto(middle, (cell.dir() + 2) % Dir::Num, road, false));
        }
    }
    std::ranges::stable_sort(ways, {}, &Way::area);
    return ways;
}

/// Pushes each block of the area that stands beside a plate onto it, for the bridges that the plates raise, and
/// answers where the hero stands after each push.
std::vector<Vec3> pressPlates(Driver& game) {
    std::vector<Vec3> pushedFrom;
    std::vector<Grid> blocks;
    std::set<std::pair<int, int>> plates;
    for (IMapObject* object : map().getArea()->areamesh()->mapObjects()) {
        const Grid cell(object->position());
        if (dynamic_cast<CMovableBlock*>(object)) blocks.push_back(cell);
        if (dynamic_cast<CSwitch*>(object)) plates.emplace(cell.x, cell.y);
    }
    for (const Grid& block : blocks) {
        for (int side = 0; side < Dir::Num; ++side) {
            if (!plates.contains({block.x + Dir::dx[side], block.y + Dir::dy[side]})) continue;
            game.moveBlock(block.position(), side, 1);
            pushedFrom.push_back(game.hero().position());
        }
    }
    return pushedFrom;
}

/// Whether a walk may begin at a place: plain ground of the area, or of the world, where no chest opens at once.
bool isGroundOf(const Vec3& place, int area) {
    const t_Grid cell = map().getGrid(Grid(place));
    const bool isPlain = cell.m_type == t_Room::GRID_TYPE_FLOOR || cell.m_type == t_Room::GRID_TYPE_CANNOT_POP;
    const auto isChestBeside = [&](IMapObject* object) {
        return dynamic_cast<CTreasure*>(object) &&
               length(engine::flattened(object->position() - place)) < 1.5f * Grid::SIZE;
    };
    const CArea* inArea = area < 0 ? nullptr : map().getArea(area);
    return isPlain && !cell.isDrop() && (area < 0 || cell.isArea(static_cast<uint8_t>(area))) &&
           !(inArea && std::ranges::any_of(inArea->areamesh()->mapObjects(), isChestBeside));
}

/// Whether a town person or a monster stands so near a place that the hero could not stand there himself.
bool isTakenBySomeone(const Vec3& place) {
    return std::ranges::any_of(CCharMgr::Instance()->findNpcs(), [&](const CNpcBase* someone) {
        return !someone->isDead() && someone->area() == Driver::hero().area() &&
               length(engine::flattened(someone->position() - place)) < Grid::SIZE;
    });
}

/// Whether the hero standing at a place would be inside something solid: a post half a cell off, or a block, whose
/// box a sphere wholly inside it does not touch.
bool isInsideAnObject(const Vec3& place, int area) {
    const float radius = Driver::hero().radius();
    const auto touched = engine::physics::overlapSphere(place + engine::VEC3_UP * radius, radius,
                                                        e_Layer::Object | e_Layer::EnterableObject);
    const auto isBlockThere = [&](IMapObject* object) {
        const Vec3 off = engine::flattened(object->position() - place);
        return dynamic_cast<CMovableBlock*>(object) &&
               std::max(std::abs(off.x), std::abs(off.z)) < 0.5f * Grid::SIZE + radius;
    };
    const CArea* inArea = area < 0 ? nullptr : map().getArea(area);
    return std::ranges::any_of(touched, &engine::Collider::isRunning) ||
           (inArea && std::ranges::any_of(inArea->areamesh()->mapObjects(), isBlockThere));
}

/// Whether the hero could walk straight from a place toward a way, with nothing solid and no hole between, up to the
/// two rows in front of it that a doorway keeps free: what stands there is for the drag to find.
bool isClearLine(const Vec3& from, const Way& way) {
    constexpr float STEP = 0.25f;
    constexpr float KEPT_FREE = 2.5f * Grid::SIZE;
    const float radius = Driver::hero().radius();
    const float whole = length(engine::flattened(way.middle - from));
    for (float along = 0.0f; along < whole; along += STEP) {
        const Vec3 at = engine::lerp(from, way.middle, along / whole);
        if (dot(at - way.middle, way.inward) < KEPT_FREE) break;
        float height = 0.0f;
        if (map().checkGround(height, Driver::hero(), at, radius) != e_CheckGround::True) return false;
        const auto touched = engine::physics::overlapSphere(at + engine::VEC3_UP * radius, radius,
                                                            e_Layer::Object | e_Layer::EnterableObject);
        if (std::ranges::any_of(touched, &engine::Collider::isRunning)) return false;
    }
    return true;
}

/// The hero stands at a place, with the monsters about struck down and what they dropped gone, so that no chest of
/// theirs stands in a drag's way, and the camera that follows him has come to rest.
bool standsAt(Driver& game, const Way& way, const Vec3& place, bool waitsForTheCamera = true) {
    if (way.area < 0) {
        // A block that he has just crossed into still loads the models of those beside it.
        game.runUntil([] { return !CMeshMgr::Instance()->isLoading(); });
        game.warpInWorld(place);
        Driver::strikeMonsters();
    } else {
        map().warp(game.hero(), place, way.area);
        game.runUntil([] { return !Driver::hero().blockInput() && !map().isChangeArea(); });
        clearRoom(game);
    }
    CPopDisp::Instance()->clear();
    const engine::Node& camera = game.hero().camera()->node();
    Vec3 seen;
    if (waitsForTheCamera)
        game.runUntil([&] { return std::exchange(seen, camera.position()) == camera.position(); }, 2 * Driver::SECOND);
    return !game.hero().isDrop() && length(engine::flattened(game.hero().position() - place)) < 0.05f;
}

/// How a person drags: how far his finger moves out, how often he moves it again so that the drag points from the
/// hero toward the way as the camera shows them then (never when 0), how long he holds on at most, and whether he waits
/// for the camera to come to rest after the hero before he drags.
struct Manner {
    const char* name;
    float reach;
    int reaimFrames;
    int longestDrag;
    bool waitsForTheCamera;
};

/// The stick's thresholds are squared lengths in half millimetres; the driver moves the finger in layout pixels.
float stickPixels(float lengthSquared) {
    constexpr float MM_PER_INCH = 25.4f;
    return std::sqrt(lengthSquared) * 0.5f * engine::screen::dpi() / MM_PER_INCH;
}

// A long drag runs. A short one, midway between the stick's thresholds for walking and for running, walks, as a
// mouse user's often does. A person in a hurry drags the moment the hero can move, with the camera still swinging after
// him, and as he sees him head beside the way moves the finger toward it, a few times a second, as often as he can look
// and move: the drag's way then changes while the hero turns and runs.
constexpr float RUNNING_REACH = 110.0f;
constexpr int RUN_FRAMES = 4 * Driver::SECOND;
constexpr int WALK_FRAMES = 20 * Driver::SECOND;
const Manner RUNNING{"Running", RUNNING_REACH, 0, RUN_FRAMES, true};
const Manner WALKING{
    "Walking", 0.5f * (stickPixels(CPlayerOperation::lnsqStickWalk) + stickPixels(CPlayerOperation::lnsqStickMove)), 0,
    WALK_FRAMES, true};
const Manner HURRIED{"Hurried", RUNNING_REACH, Driver::SECOND / 4, RUN_FRAMES, false};

/// The way that a drag toward the aim points on the screen, seen on the ground that the hero stands on.
Vec2 onScreenToward(const Vec3& aim) {
    const Vec3 feet = Driver::hero().position();
    return engine::normalized(Driver::onScreen({aim.x, feet.y, aim.z}) - Driver::onScreen(feet));
}

/// Whether the hero has come through a narrow way, past its far end.
bool isThrough(const Way& way) {
    return way.depth > 0.0f && dot(Driver::hero().position() - way.middle, way.inward) < -way.depth * Grid::SIZE;
}

/// Drags as a person does who watches the screen: the finger comes down and moves out the way that the aim shows from
/// the hero, and rests there (or moves on to where the aim shows then) while he walks or runs and the camera follows
/// him, until he is led through or comes to a stand. He aims at the way, or at the far end of a narrow one. Answers
/// whether he went through.
bool dragToward(Driver& game, const Way& way, const Manner& manner) {
    constexpr int OUTWARD_FRAMES = 8;
    constexpr int STANDING_FRAMES = Driver::SECOND / 3;
    const Vec3 aim = way.middle - way.inward * (way.depth * Grid::SIZE);
    Vec2 stick = onScreenToward(aim);

    game.press(Driver::STICK);
    game.step();
    Vec3 last = game.hero().position();
    int standing = 0;
    bool isHeld = false;
    bool hasMoved = false;
    bool crosses = false;
    for (int frame = 1; frame <= manner.longestDrag && standing < STANDING_FRAMES && !isHeld && !crosses; ++frame) {
        const float out = std::min(1.0f, static_cast<float>(frame) / OUTWARD_FRAMES);
        if (manner.reaimFrames > 0 && frame % manner.reaimFrames == 0) stick = onScreenToward(aim);
        game.moveTo(Driver::STICK + stick * (manner.reach * out));
        game.step();
        isHeld = game.hero().blockInput();
        // He turns before he moves off.
        const bool moves = distance(game.hero().position(), last) >= 0.005f;
        hasMoved = hasMoved || moves;
        standing = hasMoved && !moves ? standing + 1 : 0;
        last = game.hero().position();
        crosses = isThrough(way);
    }
    game.release();
    const auto isCrossing = [&] {
        return way.depth > 0.0f ? isThrough(way) : map().isChangeArea() || CMainSystem::Instance()->isWarp();
    };
    for (int frame = 0; frame < Driver::SECOND / 4 && !crosses; ++frame) {
        game.step();
        crosses = isCrossing();
    }
    game.runUntil([&] {
        crosses = crosses || isCrossing();
        return (Driver::isInField() && !map().isChangeArea() && !Driver::hero().blockInput()) ||
               findWindow<CMessageBox>();
    });
    // A chest run into on the way opens.
    if (findWindow<CMessageBox>()) {
        game.readMessage();
        game.runUntil([] { return !Driver::hero().blockInput(); });
    }
    return crosses;
}

/// Where a person starts a drag from: back from the way and beside it, in cells. He stands anywhere, on a cell or
/// between two.
struct Approach {
    float back;
    float beside;
};
constexpr Approach APPROACHES[] = {{2.0f, 0.0f},  {4.0f, 0.0f}, {3.0f, 1.0f},  {3.0f, -1.0f}, {2.0f, 2.0f},
                                   {2.0f, -2.0f}, {5.0f, 2.0f}, {5.0f, -2.0f}, {2.5f, 0.5f},  {2.5f, -0.5f}};
/// A walk is slow, and a person who wants to go far drags farther: a walking drag starts from the nearer places. So
/// does a hurried one, which the places where the hero comes in try most.
constexpr Approach NEAR_APPROACHES[] = {{2.0f, 0.0f}, {3.0f, 1.0f}, {3.0f, -1.0f}, {2.0f, 2.0f}, {2.0f, -2.0f}};
/// The sanitizers look for faults in the code that a drag goes through, which the first places of a table go through
/// as the others do; they run the running drags in full.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t PLACES_OF_ANOTHER_MANNER = 2;
#else
constexpr size_t PLACES_OF_ANOTHER_MANNER = std::size(NEAR_APPROACHES);
#endif

// A person drags from wherever he stands, often several cells off and not in line with the way, or just in from
// another, toward where it shows on the screen. A drag that does not get him through is followed by another from
// where he stands. Each manner of drag is a test of its own, and ctest runs them side by side.
/// The world block of a place.
uint32_t blockOf(const Vec3& place) {
    const Grid cell(place);
    return MulId::Id(CMap::WORLD, cell.x / t_Room::BLOCK_CELLS, cell.y / t_Room::BLOCK_CELLS);
}

/// The roads out of a world block that the hero is in or beside to the others: each run of road along an edge that
/// goes on at the same level across the seam, from its middle on the seam.
std::vector<Way> roadsOutOf(uint32_t block, std::span<const uint32_t> others) {
    constexpr int CELLS = t_Room::BLOCK_CELLS;
    const Grid corner(static_cast<int>(MulId(block).Middle()) * CELLS, static_cast<int>(MulId(block).Lower()) * CELLS);
    const auto isRoad = [](const Grid& cell) {
        const int floor = map().getGrid(cell).floor();
        return isGroundOf(cell.position(), -1) &&
               (floor == CellCodes::FLOOR_TYPE_GRAVEL || floor == CellCodes::FLOOR_TYPE_GRAVEL_GRASS);
    };
    const auto isOpen = [&](const Grid& edge, const Grid& beyond) {
        return std::ranges::find(others, blockOf(beyond.position())) != others.end() && isRoad(edge) &&
               isRoad(beyond) && map().getGrid(edge).height() == map().getGrid(beyond).height();
    };
    std::vector<Way> ways;
    for (int side = 0; side < Dir::Num; ++side) {
        std::vector<Vec3> run;
        for (int along = 0; along <= CELLS; ++along) {
            const bool alongX = side == Dir::North || side == Dir::South;
            const int x = alongX ? along : side == Dir::East ? CELLS - 1 : 0;
            const int y = alongX ? (side == Dir::North ? CELLS - 1 : 0) : along;
            const Grid edge(corner.x + x, corner.y + y);
            const Grid beyond(edge.x + Dir::dx[side], edge.y + Dir::dy[side]);
            if (along < CELLS && isOpen(edge, beyond)) {
                run.push_back(beyond.position());
            } else if (!run.empty()) {
                Way way = wayInto((run.front() + run.back()) * 0.5f, Dir::reverse[side], -1, true);
                way.block = block;
                ways.push_back(way);
                run.clear();
            }
        }
    }
    return ways;
}

constexpr uint32_t VILLAGE = MulId::Id(250, 5, 3);
constexpr uint32_t MEADOW = MulId::Id(250, 6, 3);
constexpr uint32_t LAKE = MulId::Id(250, 7, 3);

/// A narrow way within a world block or a room: its middle in cells from the top left as the content draws it (a
/// half lies between two), the side that a person comes to it from and how many cells past its middle he is through.
struct Narrows {
    const char* name;
    uint32_t place;
    int area;
    float column;
    float row;
    int from;
    float depth;

    bool isInWorld() const { return area < 0; }
    Way way() const {
        const Vec3 corner = isInWorld() ? Driver::blockCell(place, 0, 0) : Driver::roomCell(area, 0, 0);
        Way way = wayInto(corner + (EAST * column - NORTH * row) * Grid::SIZE, from, area, false);
        way.depth = depth;
        way.block = isInWorld() ? place : 0;
        return way;
    }
};
const Narrows NARROWS[] = {
    {"pen_in", MEADOW, -1, 2.5f, 6.0f, Dir::South, 1.0f},
    {"pen_out", MEADOW, -1, 2.5f, 6.0f, Dir::North, 1.0f},
    {"ledge_up", LAKE, -1, 11.0f, 2.0f, Dir::South, 1.0f},
    {"ledge_down", LAKE, -1, 11.0f, 2.0f, Dir::North, 1.0f},
    {"lake_bridge_east", LAKE, -1, 5.5f, 7.5f, Dir::West, 2.5f},
    {"lake_bridge_west", LAKE, -1, 7.5f, 7.5f, Dir::East, 2.5f},
    {"block_bridge_north", CELLARS_1, BRIDGE_ROOM, 3.0f, 3.5f, Dir::South, 2.5f},
    {"block_bridge_south", CELLARS_1, BRIDGE_ROOM, 3.0f, 1.5f, Dir::North, 2.5f},
};

// A person drags from wherever he stands, often several cells off and not in line with the way, or just in from
// another, toward where it shows on the screen. A drag that does not get him through is followed by another from
// where he stands. Each manner of drag is a test of its own, and ctest runs them side by side.
class DoorwayDrags : public Play {
public:
    /// The floors whose ways it drags into, whether also the world's ways into them, the world blocks whose roads to
    /// the blocks beside them it drags along, and whether the narrow ways.
    struct Places {
        const char* name;
        std::span<const uint32_t> floors;
        bool hasMouths;
        std::span<const uint32_t> blocks = {};
        bool hasNarrows = false;
        bool hasGates = false;
    };
    DoorwayDrags(const Manner& manner, std::span<const Approach> approaches, const Places& places)
        : m_manner(manner), m_approaches(approaches), m_places(places) {}
    void TestBody() override;

private:
    /// Drags toward a way from each place near it, and from where the hero comes in by the area's other ways; a
    /// place that a person comes to it from must give a straight drag. `enter` goes back to where it is.
    /// `beforeDrag` does what the hero has just done when he sets out, such as opening the way.
    void tryWay(const std::string& place, const Way& way, const std::vector<Vec3>& arrivals,
                const std::function<void()>& enter, const std::vector<Vec3>& comesFrom = {},
                const std::function<void()>& beforeDrag = {});
    void tryFloor(uint32_t floor);
    void tryNarrows();
    void tryGates();

    const Manner& m_manner;
    std::span<const Approach> m_approaches;
    const Places& m_places;
    int m_drags = 0;
    int m_cases = 0;
    int m_failed = 0;
};

void DoorwayDrags::tryWay(const std::string& place, const Way& way, const std::vector<Vec3>& arrivals,
                          const std::function<void()>& enter, const std::vector<Vec3>& comesFrom,
                          const std::function<void()>& beforeDrag) {
    constexpr int MOST_DRAGS = 8;
    std::set<std::pair<float, float>> starts;
    int tried = 0;
    const int dragsBefore = m_drags;
    // Answers whether the hero could stand there, with nothing between him and the way.
    const auto dragFrom = [&](const Vec3& start) {
        enter();
        if (way.block && blockOf(start) != way.block) return false;
        if (!isGroundOf(start, way.area) || isTakenBySomeone(start) || isInsideAnObject(start, way.area) ||
            !starts.emplace(start.x, start.z).second)
            return false;
        if (!standsAt(*this, way, start, m_manner.waitsForTheCamera)) return false;
        // What he has just done may have moved him.
        if (beforeDrag) beforeDrag();
        const Vec3 from = hero().position();
        if (!isClearLine(from, way)) return false;
        int tries = 1;
        for (; !dragToward(*this, way, m_manner) && tries < MOST_DRAGS; ++tries) {
            const std::string_view places = m_places.name;
            if (tries == 1) screenshot(fmt::format("snagged_{}{}_{}", m_manner.name, places, m_failed));
        }
        EXPECT_EQ(tries, 1) << fmt::format("the way at ({}, {}) of {} from ({}, {})", way.middle.x, way.middle.z, place,
                                           from.x, from.z);
        m_drags += tries;
        m_failed += tries > 1 ? 1 : 0;
        ++tried;
        return true;
    };
    for (const Vec3& start : comesFrom) {
        EXPECT_TRUE(dragFrom(start)) << fmt::format("no straight drag to the way at ({}, {}) of {} from ({}, {})",
                                                    way.middle.x, way.middle.z, place, start.x, start.z);
    }
    for (const Approach& approach : m_approaches) {
        // A wall, a hole or anything else in the way is as far as he may stand off.
        bool stands = false;
        for (float back = approach.back; !stands && back >= 1.0f; back -= 1.0f) {
            for (int quarters = 4; !stands && quarters >= 0; --quarters) {
                const float beside = approach.beside * static_cast<float>(quarters) / 4.0f;
                stands = dragFrom(way.middle + (way.inward * back + way.across * beside) * Grid::SIZE);
            }
        }
    }
    // And from where he comes in by the area's other ways.
    for (const Vec3& arrival : arrivals) dragFrom(arrival);
    EXPECT_GT(tried, 0) << "nowhere to start from to the way at (" << way.middle.x << ", " << way.middle.z << ") of "
                        << place;
    m_cases += tried;
    fmt::print("the way at ({}, {}) of {}: {} starts, {} drags\n", way.middle.x, way.middle.z, place, tried,
               m_drags - dragsBefore);
}

void DoorwayDrags::tryFloor(uint32_t floor) {
    warp(floor);
    const auto enter = [&] {
        if (map().id().Upper() != MulId(floor).Upper() || map().id().Middle() != MulId(floor).Middle()) warp(floor);
    };
    const std::vector<Way> ways = waysOfTheFloor();
    const int topRoad = map().generator()->topRoad();
    std::map<int, std::vector<Vec3>> arrivals;
    for (const Way& way : ways) arrivals[way.area].push_back(way.middle + way.inward * Grid::SIZE);
    int area = -1;
    for (const Way& way : ways) {
        const bool isRoom = way.area < topRoad;
        if (way.area != area && !way.leavesTheMap) {
            area = way.area;
            enter();
            ASSERT_TRUE(standsAt(*this, way, way.middle + way.inward * Grid::SIZE));
            pressPlates(*this);
            if (isRoom) screenshot(fmt::format("doorways_{}_{}_{}", MulId(floor).Upper(), MulId(floor).Middle(), area));
        }
        if (isRoom && !way.leavesTheMap) {
            for (const float side : {1.0f, -1.0f}) {
                // The jambs leave a strip of their cells open toward the doorway, which a road that turned right
                // outside it would join, past the passage.
                const Grid outside(way.middle + (way.across * side - way.inward) * Grid::SIZE);
                EXPECT_TRUE(map().Item(outside.x, outside.y).isWall())
                    << "the road out of the doorway at (" << way.middle.x << ", " << way.middle.z
                    << ") turns beside it";
            }
        }
        tryWay(fmt::format("floor {}.{} area {}", MulId(floor).Upper(), MulId(floor).Middle(), way.area), way,
               arrivals[way.area], enter);
    }
}

void DoorwayDrags::tryNarrows() {
    for (const Narrows& narrows : NARROWS) {
        const auto enter = [&] {
            if (narrows.isInWorld() && (map().mapState() != e_MapState::WorldMap || map().id() != narrows.place))
                warpInWorld(Driver::blockCell(narrows.place, 8, 8));
            if (!narrows.isInWorld() && map().id() != narrows.place) warp(narrows.place);
        };
        enter();
        const Way way = narrows.way();
        const Vec3 before = way.middle + way.inward * (0.5f * Grid::SIZE);
        ASSERT_TRUE(standsAt(*this, way, before));
        // A bridge that a block raises is come to from beside the block, once it is on its plate.
        const std::vector<Vec3> pushedFrom = narrows.isInWorld() ? std::vector<Vec3>{} : pressPlates(*this);
        screenshot(fmt::format("narrows_{}", narrows.name));
        tryWay(narrows.name, way, {}, enter, pushedFrom);
    }
}

/// A gate that opens while the hero is by it: with the key that he holds when he walks into it, or on a flag that he
/// has just set, as the crystal that he shoots sets one.
struct Gate {
    const char* name;
    uint32_t floor;
    int flag;
    bool opensByKey;
};
const Gate GATES[] = {{"key_gate", CELLARS_1, DOOR_UNLOCKED, true}, {"crystal_gate", CELLARS_1, CRYSTAL, false}};

void DoorwayDrags::tryGates() {
    for (const Gate& gate : GATES) {
        const auto enter = [&] {
            if (map().id().Upper() != MulId(gate.floor).Upper() || map().id().Middle() != MulId(gate.floor).Middle())
                warp(gate.floor);
            own().setFlag(gate.flag | t_Flag::Not);
            if (gate.opensByKey) own().setKeynum(1);
        };
        warp(gate.floor);
        std::vector<Way> ways = waysOfTheFloor();
        std::erase_if(ways, [&](const Way& way) {
            const t_Grid& cell = map().getGrid(Grid(way.middle));
            return way.leavesTheMap || cell.m_param.size() < 2 || cell.m_param[1] != gate.flag;
        });
        EXPECT_FALSE(ways.empty()) << gate.name;
        // The gate shows itself opening; a hurried person drags at once.
        const auto open = [&] {
            if (gate.opensByKey) return;
            own().setFlag(gate.flag);
            if (m_manner.waitsForTheCamera) step(Driver::SECOND);
        };
        for (const Way& way : ways) tryWay(gate.name, way, {}, enter, {}, open);
    }
}

void DoorwayDrags::TestBody() {
    constexpr int BUSHES_BURNT[] = {gimmick(200), gimmick(201), gimmick(202)};
    constexpr int LAKE_ROCK_BROKEN = gimmick(203);
    // Bram's chest stands beside the way into the meadow's pen.
    constexpr int SHIELD_OFFERED = t_Flag::Kind_Story | 13;
    takesScreenshots = &m_manner == &RUNNING;
    newGame();
    for (const int flag : BUSHES_BURNT) own().setFlag(flag);
    own().setFlag(LAKE_ROCK_BROKEN);
    own().setFlag(SHIELD_OFFERED);
    // The guardian's and Lull's rooms play no scene, and the way out of the Hollow no credits.
    for (const int flag : {GUARDIAN_MET, GUARDIAN_BEATEN, BOSS_MET, BOSS_BEATEN, CMainSystem::FLAG_ENDING_SEEN})
        own().setFlag(flag);

    for (const uint32_t floor : m_places.floors) tryFloor(floor);
    // The world's ways into the cellars and the Hollow.
    for (const auto& [block, column] : {std::pair(WOOD, 9), {PEAK, 7}}) {
        if (!m_places.hasMouths) break;
        const Vec3 mouth = blockCell(block, column, 2);
        const auto enter = [&] {
            if (map().mapState() != e_MapState::WorldMap) warpInWorld(mouth + Dir::delta[Dir::South] * Grid::SIZE);
        };
        enter();
        tryWay(fmt::format("block {}", MulId(block)), wayInto(mouth, map().getGrid(Grid(mouth)).dir(), -1, true), {},
               enter);
    }
    // The cellars' mouth just after the hero has burnt the bushes before it with the candle, from where he burnt them.
    if (m_places.hasGates) {
        const Vec3 mouth = blockCell(WOOD, 9, 2);
        give({e_TreasureId::Candle0});
        const auto enter = [&] {
            for (const int flag : {BUSHES_BURNT[0], BUSHES_BURNT[1]}) own().setFlag(flag | t_Flag::Not);
            if (map().mapState() != e_MapState::WorldMap) warpInWorld(mouth + Dir::delta[Dir::South] * Grid::SIZE);
        };
        const auto burn = [&] {
            constexpr float REACH = 2.0f;
            for (int bush = 0; bush < 2; ++bush) {
                const CBurnable& nearest = objectAt<CBurnable>(hero().position());
                if (!nearest.active()) break;
                if (distance(nearest.position(), hero().position()) > REACH + 0.5f) walkTo(nearest.position(), REACH);
                useTool(e_Treasure::Candle, nearest.position() - hero().position());
                runUntil([&] { return !nearest.active(); }, 3 * SECOND);
            }
            screenshot("gates_burnt_mouth");
        };
        enter();
        tryWay("the burnt mouth", wayInto(mouth, map().getGrid(Grid(mouth)).dir(), -1, true), {}, enter, {}, burn);
        for (const int flag : BUSHES_BURNT) own().setFlag(flag);
    }
    // The roads between the world's blocks, from either side.
    for (const uint32_t block : m_places.blocks) {
        // The block that he has crossed into holds the one that he left beside it.
        const auto enter = [&] {
            if (map().mapState() != e_MapState::WorldMap) warpInWorld(Driver::blockCell(block, 8, 8));
        };
        warpInWorld(Driver::blockCell(block, 8, 8));
        for (const Way& way : roadsOutOf(block, m_places.blocks))
            tryWay(fmt::format("block {}", MulId(block)), way, {}, enter);
    }
    if (m_places.hasNarrows) tryNarrows();
    if (m_places.hasGates) tryGates();
    RecordProperty("drags", m_drags);
    RecordProperty("cases", m_cases);
    RecordProperty("failed", m_failed);
}

constexpr uint32_t ALL_FLOORS[] = {CELLARS_1, CELLARS_2, HOLLOW_3};
constexpr uint32_t ROADS_BLOCKS[] = {VILLAGE, MEADOW, WOOD, LAKE, HILLS, PEAK};
const DoorwayDrags::Places EVERYWHERE{"", ALL_FLOORS, true, ROADS_BLOCKS, true, true};
// The running drags, from every place, take longest: a case for each floor, one for the world's mouths, one for its
// roads, one for the narrow ways and one for the gates that open while the hero is by them.
const DoorwayDrags::Places RUNNING_PLACES[] = {{"/Cellars1", std::span(ALL_FLOORS).subspan(0, 1), false},
                                               {"/Cellars2", std::span(ALL_FLOORS).subspan(1, 1), false},
                                               {"/Hollow", std::span(ALL_FLOORS).subspan(2, 1), false},
                                               {"/Mouths", {}, true},
                                               {"/Roads", {}, false, ROADS_BLOCKS},
                                               {"/Narrows", {}, false, {}, true},
                                               {"/Gates", {}, false, {}, false, true}};

[[maybe_unused]] const bool doorwayDragsRegistered = [] {
    const auto add = [](const Manner& manner, std::span<const Approach> approaches,
                        const DoorwayDrags::Places& places) {
        testing::RegisterTest(
            "Play", fmt::format("ADragGoesThroughEveryCellarsDoorway/{}{}", manner.name, places.name).c_str(), nullptr,
            nullptr, __FILE__, __LINE__,
            [&manner, approaches, &places]() -> Play* { return new DoorwayDrags(manner, approaches, places); });
    };
    const auto some = [](std::span<const Approach> approaches) {
        return approaches.first(std::min(approaches.size(), PLACES_OF_ANOTHER_MANNER));
    };
    for (const DoorwayDrags::Places& places : RUNNING_PLACES) add(RUNNING, APPROACHES, places);
    add(WALKING, some(NEAR_APPROACHES), EVERYWHERE);
    add(HURRIED, some(NEAR_APPROACHES), EVERYWHERE);
    return true;
}();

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
