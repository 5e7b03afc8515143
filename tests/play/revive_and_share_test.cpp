#include <filesystem>

#include "characters/monster/npc_base.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "characters/town/npc_town.h"
#include "combat/abnormal_state.h"
#include "combat/projectiles/missile_mgr.h"
#include "combat/skill_data.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "core/system/scene_names.h"
#include "core/system/share_controller.h"
#include "core/util/brisel_utility.h"
#include "effects/effect_mgr.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "items/inventory/item_box.h"
#include "map/area/area.h"
#include "map/map.h"
#include "map/map_fixture.h"
#include "mapobjects/warps/warp.h"
#include "mapobjects/warps/warp_gate.h"
#include "screens/equipment/win_garbage_equip.h"
#include "screens/hud/win_main.h"
#include "screens/menu/win_menu.h"
#include "screens/system/win_name_edit.h"
#include "screens/system/win_resurrection.h"
#include "screens/system/win_share.h"
#include "screens/system/win_warp_gate.h"
#include "screens/system/win_warp_gate_mb.h"
#include "story/balloon/win_words_balloon.h"
#include "story/scene/event_scene.h"
#include "story/tutorial/tl_equipment.h"
#include "story/tutorial/tutorial_mgr.h"
#include "support/item_tables.h"
#include "support/pictures.h"
#include "support/play.h"
#include "support/players/pupil.h"
#include "support/short_scene.h"
#include "support/stages/arena.h"
#include "ui/key_focusable.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

constexpr MulId HOME_VILLAGE(250, 5, 3);
constexpr MulId STILL_PEAK(250, 7, 5);

/// Walks into the warp gate of the current block; from its rim, he steps off it first, as it asks only one who comes.
void enterGate(Driver& game) {
    constexpr float NEAR_THE_GATE = 2.5f;
    const CWarpGate* nearest = nullptr;
    const auto distanceTo = [](const CWarpGate* gate) {
        return distance(gate->node().position(), Driver::hero().position());
    };
    for (const CWarpGate* gate : BriselUtility::getGameComponents<CWarpGate>()) {
        if (!nearest || distanceTo(gate) < distanceTo(nearest)) nearest = gate;
    }
    if (!nearest) game.giveUp("there is no gate");
    game.runUntil([&] { return nearest->state() == CWarpGate::e_Gate::None && !Driver::hero().blockInput(); });
    const Vec3 away = engine::flattened(Driver::hero().position() - nearest->node().position());
    if (engine::lengthSquared(away) < NEAR_THE_GATE * NEAR_THE_GATE) game.runAlong(away, Driver::SECOND / 2);
    game.walkToward(nearest->node().position(), [&] { return nearest->state() != CWarpGate::e_Gate::None; });
}

void awaitWarp(Driver& game) {
    game.runUntil([] { return CMainSystem::Instance()->isWarp(); });
    game.runUntil(Driver::isInField);
}

TEST_F(Play, Revive) {
    newGame();
    warpInWorld(blockCell(MulId(250, 6, 3), 2, 8));
    const t_SaveData& save = COwnData::Instance()->savedata();
    ASSERT_EQ(save.m_mapResurrection, HOME_VILLAGE);

    t_SkillHitData blow;
    blow.m_eDamageType = e_DamageType::Normal;
    blow.m_fAtkF = 100000.0f;
    hero().damaged(nullptr, 0, blow, hero().position(), hero().position());
    window<CWinResurrection>();
    screenshot("revival");
    tap<CWinResurrection>(CWinResurrection::BUTTON_OK);
    // The screen fades to the village, and the menu would find nothing to load its figures from.
    runUntil([] { return !CWindowMgr::Instance()->topMostWindow(); });
    ASSERT_TRUE(findWindow<CWinMain>());
    tap(*findWindow<CWinMain>(), CWinMain::BUTTON_Menu);
    EXPECT_FALSE(findWindow<CWinMenu>());
    awaitWarp(*this);
    EXPECT_EQ(CMap::Instance()->id(), HOME_VILLAGE);
    EXPECT_LT(distance(Vec2(hero().position().x, hero().position().z), save.m_posResurrection), 0.1f);
    EXPECT_EQ(hero().hp(), 300.0f);
    EXPECT_FALSE(findWindow<CWinResurrection>());
}

