/*
 * Plays the game on its town, field, floor and event maps and checks what is drawn, built, saved
 * and logged there. The tests under `Play` start a new game, bring the hero to a place by warping,
 * and then step the game until a condition on the map holds. The one on a stage builds a single
 * event map without a hero and compares still pictures of it. Map, characters and settings are
 * shared instances that the helpers look up at the moment of use, so a warp or a change of block
 * must have settled before their state is compared.
 */
#include "characters/camera/follow_camera.h"
#include "characters/monster/npc.h"
#include "characters/player/player.h"
#include "characters/player/player_operation.h"
#include "characters/task/char_mgr.h"
#include "core/save/floor_save_data.h"
#include "core/save/own_data.h"
#include "core/save/system_save_data.h"
#include "core/system/main_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/generator/map_generator.h"
#include "map/map.h"
#include "map/mini_map.h"
#include "story/scene/scene_chunks.h"
#include "support/pictures.h"
#include "support/play.h"
#include "support/short_scene.h"
#include "support/stages/map_stage.h"

namespace brisel::test {
namespace {

// Upper limits for one picture. The tour of the maps checks the triangles; the crowded views check
// the draw calls too.
constexpr int MOST_TRIANGLES = 35000;
constexpr int MOST_DRAW_CALLS = 150;
constexpr MulId RANDOM_FLOOR{2, 0, 0xFFFE};

CMap& theMap() {
    return *CMap::Instance();
}

// The block is named by the last two numbers of its id, the cell counts from the block's own
// corner. So (5, 3, 14, 7) is column 14, row 7 of block {250, 5, 3}: grid column 5 * BLOCK_CELLS +
// 14, row 3 * BLOCK_CELLS + 7.
Vec3 cellOfBlock(int bx, int by, int x, int y) {
    return Grid::grid2pos(bx * t_Room::BLOCK_CELLS + x, by * t_Room::BLOCK_CELLS + y);
}

// Changes a copy of the whole configuration, so that the other settings keep their values. Nothing
// puts the old qualities back: they hold until the next call.
void changeSettings(int waterQuality, int shadowQuality) {
    CSystemSaveData& settings = *CMainSystem::Instance()->systemsavedata();
    t_Config config = settings.config();
    config.waterQuality = waterQuality;
    config.shadowQuality = shadowQuality;
    settings.setConfig(config);
    settings.update();
}

/// Each pixel four times as wide and high.
engine::Image enlarged(const engine::Image& image) {
    engine::Image large(image.width * 4, image.height * 4);
    for (int y = 0; y < large.height; ++y) {
        // Integer division repeats pixels without blending them: columns 4 to 7 of the large
        // picture all read column 1 of the small one.
        for (int x = 0; x < large.width; ++x) large.at(x, y) = image.at(x / 4, y / 4);
    }
    return large;
}

/// The middle of the largest room of the floor.
std::pair<int, Vec3> largestRoom() {
    // Size is width times height in the room's rectangle; of equal rooms the first wins. The floor
    // must have at least one room, since the result of the search is dereferenced unchecked.
    const auto& rooms = theMap().generator()->rooms();
    const t_RoomInfo& room =
        *std::ranges::max_element(rooms, {}, [](const t_RoomInfo& r) { return r.m_rect.width() * r.m_rect.height(); });
    return {room.m_area, theMap().generator()->getEntrancePosition(room.m_area, Dir::Num)};
}

// Goes by class, so the hero and other characters that are no CNpc stay. Callers repeat it from
// their conditions, which also catches monsters that appear later.
void killAllMonsters() {
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        if (auto* monster = dynamic_cast<CNpc*>(chr)) monster->destruct();
    }
}

int monsterCount() {
    return CCharMgr::Instance()->count(e_ObjectType::Npc);
}

}  // namespace

