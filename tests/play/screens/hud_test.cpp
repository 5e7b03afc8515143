/*
 * Plays the game with simulated touches and checks what the display shows: the hero's counters,
 * the maps of dungeons and of the world, the rings a touch leaves and the plate of the locked
 * target. Each test begins with newGame(), changes the hero, the save or the loaded floors
 * directly, and lets a step or a warp pass before it reads the windows again. The two helpers walk
 * ranges of consecutive control ids and leave out hidden controls. Where a test calls onRender
 * itself, it notes the mesh index first, because the mesh may already hold vertices of others.
 */
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "map/generator/map_generator.h"
#include "map/map.h"
#include "screens/hud/touch_figures.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_party.h"
#include "screens/hud/win_target.h"
#include "screens/map/win_map.h"
#include "screens/menu/win_menu.h"
#include "support/play.h"
#include "support/screen_rects.h"
#include "support/stages/small_content.h"
#include "ui/controls/ctrl_canvas.h"
#include "ui/render/window_mesh.h"

namespace brisel::test {
namespace {

/// The rows and icons of the party window that show, with the largest numbers and every icon, lie apart from one
/// another, from the target's plate and from the minimap. The digits of a number lie closer than their pictures.
void expectPartyClearOfTheRest() {
    struct Shown {
        uint32_t id;
        uint32_t row;
        Rect rect;
    };
    const CWinParty& party = *findWindow<CWinParty>();
    std::vector<Shown> shown;
    // Each pair is the first id of a row and its length. The first id also serves as Shown::row,
    // so the digits of one number share it and are not compared with each other.
    for (const auto& [first, count] : {std::pair(CWinParty::TEXTURE_Heart0, 20u),
                                       {CWinParty::TEXTURE_Gold0, 6u},
                                       {CWinParty::TEXTURE_Key0, 2u},
                                       {CWinParty::TEXTURE_Coin, 1u},
                                       {CWinParty::TEXTURE_KeyIcon, 1u},
                                       {CWinParty::TEXTURE_BossKey, 1u}}) {
        for (uint32_t id = first; id < first + count; ++id) {
            if (!party.find(id)->hide()) shown.push_back({id, first, screenRect(*party.find(id))});
        }
    }
    // Twenty hearts, six gold digits, two key digits and three icons make 31. A hidden control
    // would silently drop out of the overlap checks below, so the caller has to fill the window
    // before calling this.
    EXPECT_EQ(shown.size(), 20u + 6u + 2u + 3u);
    const Rect plate = screenRect(*findWindow<CWinTarget>()->find(CWinTarget::FRAME_Target));
    const Rect minimap = screenRect(*findWindow<CWinMain>()->find(CWinMain::TEXTURE_MiniMap));
    for (auto one = shown.begin(); one != shown.end(); ++one) {
        EXPECT_FALSE(overlap(one->rect, plate)) << one->id;
        EXPECT_FALSE(overlap(one->rect, minimap)) << one->id;
        for (auto other = one + 1; other != shown.end(); ++other) {
            if (other->row == one->row) continue;
            EXPECT_FALSE(overlap(one->rect, other->rect)) << one->id << " and " << other->id;
        }
    }
}

/// The names of the parts that a row of controls shows.
std::string partsShown(const CWindowBase& window, uint32_t first, uint32_t count) {
    std::string parts;
    for (uint32_t id = first; id < first + count; ++id)
        if (!window.find(id)->hide()) parts += FiveCC::ToString(window.find(id)->partId());
    // Hidden controls add nothing, so a row that shows nothing gives an empty string.
    return parts;
}

TEST_F(Play, HudCounters) {
    constexpr MulId CELLARS{1, 0, 0xFFFE};
    constexpr int BOSS_KEY_FLAG = 160;
    newGame();
    COwnData& own = *COwnData::Instance();
    EXPECT_EQ(partsShown(window<CWinParty>(), CWinParty::TEXTURE_Heart0, 20), "h8h8h8");
    currentPlayer()->setHp(150.0f);
    own.setMoney(1'234'567);
    step();
    // 150 points fill the first of the three hearts, leave the second at h4 and the third at h0.
    // An empty heart stays visible.
    EXPECT_EQ(partsShown(window<CWinParty>(), CWinParty::TEXTURE_Heart0, 20), "h8h4h0");
    // Seven digits do not fit into six controls: the row stops at its highest number instead of
    // dropping a digit.
    EXPECT_EQ(partsShown(window<CWinParty>(), CWinParty::TEXTURE_Gold0, 6), "999999");

    warp(CELLARS);
    EXPECT_EQ(partsShown(window<CWinParty>(), CWinParty::TEXTURE_Key0, 2), "");
    own.setKeynum(7);
    own.setFlag(BOSS_KEY_FLAG);
    for (int flag = 8; flag <= 23; ++flag) own.setFlag(flag);
    for (int flag = 610; flag <= 645; ++flag) own.setFlag(flag);
    // Comes after the loops, so that the flags they set enter the calculation.
    own.calcTreasureLevel(true);

    warp(CELLARS);
    currentPlayer()->setHp(currentPlayer()->maxhp());
    step();
    EXPECT_EQ(partsShown(window<CWinParty>(), CWinParty::TEXTURE_Heart19, 1), "h8");
    EXPECT_EQ(partsShown(window<CWinParty>(), CWinParty::TEXTURE_Key0, 2), "7") << "also right after entering";
    EXPECT_FALSE(window<CWinParty>().find(CWinParty::TEXTURE_BossKey)->hide());
    screenshot("hud-dungeon");
    // The helper needs both key digits. With 7 keys one of them stays hidden, and it would find 30
    // controls instead of 31. The gold row is still full from the money set above.
    own.setKeynum(99);
    step();
    expectPartyClearOfTheRest();

    tap<CWinMain>(CWinMain::BUTTON_Menu);
    tap<CWinMenu>(CWinMenu::RADIO_Map);
    step(SECOND);
    screenshot("menu-map-dungeon");
}

TEST_F(Play, MapOfAnotherFloor) {
    newGame();
    CWinMapRender render(false);
    render.registMark(200, WinColor::green);
    render.registMarkPlayer();
    EXPECT_THAT(render.marks(), testing::IsEmpty()) << "there is no map yet";

    constexpr MulId LOWER_CELLAR{1, 1, 0};
    ASSERT_TRUE(render.initialize(LOWER_CELLAR));
    render.registMarkPlayer();
    EXPECT_THAT(render.marks(), testing::IsEmpty()) << "the hero is elsewhere";
    // Asked before the warp, so the position comes from the renderer's own copy of the floor. The
    // warp then enters the real floor, whose generator has to give the same place.
    Vec3 foreseen;
    render.getWarpoutPosition(foreseen, LOWER_CELLAR, Dir::North);
    warp(MulId(1, 1, 0xFFFE));
    EXPECT_EQ(foreseen, CMap::Instance()->generator()->getEntrancePosition(0, Dir::North));

    // The renderer was ready for LOWER_CELLAR until here. A failed initialize() clears that state,
    // and asking for the same floor again has to restore it.
    EXPECT_FALSE(render.initialize(MulId(1, 99, 0)));
    EXPECT_EQ(log.take("floor level is illegal"), 1u);
    EXPECT_FALSE(render.isInitialized());
    EXPECT_TRUE(render.initialize(LOWER_CELLAR));
    EXPECT_TRUE(render.isInitialized()) << "the floor shown before the failure is ready again";

    CWinMapRender minimap(true);
    ASSERT_TRUE(minimap.initialize(MulId(1, 1, 0xFFFE)));
    auto& canvas = *window<CWinMain>().find<CWinCtrlCanvas>(CWinMain::CANVAS_Map);
    CWindowMesh& mesh = *canvas.getWindowMesh(0);
    const int first = mesh.index();
    EXPECT_FALSE(minimap.onRender(canvas, Vec3(0.0f), &mesh, nullptr, WinColor::white, nullptr));
    EXPECT_EQ(mesh.index(), first) << "an area past the floor's last one has no tile to draw";
}

TEST_F(Play, MapOfTheLastRandomFloorHasNoStairsDown) {
    constexpr uint8_t DUNGEON = 9;
    newGame();
    t_FloorHeader file;
    t_Floor& floor = file.m_aFloor.emplace_back();
    floor.m_mId = MulId(200, 0, 1);
    floor.m_bAuto = true;
    floor.m_seed = 7;
    floor.m_width = floor.m_height = 48;
    // Copying an existing dungeon fills the fields that do not matter here. Only the last part of
    // the id changes, so that MulId(DUNGEON, level, 0) finds this one below.
    t_FloorData& dungeon = file.m_aFloorData.emplace_back(*CMap::Instance()->getFloorData(MulId(1, 0, 0)));
    dungeon.m_mId = MulId(dungeon.m_mId.Upper(), dungeon.m_mId.Middle(), DUNGEON);
    // Both levels use the same floor, with one seed and one size, so only the level can make the
    // maps differ. Level 0 has a floor below it and gets one stair down; level 1 is the last and
    // gets none.
    dungeon.m_aFloorID = {floor.m_mId, floor.m_mId};
    CMap::Instance()->load(dataAsset("floors", file).bytes);

    const auto stairsDownOn = [](uint32_t level) {
        CWinMapRender render(false);
        // A failure must not look like a floor without stairs, since 0 is what level 1 is expected
        // to give.
        if (!render.initialize(MulId(DUNGEON, level, 0))) return -1;
        const CMapGenerator& shown = *render.generator();
        int stairs = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                stairs += shown.grids().get(x, y).m_type == t_Room::GRID_TYPE_DOWNSTAIRS;
        return stairs;
    };
    EXPECT_EQ(stairsDownOn(0), 1);
    EXPECT_EQ(stairsDownOn(1), 0);
    log.take("can't find message content");
}

TEST_F(Play, HudRipples) {
    constexpr int QUAD = 4;
    newGame();
    CWinMain& display = window<CWinMain>();
    auto& canvas = *display.find<CWinCtrlCanvas>(CWinMain::CANVAS_Touch);
    CWindowMesh& mesh = *display.getWindowMesh(MulId(100, 0, 1));
    // The outer radius of each ring that is drawn.
    const auto radii = [&] {
        const int first = mesh.index();
        display.onRender(canvas, Vec3(0.0f), &mesh, nullptr, WinColor::white, nullptr);
        std::vector<int> found;
        for (int ring = first; ring < mesh.index(); ring += divStick * QUAD) {
            // A ring is divStick quads of four vertices. Its first vertex and the one half the
            // quads further on lie opposite each other, so their distance in x is the diameter.
            const float width = mesh.vertices()[ring].x - mesh.vertices()[ring + divStick / 2 * QUAD].x;
            found.push_back(static_cast<int>(std::lround(width / 2.0f)));
        }
        return found;
    };

    display.setTouch(Vec3(0.0f), WinColor::white);
    step(6);
    display.setTouch(Vec3(0.0f), WinColor::white);
    step(3);
    // The first touch is 9 steps old and the second 3. A ring starts at 40 and gains 50 in three
    // steps: 40 + 3 * 50 = 190 and 40 + 50 = 90.
    EXPECT_THAT(radii(), testing::ElementsAre(190, 90));
    display.setTouch(Vec3(0.0f), WinColor::white);
    // No step has passed since the third touch, so its ring has the starting radius. It stands
    // first because it took over the place of the oldest ring.
    EXPECT_THAT(radii(), testing::ElementsAre(40, 90)) << "the older one makes way";
    step(SECOND / 2);
    EXPECT_THAT(radii(), testing::IsEmpty());
}

TEST_F(Play, HudTargetAndMiniMap) {
    constexpr MulId MEADOW{250, 6, 3};
    newGame();
    warpInWorld(blockCell(MEADOW, 7, 7));
    EXPECT_TRUE(findWindow<CWinTarget>()->hide());
    runUntil([] { return CCharMgr::Instance()->count(e_ObjectType::Npc) > 0; });
    currentPlayer()->setSystemInvincible(1000.0f);
    step(SECOND);

    tap<CWinMain>(CWinMain::BUTTON_Lock);
    step();
    const CChar* monster = currentPlayer()->getTarget();
    ASSERT_TRUE(monster);
    EXPECT_FALSE(findWindow<CWinTarget>()->hide());
    EXPECT_EQ(window<CWinTarget>().find(CWinTarget::TEXT_Target)->caption(), monster->name());

    const std::vector<t_MapMark>& marks = window<CWinMain>().maprender()->marks();
    const Vec3 hero = currentPlayer()->position();
    // One mark for each character, with the hero's in front.
    ASSERT_EQ(marks.size(), CCharMgr::Instance()->chars().size());
    // A cell is two units wide, and the map's y runs down from the north edge while z grows
    // northwards. A hero at x = 200, z = 100 is marked at (100, 192 - 50) = (100, 142).
    EXPECT_LT(distance(marks.front().position, Vec2(hero.x / 2.0f, 192.0f - hero.z / 2.0f)), 0.1f);
    press(MIDDLE + Vec2(0.0f, -300.0f));
    step(2);
    moveTo(MIDDLE + Vec2(-220.0f, -260.0f));
    step(SECOND / 2);
    screenshot("hud-field");
    release();
    step(SECOND);

    tap<CWinMain>(CWinMain::BUTTON_Lock);
    step();
    EXPECT_TRUE(findWindow<CWinTarget>()->hide());
    tap<CWinMain>(CWinMain::TEXTURE_MiniMap);
    EXPECT_TRUE(window<CWinMain>().find(CWinMain::CANVAS_Map)->hide());
    tap<CWinMain>(CWinMain::BUTTON_MiniMap);
    EXPECT_FALSE(window<CWinMain>().find(CWinMain::CANVAS_Map)->hide());

    // A quest's warp arrives one cell inside the block's opening.
    const Grid west(CWinMapRender::getEntrancePositionAtWorldmap(MEADOW, Dir::West));
    // The middle number of MEADOW is its column, so its cells start at x = 96. The entrance is at
    // 97, and cell 96 before it is the opening, which has to be floor.
    EXPECT_EQ(west.x, 6 * 16 + 1);
    EXPECT_EQ(CMap::Instance()->getGrid(west.x - 1, west.y).m_type, t_Room::GRID_TYPE_FLOOR);
    // 200 is no direction, and the answer falls back to the middle of the block, cell (104, 56).
    EXPECT_EQ(Grid(CWinMapRender::getEntrancePositionAtWorldmap(MEADOW, 200)), Grid(6 * 16 + 8, 3 * 16 + 8));

    // A template one column short of a block's has no east edge: read as a block's, its rows would run into each
    // other and find the floor of its west column there.
    constexpr MulId MISSHAPEN{250, 2, 2};
    t_FloorHeader file;
    t_Room& room = file.m_aRoom.emplace_back();
    room.m_mId = MISSHAPEN;
    room.m_width = t_Room::BLOCK_CELLS;
    room.m_height = t_Room::BLOCK_TEMPLATE_CELLS;
    room.m_grid.resize(room.m_width * room.m_height);
    // In rows of BLOCK_CELLS cells, column BLOCK_CELLS of row y is column 0 of row y + 1. Floor in
    // column 0 is therefore what a wrong read would take for an east opening.
    for (int y = 0; y < room.m_height; ++y) room.cell(0, y).type = t_Room::GRID_TYPE_FLOOR;
    CMap::Instance()->load(dataAsset("floors", file).bytes);
    // The room is refused as a block, which leaves the middle, cell (40, 40), as for an unknown
    // direction.
    EXPECT_EQ(Grid(CWinMapRender::getEntrancePositionAtWorldmap(MISSHAPEN, Dir::East)), Grid(2 * 16 + 8, 2 * 16 + 8));
}

}  // namespace
}  // namespace brisel::test