// A hero who dies in the pond by the meadow's chest, by the fall or by a blow on the way down, lies on its floor, and
// the revival window stands over the meadow. Else the body falls on for ever, and the camera after it out of the world:
// the window stood over the empty sky.
TEST_F(Play, AHeroWhoFallsDeadIntoThePondLiesInIt) {
    constexpr MulId MEADOW(250, 6, 3);
    /// The floor of a water cell, which lies a level below the ground.
    constexpr float POND_FLOOR = -2.0f;
    struct Case {
        const char* name;
        bool isStruckInTheFall;
    };
    for (const Case& fall : {Case{"by_the_fall", false}, Case{"struck_in_the_fall", true}}) {
        SCOPED_TRACE(fall.name);
        restart();
        newGame();
        warpInWorld(blockCell(MEADOW, 13, 13));
        openChest(blockCell(MEADOW, 13, 11));
        runUntil(isInField);
        // The lock-on keeps the camera between the hero and a monster, and its plate shows.
        tap<CWinMain>(CWinMain::BUTTON_Lock);
        ASSERT_NE(hero().targetUID(), 0u);
        if (!fall.isStruckInTheFall) hero().setHp(1.0f);
        ASSERT_TRUE(runAlong({-1, 0, 0}, 3 * SECOND, [] { return hero().moveType() == e_MoveType::DropWater; }));
        if (fall.isStruckInTheFall) {
            t_SkillHitData blow;
            blow.m_eDamageType = e_DamageType::Normal;
            blow.m_fAtkF = 100000.0f;
            hero().damaged(nullptr, 0, blow, hero().position(), hero().position());
        }
        window<CWinResurrection>();
        step(2 * SECOND);
        screenshot(fmt::format("pond_fall_{}", fall.name));
        EXPECT_TRUE(hero().isDead());
        EXPECT_NEAR(hero().position().y, POND_FLOOR, 0.01f);
        EXPECT_GT(engine::Camera::main()->node().position().y, 0.0f) << "the camera looks on from above the meadow";
        tap<CWinResurrection>(CWinResurrection::BUTTON_OK);
        awaitWarp(*this);
        EXPECT_EQ(CMap::Instance()->id(), HOME_VILLAGE);
        EXPECT_FALSE(hero().isDead());
    }
}

TEST_F(Play, WarpGates) {
    newGame();
    enterGate(*this);
    window<CWinWarpGateMB>();
    screenshot("gate_explained");
    tap<CWinWarpGateMB>(CWinWarpGateMB::BUTTON_OK);
    enterGate(*this);
    EXPECT_THAT(window<CMessageBox>().caption(), testing::HasSubstr("No other gate"));
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    step(SECOND);

    Vec3 besideGate;
    uint8_t dir = 0;
    ASSERT_EQ(CMap::Instance()->getWarpoutPosition(besideGate, dir, 52, 181), STILL_PEAK);
    warpInWorld(besideGate);
    enterGate(*this);
    const CWinCtrlBase& places = *window<CWinWarpGate>().find(CWinWarpGate::LISTBOX_Location);
    ASSERT_EQ(places.count(), 1);
    screenshot("gate_list");
    const CWinCtrlBase& village = *places.getContentsFromIndex(0)->find(CWinWarpGate::FRAME_Location);
    tap(village);
    tap<CMessageBox>(CMessageBox::BUTTON_CANCEL);
    runUntil([] { return CWindowMgr::Instance()->topWindow() == findWindow<CWinWarpGate>(); });
    tap(village);
    EXPECT_THAT(window<CMessageBox>().caption(), testing::HasSubstr("Vane Village"));
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    awaitWarp(*this);
    EXPECT_EQ(CMap::Instance()->id(), HOME_VILLAGE);

    // Staying gives the hero back to the player.
    enterGate(*this);
    tap<CWinWarpGate>(CWinWarpGate::BUTTON_OK);
    runUntil([] { return !hero().blockInput() && !CMap::Instance()->getArea()->block(); });
}