TEST_F(Play, Maps) {
    const auto look = [this](const std::string& name) {
        // Taken before the checks, because the triangle count and the ground's brightness are to
        // be those of this picture.
        const engine::Image picture = screenshot("maps_" + name);
        EXPECT_LE(engine().drawStats().triangles, MOST_TRIANGLES) << name;
        EXPECT_GT(brightness(pixelAt(picture, MIDDLE + Vec2(90.0f, 0.0f))), 15) << name << " has black ground";
    };
    newGame();
    look("town");
    warpInWorld(cellOfBlock(7, 3, 5, 8));
    look("lake");
    warpInWorld(cellOfBlock(7, 4, 7, 5));
    look("hills");
    warp(MulId(255, 50, 1));
    look("room");
    warp(MulId(1, 0, 0xFFFE));
    look("fixed_floor");
    warp(RANDOM_FLOOR);
    look("random_floor");

    // Must follow the warp to the random floor: the second picture is made from the floor the map
    // holds now. Both are kept for looking at, and nothing is compared.
    CMiniMap& minimap = *CMiniMap::Instance();
    keepScreenshot(enlarged(minimap.worldMap()->image()), "maps_minimap_world");
    const CMapGenerator& floor = *theMap().generator();
    keepScreenshot(enlarged(minimap.createDungeon(theMap().id(), floor.grids(), floor.areaNum())->image()),
                   "maps_minimap_floor");
}

// The camera of a close lock-on lies lowest and sees farthest. These are the places from which it sees most.
TEST_F(Play, CrowdedViewsStayLight) {
    newGame();
    for (const auto& [name, place, yaw] : {std::tuple("square", cellOfBlock(5, 3, 3, 7), 45.0f),
                                           std::tuple("village", cellOfBlock(5, 3, 13, 12), 225.0f),
                                           std::tuple("lake", cellOfBlock(7, 3, 13, 5), 315.0f),
                                           std::tuple("hills", cellOfBlock(7, 4, 3, 14), 180.0f)}) {
        warpInWorld(place);
        hero().setBlockCamera(true, theTest(), "the test");
        // The smallest angle and distance the player's camera control allows, with a yaw chosen
        // for the place.
        hero().camera()->set(hero().operation().cameraTargetPosition(), {CPlayerOperation::minAngX, yaw}, 0.0f,
                             CPlayerOperation::minDistance);
        step();
        screenshot(fmt::format("maps_low_{}", name));
        EXPECT_LE(engine().drawStats().triangles, MOST_TRIANGLES) << name;
        EXPECT_LE(engine().drawStats().drawCalls, MOST_DRAW_CALLS) << name;
    }
}

// Without a hero or monsters nothing moves but the water, so that two pictures can be compared.
TEST(PlayOnAStage, EventMapUnderEachSetting) {
    MapStage stage;
    t_ChunkMapCreate shore;
    shore.m_mMapId = MulId(60, 0, 1);
    stage.map().createEventMap({255, 60, 1}, {&shore, 1});
    // The event position and the water node used below belong to the built map, so the build has
    // to be over first.
    ASSERT_TRUE(stage.awaitBuild());
    stage.map().setBackground(true, 1);
    Node& camera = engine::Camera::main()->node();
    camera.setEuler({55.0f, 0.0f, 0.0f});
    // The camera steps back 15 units along its own line of sight, which puts the point beside the
    // event position in the middle of the picture. It must be turned before this, as forward()
    // depends on the angles.
    camera.setPosition(stage.map().getPosition(t_Room::GRID_TYPE_EVENT_POS, 1).position + Vec3(-4.0f, 1.5f, 0.0f) -
                       15.0f * camera.forward());

    // Sets both qualities on each call, so the two calls within one comparison may run in either
    // order.
    const auto pictureWith = [&](int water, int shadows) {
        changeSettings(water, shadows);
        // Ticked by hand, since a step would also move the waves.
        for (Component* component : Node::findInScene("water")->components()) component->lateTick();
        return stage.screenshot(fmt::format("maps_event_water{}_shadows{}", water, shadows));
    };
    stage.step();
    // Equal settings must give equal pictures to the pixel; otherwise the differences counted
    // below could come from movement instead of from the settings.
    EXPECT_EQ(differingPixels(pictureWith(0, 0), pictureWith(0, 0)), 0);
    // Compares neighbouring qualities, 0 with 1 and 1 with 2, while the shadows stay at 1. The
    // next loop does the same for shadows 0 to 3 with the water at 0.
    for (int water = 1; water < 3; ++water)
        EXPECT_GT(differingPixels(pictureWith(water - 1, 1), pictureWith(water, 1)), 1000) << water;
    for (int shadows = 1; shadows < 4; ++shadows)
        EXPECT_GT(differingPixels(pictureWith(0, shadows - 1), pictureWith(0, shadows)), 200) << shadows;
    EXPECT_EQ(stage.log.problems(), std::vector<std::string>());
}