TEST_F(Play, AGateLetsAnEventSceneGoFirst) {
    constexpr uint16_t SCENE_SEEN = 0x1F00;
    constexpr uint16_t VILLAGE_GATE = 180;
    constexpr uint16_t PEAK_GATE = 181;
    constexpr uint16_t GATES_EXPLAINED = t_Flag::Kind_Story | 6;
    newGame();
    const MulId scene = loadShortScene(SCENE_SEEN);
    const Vec3 gate = cellOfType(t_Room::GRID_TYPE_WARP_GATE);
    walkTo(gate - engine::VEC3_FORWARD * 3.0f);

    // Walked into while a scene is on its way in, the first gate stays shut, and explains itself afterwards.
    ASSERT_EQ(CMainSystem::Instance()->startEventScene(scene), 0);
    runAlong(engine::VEC3_FORWARD, SECOND / 2);
    EXPECT_FALSE(COwnData::Instance()->checkFlag(VILLAGE_GATE) || COwnData::Instance()->checkFlag(GATES_EXPLAINED));
    runUntil(isInField);
    EXPECT_TRUE(COwnData::Instance()->checkFlag(SCENE_SEEN));
    enterGate(*this);
    tap<CWinWarpGateMB>(CWinWarpGateMB::BUTTON_OK);
    runUntil([] { return !hero().blockInput(); });

    // A scene that starts as the gate's fade ends plays before the gate takes the hero away.
    COwnData::Instance()->setFlag(SCENE_SEEN | t_Flag::Not);
    COwnData::Instance()->setFlag(PEAK_GATE);
    walkTo(gate - engine::VEC3_FORWARD * 3.0f);
    enterGate(*this);
    const CWinCtrlBase& places = *window<CWinWarpGate>().find(CWinWarpGate::LISTBOX_Location);
    tap(*places.getContentsFromIndex(0)->find(CWinWarpGate::FRAME_Location));
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    runUntil([] { return CMainSystem::Instance()->fadeScreen()->isFade(); });
    runUntil([] { return !CMainSystem::Instance()->fadeScreen()->isFade(); });
    ASSERT_FALSE(CMainSystem::Instance()->isWarp());
    ASSERT_EQ(CMainSystem::Instance()->startEventScene(scene), 0);
    runUntil(isInField);
    EXPECT_TRUE(COwnData::Instance()->checkFlag(SCENE_SEEN));
    EXPECT_EQ(CMap::Instance()->id(), HOME_VILLAGE);
    EXPECT_TRUE(reaches([] { return !hero().blockInput(); }, 2 * SECOND));
}

TEST_F(Play, APushIntoAGateOpensItNoMore) {
    constexpr MulId HEALER{10, 0, 5};
    newGame();
    enterGate(*this);
    const CWarpGate* gate = nullptr;
    for (const CWarpGate* each : BriselUtility::getGameComponents<CWarpGate>()) {
        if (each->state() != CWarpGate::e_Gate::None) gate = each;
    }
    ASSERT_TRUE(gate);
    tap<CWinWarpGateMB>(CWinWarpGateMB::BUTTON_OK);
    runUntil([&] { return gate->state() == CWarpGate::e_Gate::None; });

    // Someone who cannot be pushed stands in the hero, who is pushed out of them into the gate.
    auto& person = dynamic_cast<CNpcTown&>(*npc(HEALER));
    const Vec3 home = person.position();
    person.setRect(0, 0);
    person.stop(false);
    const Vec3 behind =
        hero().position() + engine::normalized(engine::flattened(hero().position() - gate->node().position())) * 0.3f;
    person.setForcePosition(behind.x, behind.z);
    EXPECT_FALSE(reaches([&] { return gate->state() != CWarpGate::e_Gate::None; }, 3 * SECOND));
    EXPECT_FALSE(hero().blockInput());

    // A step of the player's own still opens it, once he has left it.
    person.setForcePosition(home.x, home.z);
    enterGate(*this);
    EXPECT_THAT(window<CMessageBox>().caption(), testing::HasSubstr("No other gate"));
}

/// The village's gate, which has been touched and explained, with the peak's gate to offer.
const CWarpGate& openVillageGate() {
    constexpr uint16_t VILLAGE_GATE = 180;
    constexpr uint16_t PEAK_GATE = 181;
    constexpr uint16_t GATES_EXPLAINED = t_Flag::Kind_Story | 6;
    for (const uint16_t flag : {VILLAGE_GATE, PEAK_GATE, GATES_EXPLAINED}) COwnData::Instance()->setFlag(flag);
    const auto gates = BriselUtility::getGameComponents<CWarpGate>();
    if (gates.size() != 1) throw std::runtime_error("the village has one gate");
    return *gates.front();
}

/// Drags from the middle of the screen as far as `offset` and holds it there; answers whether the gate asked meanwhile.
bool dragAsks(Driver& game, const CWarpGate& gate, Vec2 offset) {
    constexpr int OUTWARD_FRAMES = 8;
    constexpr int HELD_FRAMES = 40;
    bool asks = false;
    game.press(Driver::STICK);
    game.step(2);
    for (int frame = 1; frame <= HELD_FRAMES; ++frame) {
        game.moveTo(Driver::STICK + offset * std::min(1.0f, static_cast<float>(frame) / OUTWARD_FRAMES));
        game.step();
        asks = asks || gate.state() != CWarpGate::e_Gate::None;
    }
    game.release();
    game.step(10);
    return asks || gate.state() != CWarpGate::e_Gate::None;
}

struct ScreenWay {
    const char* name;
    Vec2 drag;
};
constexpr float DRAG = 160.0f;
constexpr ScreenWay LEFT{"left", {-DRAG, 0.0f}}, RIGHT{"right", {DRAG, 0.0f}}, UP{"up", {0.0f, DRAG}},
    DOWN{"down", {0.0f, -DRAG}}, UP_LEFT{"up_left", {-DRAG, DRAG}}, UP_RIGHT{"up_right", {DRAG, DRAG}},
    DOWN_LEFT{"down_left", {-DRAG, -DRAG}}, DOWN_RIGHT{"down_right", {DRAG, -DRAG}};

// One who chooses to stay walks off the gate's rim whichever way he drags, also along it, without the gate asking
// again; once he has left, walking back in asks again. The camera looks north, and the gate faces the road there.
TEST_F(Play, AHeroWhoStaysWalksOffTheGate) {
    struct Side {
        const char* name;
        int cells;  ///< north of the gate, where he comes from
        std::vector<ScreenWay> ways;
    };
    const Side sides[] = {{"front", 2, {LEFT, RIGHT, UP, UP_LEFT, UP_RIGHT, DOWN_LEFT}},
                          {"back", -2, {LEFT, DOWN, DOWN_LEFT, UP_LEFT}}};
    newGame();
    const CWarpGate& gate = openVillageGate();
    for (const Side& side : sides) {
        for (const ScreenWay& way : side.ways) {
            SCOPED_TRACE(fmt::format("from the {}, {}", side.name, way.name));
            teleport(gate.node().position() + engine::VEC3_FORWARD * (Grid::SIZE * static_cast<float>(side.cells)));
            enterGate(*this);
            tap<CWinWarpGate>(CWinWarpGate::BUTTON_OK);
            runUntil([&] { return gate.state() == CWarpGate::e_Gate::None && !hero().blockInput(); });
            const Vec3 rim = hero().position();
            EXPECT_FALSE(dragAsks(*this, gate, way.drag));
            EXPECT_GT(distance(hero().position(), rim), Grid::SIZE / 2.0f) << "he walks off";
            if (side.cells > 0) screenshot(fmt::format("gate_stay_{}_{}", side.name, way.name));
            if (findWindow<CWinWarpGate>()) tap<CWinWarpGate>(CWinWarpGate::BUTTON_OK);
            // The signpost east of the gate speaks to one who walks on into it.
            runUntil([] { return findWindow<CMessageBox>() || !hero().blockInput(); });
            if (findWindow<CMessageBox>()) readMessage();
            runUntil([&] { return gate.state() == CWarpGate::e_Gate::None && !hero().blockInput(); });
        }
    }
    // Back from a walk off, the gate asks again.
    enterGate(*this);
    window<CWinWarpGate>();
}

// Where the gate lets him out in the village, a drag left, right or up walks him off at the first try.
TEST_F(Play, TheVillageGateLetsTheHeroWalkOff) {
    newGame();
    const CWarpGate* gate = &openVillageGate();
    Vec3 besideTheGate;
    uint8_t dir = 0;
    ASSERT_EQ(CMap::Instance()->getWarpoutPosition(besideTheGate, dir, 52, 181), STILL_PEAK);
    for (const ScreenWay& way : {LEFT, RIGHT, UP}) {
        SCOPED_TRACE(way.name);
        warpInWorld(besideTheGate);
        enterGate(*this);
        const CWinCtrlBase& places = *window<CWinWarpGate>().find(CWinWarpGate::LISTBOX_Location);
        tap(*places.getContentsFromIndex(0)->find(CWinWarpGate::FRAME_Location));
        tap<CMessageBox>(CMessageBox::BUTTON_OK);
        awaitWarp(*this);
        ASSERT_EQ(CMap::Instance()->id(), HOME_VILLAGE);
        gate = BriselUtility::getGameComponents<CWarpGate>().front();
        const Vec3 arrival = hero().position();
        screenshot(fmt::format("gate_arrival_{}", way.name));
        EXPECT_FALSE(dragAsks(*this, *gate, way.drag));
        EXPECT_GT(distance(hero().position(), arrival), Grid::SIZE) << "he walks out";
    }
}