TEST_F(Play, WalksOverASeamAndBack) {
    newGame();
    const auto settledIn = [](MulId block) {
        // The id alone is not enough, as the change of area may still be running. The block is
        // captured by value because the returned condition outlives this call.
        return [block] { return theMap().id() == block && isInField() && !theMap().isChangeArea(); };
    };
    // Counted before leaving, to check that the same number of townspeople is back after the
    // return.
    const int people = CCharMgr::Instance()->count(e_ObjectType::Town);
    warpInWorld(cellOfBlock(5, 3, 14, 7));
    ASSERT_TRUE(runAlong({1, 0, 0}, 10 * SECOND, [] { return theMap().isChangeArea(); }));
    runUntil(settledIn({250, 6, 3}));
    // The next block is built as area 1, and by the time the change is over area 0, where he came
    // from, must be gone.
    EXPECT_EQ(std::pair(theMap().area(), theMap().getArea(0)), std::pair(1, static_cast<CArea*>(nullptr)));
    EXPECT_EQ(CCharMgr::Instance()->count(e_ObjectType::Town), 0);
    EXPECT_GT(monsterCount(), 0);

    ASSERT_TRUE(runAlong({-1, 0, 0}, 10 * SECOND, [] { return theMap().isChangeArea(); }));
    runUntil(settledIn({250, 5, 3}));
    EXPECT_EQ(CCharMgr::Instance()->count(e_ObjectType::Town), people);
    EXPECT_EQ(monsterCount(), 0);
}

// A scene of its own fades the field out. Run over a seam in the fade, the hero began a build of the next block,
// which the change of scene broke off with errors in the log.
TEST_F(Play, NoSeamIsCrossedWhileAnEventSceneFadesTheFieldOut) {
    newGame();
    const MulId scene = loadShortScene(0x1F00);
    warpInWorld(cellOfBlock(5, 3, 14, 7));
    ASSERT_EQ(CMainSystem::Instance()->startEventScene(scene), 0);
    bool isBuiltInTheFade = false;
    // The stop condition also serves as a probe. It returns false to keep him running towards the
    // seam and ends the run once the change of scene is over; `|=` keeps a build that was seen for
    // a single frame.
    runAlong({1, 0, 0}, 10 * SECOND, [&] {
        if (!CMainSystem::Instance()->isChangingScene()) return true;
        isBuiltInTheFade |= theMap().isBuilding() || theMap().id() != MulId(250, 5, 3);
        return false;
    });
    EXPECT_FALSE(isBuiltInTheFade);
    runUntil(isInField);
    EXPECT_EQ(log.problems(), std::vector<std::string>());
    EXPECT_EQ(theMap().id(), MulId(250, 5, 3));
    // The map's id could be right with the hero already past the seam, so his own grid column must
    // fall in block 5 as well.
    EXPECT_EQ(Grid(hero().position()).x / t_Room::BLOCK_CELLS, 5);
}