TEST_F(Play, NameEntry) {
    toTitle();
    CWinNameEdit::create();
    // The box takes the keys once tapped, as its help says.
    const CWinCtrlBase* nameBox = window<CWinNameEdit>().find(CWinNameEdit::EDITBOX_Name);
    EXPECT_FALSE(CWindowMgr::Instance()->focusObject());
    screenshot("name_entry_opened");
    tap<CWinNameEdit>(CWinNameEdit::EDITBOX_Name);
    EXPECT_EQ(dynamic_cast<const IWinKeyFocusable*>(nameBox), CWindowMgr::Instance()->focusObject());
    type("Ann");
    EXPECT_EQ(nameBox->caption(), "Ann");
    window<CWinNameEdit>().setCtrlCaption(CWinNameEdit::EDITBOX_Name, "");
    // What an on-screen keyboard may deliver; a hardware keyboard's text is filtered as it is typed.
    window<CWinNameEdit>().setCtrlCaption(CWinNameEdit::EDITBOX_Name, "\u0416");
    type("\r");
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    log.take("this character code is illegal");
    step(SECOND);

    tap<CWinNameEdit>(CWinNameEdit::EDITBOX_Name);
    type("Wilhelmina the Great");
    step(10);
    screenshot("name_entry");
    type("\r");
    EXPECT_EQ(COwnData::Instance()->name(), "Wilhelmina");
    EXPECT_FALSE(findWindow<CWinNameEdit>());
}

struct RecordingShareSheet : engine::ShareSheet {
    void share(const std::string&, const std::string&, const std::string& imagePath) override { picture = imagePath; }
    std::string picture;
};

TEST_F(Play, Share) {
    const auto sheet = std::make_shared<RecordingShareSheet>();
    options.shareSheet = sheet;
    newGame();
    for (const bool isPaused : {false, true}) {
        CMap::Instance()->getArea()->setBlock(isPaused, theTest(), "the test");
        const Vec2 button = centerOf(*window<CWinShare>().find(CWinShare::BUTTON_Share));
        const engine::Image before = screenshot("share_button");
        tap(button);
        EXPECT_TRUE(hero().sleep());
        window<CMessageBox>();

        const engine::Image shared = engine::decodeImage(engine::readFile(std::exchange(sheet->picture, "")).value());
        ASSERT_EQ(shared.width, before.width);
        EXPECT_LT(differingPixels(shared, before), before.width * before.height / 10);
        EXPECT_NE(pixelAt(shared, button), pixelAt(before, button)) << "the button is in the picture";

        tap<CMessageBox>(CMessageBox::BUTTON_OK);
        step(SECOND);
        // A block from before stays for whoever made it; the player wakes, since only the menu sleeps him too.
        EXPECT_FALSE(hero().sleep());
        EXPECT_EQ(CMap::Instance()->getArea()->block(), isPaused);
    }

    // A picture that cannot be written ends the share without a sheet or a box, and leaves the button working.
    std::filesystem::remove(dataFolder / "image.png");
    std::filesystem::create_directories(dataFolder / "image.png/in the way");
    tap<CWinShare>(CWinShare::BUTTON_Share);
    runUntil([] { return !CMainSystem::Instance()->share()->isShare(); }, 5 * SECOND);
    EXPECT_FALSE(findWindow<CMessageBox>());
    EXPECT_EQ(sheet->picture, "");
    EXPECT_EQ(log.take("can't write the screenshot"), 1u);
}

/// A floor of two rooms of its own: the hero comes down the stairs into the western one, where a warp pad leads to a
/// marker in the eastern one.
class InMapWarp : public Play {
protected:
    static constexpr uint8_t DUNGEON = 9;
    static constexpr uint16_t MARKER = 1;
    enum { WEST, EAST };

    void SetUp() override {
        options.shareSheet = std::make_shared<RecordingShareSheet>();
        newGame();
        t_Room west = maptest::drawRoom(MulId(DUNGEON, 0, 1), {"#########", "#.......#", "#.......#", "E.......+",
                                                               "#.......#", "#.......#", "#########"});
        placeCell(west, PAD_COLUMN, PAD_ROW, t_Room::GRID_TYPE_WARP, {2, MARKER});
        t_Room east = maptest::drawRoom(MulId(DUNGEON, 0, 2), {"##E##", "#...#", "#...#", "#...#", "#####"});
        placeCell(east, 2, 2, t_Room::GRID_TYPE_EVENT_POS, {MARKER});
        t_FloorHeader file;
        file.m_aRoom = {west, east};
        file.m_aFloor = {maptest::twoRoomFloor(MulId(DUNGEON, 0, 0), west.m_mId, east.m_mId)};
        // Nobody lives there.
        file.m_aPopData = {maptest::popData(MulId(DUNGEON, 0, 9))};
        for (t_RoomData& room : file.m_aFloor[0].m_aRoomData) room.m_mPop = file.m_aPopData[0].m_mId;
        t_FloorData& place = file.m_aFloorData.emplace_back(*CMap::Instance()->getFloorData(MulId(255, 49, 1)));
        place.m_mId = MulId(255, 49, DUNGEON);
        place.m_aFloorID = {MulId(DUNGEON, 0, 0)};
        CMap::Instance()->load(encoded(file));
        warp(MulId::Id(DUNGEON, 0, CWarp::UPSTAIRS));
    }
    void TearDown() override {
        // The floor has no name to show on the maps.
        log.take("can't find message content:255_049_00009");
        Play::TearDown();
    }

    /// The pad's cell, counted from the western room's top left wall.
    static constexpr int PAD_COLUMN = 6;
    static constexpr int PAD_ROW = 3;

    /// A cell counted from the template's top left corner.
    static void placeCell(t_Room& room, int column, int row, uint8_t type, std::vector<uint16_t> param) {
        t_GridData& data = room.cell(column, room.m_height - 1 - row);
        data.type = type;
        data.param = std::move(param);
    }
};

TEST_F(InMapWarp, AShareInTheShrinkOfAWarpIntoAnotherRoomGivesBackTheRoomThatItStopped) {
    COwnData& own = *COwnData::Instance();
    for (const e_TreasureId treasure : {e_TreasureId::Bomb0, e_TreasureId::BombBag0})
        own.setFlag(static_cast<int>(treasure));
    own.calcTreasureLevel(true);
    own.setBomb(own.maxBomb());
    ASSERT_EQ(hero().area(), WEST);
    const Vec3 pad = roomCell(WEST, PAD_COLUMN, PAD_ROW);
    walkTo(pad - Vec3(2.0f * Grid::SIZE, 0.0f, 0.0f));
    useTool(e_Treasure::BombLevel, -engine::VEC3_RIGHT);
    CBattleSkillMissileMgr& missiles = *CBattleSkillMissileMgr::Instance();
    runUntil([&] { return !missiles.bombs().empty(); }, SECOND);

    walkToward(pad, [] { return hero().blockInput(); });
    tap<CWinShare>(CWinShare::BUTTON_Share);
    ASSERT_TRUE(CMap::Instance()->area() == WEST && !CMap::Instance()->isChangeArea()) << "it came after the shrink";
    ASSERT_EQ(missiles.bombs().size(), 1u) << "the bomb burnt off before the share";
    CArea& west = *CMap::Instance()->getArea(WEST);
    EXPECT_TRUE(west.block());
    screenshot("share_in_map_warp_shrink");
    EXPECT_THAT(readMessage(), testing::HasSubstr("ready to share"));
    runUntil([] { return isInField() && !hero().blockInput() && !hero().sleep(); });
    EXPECT_EQ(hero().area(), EAST);

    // The room that the share stopped is free again, and with it the effects and the missiles everywhere.
    EXPECT_FALSE(west.block()) << west.blockHold().describe();
    EXPECT_FALSE(CMap::Instance()->getArea()->block()) << CMap::Instance()->getArea()->blockHold().describe();
    EXPECT_FALSE(CEffectMgr::Instance()->block()) << CEffectMgr::Instance()->blockHold().describe();
    EXPECT_FALSE(missiles.isStopped()) << missiles.stopHold().describe();
    runUntil([&] { return missiles.bombs().empty(); }, 5 * SECOND);
    screenshot("share_in_map_warp");
}

TEST_F(Play, ShareHoldsAnEventSceneWithoutAHero) {
    options.shareSheet = std::make_shared<RecordingShareSheet>();
    newGameWithStory();
    runUntil([] { return engine::sceneName() == c_Scene::EventScene && CMainSystem::Instance()->share(); });
    runUntil([] { return CEventScene::Instance() && CEventScene::Instance()->time() > 0.0f; });
    ASSERT_FALSE(currentPlayer());
    tap<CWinShare>(CWinShare::BUTTON_Share);
    const float time = CEventScene::Instance()->time();
    window<CMessageBox>();
    EXPECT_EQ(CEventScene::Instance()->time(), time);
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    EXPECT_TRUE(CEventScene::Instance()->isEnabled());
}