TEST_F(Play, ClimbsASlopeButNoCliff) {
    newGame();
    warpInWorld(cellOfBlock(7, 4, 5, 4));
    const auto runNorth = [this] {
        // The condition never holds, so he runs the full two seconds, and monsters are removed on
        // the way before they can hinder him.
        runAlong({0, 0, 1}, 2 * SECOND, [] {
            killAllMonsters();
            return false;
        });
        return currentPlayer()->position();
    };
    // From row 4 he gets no farther than row 5, where the cliff stops him. From the second place
    // the slope takes him up by exactly one cell size.
    EXPECT_EQ(Grid(runNorth()), Grid(cellOfBlock(7, 4, 5, 5)));
    teleport(cellOfBlock(7, 4, 7, 6));
    EXPECT_NEAR(runNorth().y, Grid::SIZE, 0.01f);
}

TEST_F(Play, ClearedRoomsFillAgainAfterTimeElsewhere) {
    newGame();
    warp(RANDOM_FLOOR);
    const auto warpTo = [this](int area) {
        ASSERT_TRUE(theMap().warp(*currentPlayer(), theMap().generator()->getEntrancePosition(area, Dir::Num), area));
        runUntil([] { return !currentPlayer()->blockInput(); });
        ASSERT_EQ(theMap().area(), area);
    };
    // Returns a copy, since the list it searches is local, or nothing if the floor has no entry.
    const auto savedEntry = [](MulId id) {
        const auto entries = theMap().enumrateFloorSaveData();
        const auto found = std::ranges::find(entries, id.m_value, [](const auto& entry) { return entry.m_id.m_value; });
        return found == entries.end() ? std::nullopt : std::optional(*found);
    };
    const auto clearRoom = [this] {
        runUntil([] {
            killAllMonsters();
            return theMap().getArea()->isWipeout();
        });
    };
    // The rooms of the random floors wake a moment after the hero comes in.
    const auto monstersComeOut = [this] { return reaches([] { return monsterCount() > 0; }, 5 * SECOND); };

    // A warp within the room must leave its spawn control running.
    const int room = largestRoom().first;
    warpTo(room);
    warpTo(room);
    const MulId id = theMap().id();
    ASSERT_TRUE(monstersComeOut());
    clearRoom();
    // The refill is due one interval after the clearing, by the area's own clock; the tolerance
    // covers the time that passes between saving and reading.
    EXPECT_NEAR(savedEntry(id)->m_tmRepop, theMap().getArea()->time() + CArea::WipeRepopInterval, 0.1f);

    // Any room but the cleared one will do: 0, or 1 if the largest is room 0 itself.
    const int other = room == 0 ? 1 : 0;
    // Both rounds set the other room's clock to 200. After the first stay the cleared room must
    // remain empty for the whole five seconds of waiting; after the second it must fill.
    for (const bool isDue : {false, true}) {
        warpTo(other);
        theMap().getArea()->setTime(200.0f);
        warpTo(room);
        EXPECT_EQ(monstersComeOut(), isDue);
    }
    clearRoom();
    ASSERT_TRUE(savedEntry(id));
    EXPECT_GT(savedEntry(id)->m_tmRepop, 0.0f) << "the second clearing is saved too";
}

TEST_F(Play, ContinuesOnTheSameRandomFloor) {
    newGame();
    warp(RANDOM_FLOOR);
    const std::pair before(theMap().seed(), theMap().downstairsPos());
    // With another seed for the restarted game, an equal floor can come only from the save. The
    // later warp must then give a new one.
    ++options.seed;
    restart();
    continueGame();
    EXPECT_EQ(std::pair(theMap().seed(), theMap().downstairsPos()), before);
    warp(RANDOM_FLOOR);
    EXPECT_NE(theMap().seed(), before.first);
}

TEST_F(Play, QuitsWhenTheNextBlockCannotBeBuilt) {
    newGame();
    theMap().createWorldMap(11, 3);
    theMap().changeArea(*currentPlayer(), currentPlayer()->position(), -1);
    EXPECT_EQ(engine().exitStatus(), EXIT_FAILURE);
    // The two messages are counted together and must add up to two.
    EXPECT_EQ(log.take("can't find room:") + log.take("can't build map:"), 2u);
}

}  // namespace brisel::test