TEST_F(Play, AShareAsksOnlyOnceTheStatueIsAnswered) {
    options.shareSheet = std::make_shared<RecordingShareSheet>();
    newGame();
    const auto isStatue = [](const t_Grid& cell) { return cell.m_param.size() == 3 && cell.m_param[0] == 10; };
    const Vec3 statue = findCell(isStatue).value();
    const Vec3 front = Dir::delta[CMap::Instance()->getGrid(statue).dir()];
    walkTo(statue + front * (3.0f * Grid::SIZE));
    walkToward(statue, [] { return hero().blockInput(); });
    // While the camera moves in, so that the statue speaks during the share.
    tap<CWinShare>(CWinShare::BUTTON_Share);
    ASSERT_FALSE(findWindow<CMessageBox>());
    step(2 * SECOND);
    EXPECT_THAT(window<CMessageBox>().caption(), testing::Not(testing::HasSubstr("ready to share")));
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    EXPECT_THAT(readMessage(), testing::HasSubstr("ready to share"));
    runUntil([] { return !hero().blockInput() && !hero().sleep() && !CMap::Instance()->getArea()->block(); });
}

TEST_F(Play, AShareKeepsTheFieldStoppedPastTheSignItWaitedFor) {
    constexpr MulId MEADOW(250, 6, 3);
    options.shareSheet = std::make_shared<RecordingShareSheet>();
    newGame();
    warpInWorld(blockCell(MEADOW, 8, 6));
    walkToward(blockCell(MEADOW, 8, 3), [] { return hero().blockInput(); });
    // While the camera moves in, so that the sign speaks during the share.
    tap<CWinShare>(CWinShare::BUTTON_Share);
    step(2 * SECOND);
    EXPECT_THAT(window<CMessageBox>().caption(), testing::HasSubstr("Whisper Wood"));
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    runUntil([] {
        return findWindow<CMessageBox>() && findWindow<CMessageBox>()->caption().find("share") != std::string::npos;
    });

    const auto monsterPlaces = [] {
        std::vector<Vec3> places;
        for (const CNpcBase* monster : CCharMgr::Instance()->findNpcs()) places.push_back(monster->position());
        return places;
    };
    const std::vector<Vec3> before = monsterPlaces();
    const float hp = hero().hp();
    step(4 * SECOND);
    EXPECT_EQ(monsterPlaces(), before);
    EXPECT_EQ(hero().hp(), hp);
    readMessage();
    runUntil([] { return !hero().blockInput() && !hero().sleep() && !CMap::Instance()->getArea()->block(); });
}

TEST_F(Play, AShareDoesNotTakeTheBoxOfAReward) {
    constexpr MulId FARMER{10, 0, 7};
    constexpr Vec2 FREE_SPOT{375.0f, 420.0f};
    const auto waitsForTap = [] {
        const CWinWordsBalloon* balloon = findWindow<CWinWordsBalloon>();
        return balloon && balloon->state() == CWinWordsBalloon::e_State::WaitToInput;
    };
    options.shareSheet = std::make_shared<RecordingShareSheet>();
    newGame();
    talkTo(FARMER);
    runUntil(waitsForTap);
    tap(FREE_SPOT);
    runUntil(waitsForTap);
    // On the last page, so that the reward comes during the share.
    tap<CWinShare>(CWinShare::BUTTON_Share);
    tap(FREE_SPOT);
    step(2 * SECOND);
    EXPECT_THAT(window<CMessageBox>().caption(), testing::Not(testing::HasSubstr("ready to share")));
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    EXPECT_THAT(readMessage(), testing::HasSubstr("ready to share"));
    runUntil([] { return !hero().blockInput() && !hero().sleep() && !CMap::Instance()->getArea()->block(); });
    EXPECT_EQ(COwnData::Instance()->money(), 50);
}

TEST_F(Play, AMenuClosedDuringAShareStaysClosed) {
    options.shareSheet = std::make_shared<RecordingShareSheet>();
    newGame();
    tap(window<CWinMain>(), CWinMain::BUTTON_Menu);
    window<CWinMenu>();
    tap<CWinShare>(CWinShare::BUTTON_Share);
    ASSERT_TRUE(CMainSystem::Instance()->share()->isShare());
    tap<CWinMenu>(CWinMenu::BUTTON_Back);
    EXPECT_THAT(readMessage(), testing::HasSubstr("ready to share"));
    step(SECOND);
    EXPECT_FALSE(findWindow<CWinMenu>());
    EXPECT_FALSE(hero().sleep());
    EXPECT_FALSE(CMap::Instance()->getArea()->block());
}

/// The share and the menu both stop the field, and may end in any order: whichever ends last gives it back.
TEST_F(Play, AShareAndTheMenuStopTheFieldUntilBothHaveEnded) {
    constexpr MulId POISON{0, 3, 1};
    enum class e_Order { ShareMenuAnswerBack, MenuShareAnswerBack, ShareMenuBackAnswer };
    options.shareSheet = std::make_shared<RecordingShareSheet>();
    Arena arena(*this);
    t_NpcPops group;
    t_NpcPop& fighterAtOne = group.m_aPop.emplace_back();
    fighterAtOne.m_mId = Arena::FIGHTER;
    fighterAtOne.m_level = 3;
    fighterAtOne.m_repop = 1;
    arena.spawn({group});
    const Ref<CNpc> fighter = Arena::monsters().at(0);

    const auto staysStill = [&](const std::string& when) {
        const Vec3 stands = fighter->position();
        const float hp = hero().hp();
        step(4 * SECOND);
        EXPECT_EQ(fighter->position(), stands) << when;
        EXPECT_EQ(hero().hp(), hp) << when;
    };
    const auto tapShare = [&] {
        tap<CWinShare>(CWinShare::BUTTON_Share);
        ASSERT_FALSE(findWindow<CMessageBox>()) << "the share asks already";
    };
    const auto openMenu = [&] {
        tap(window<CWinMain>(), CWinMain::BUTTON_Menu);
        window<CWinMenu>();
    };
    const auto answerUnderTheMenu = [&] {
        EXPECT_THAT(readMessage(), testing::HasSubstr("ready to share"));
        staysStill("under the menu");
        tap<CWinMenu>(CWinMenu::BUTTON_Back);
    };
    for (const e_Order order :
         {e_Order::ShareMenuAnswerBack, e_Order::MenuShareAnswerBack, e_Order::ShareMenuBackAnswer}) {
        SCOPED_TRACE(static_cast<int>(order));
        Arena::place(*fighter, {0.0f, 0.0f, 6.0f});
        runUntil([&] { return fighter->isMove(); });
        hero().setHp(hero().maxhp());
        hero().abnormalstatebuffer().add(POISON, 0.0f);
        switch (order) {
        case e_Order::ShareMenuAnswerBack:
            tapShare();
            openMenu();
            answerUnderTheMenu();
            break;
        case e_Order::MenuShareAnswerBack:
            openMenu();
            tapShare();
            answerUnderTheMenu();
            break;
        case e_Order::ShareMenuBackAnswer:
            tapShare();
            openMenu();
            tap<CWinMenu>(CWinMenu::BUTTON_Back);
            window<CMessageBox>();
            staysStill("under the share's question");
            EXPECT_THAT(readMessage(), testing::HasSubstr("ready to share"));
            break;
        }
        window<CWinMain>();
        EXPECT_FALSE(findWindow<CWinMenu>());
        EXPECT_FALSE(hero().sleep());
        EXPECT_FALSE(CMap::Instance()->getArea()->block());
        const Vec3 stands = fighter->position();
        runUntil([&] { return fighter->position() != stands; }, 3 * SECOND);
    }
}

TEST_F(Play, TheMenuClosedDuringAShareSellsAnOverfullBagFirst) {
    constexpr MulId FINE_SWORD{1, 16, 1};
    options.shareSheet = std::make_shared<RecordingShareSheet>();
    newGame();
    tap<CWinShare>(CWinShare::BUTTON_Share);
    tap<CWinMain>(CWinMain::BUTTON_Menu);
    // However the bag came to be over its room, the close sells first and the field stays stopped.
    CItemBox& bag = COwnData::Instance()->itembox();
    while (bag.blank() >= 0) bag.create(FINE_SWORD, -1);
    tap<CWinMenu>(CWinMenu::BUTTON_Back);
    window<CWinGarbageEquip>();
    EXPECT_FALSE(findWindow<CWinMain>());
    EXPECT_TRUE(hero().sleep());
    EXPECT_TRUE(CMap::Instance()->getArea()->block());
}

TEST_F(Play, AShareThatEndsInALessonGivesTheFieldBackAfterIt) {
    constexpr MulId SHIELD{1, 24, 0};
    options.shareSheet = std::make_shared<RecordingShareSheet>();
    screenshotPrefix = "shared_";
    Pupil pupil(*this);
    newGame();
    COwnData::Instance()->setFlag(CTLEquipment::FLAG_DONE | t_Flag::Not);
    COwnData::Instance()->itembox().create(SHIELD, 0);
    tap<CWinShare>(CWinShare::BUTTON_Share);
    // As the end of a talk during the share may begin it.
    CTutorialMgr::Instance()->beginNumber(1);
    EXPECT_THAT(readMessage(), testing::HasSubstr("ready to share"));
    pupil.learnEquipment();
    runUntil([] { return !hero().sleep() && !CMap::Instance()->getArea()->block(); });
    EXPECT_FALSE(findWindow<CWinShare>()->hide());
}

}  // namespace
}  // namespace brisel::test
