#include <malloc.h>

#include "characters/camera/follow_camera.h"
#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/angle.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "engine/maths/random.h"
#include "map/map.h"
#include "mapobjects/warps/warp.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "screens/hud/win_main.h"
#include "screens/system/win_title.h"
#include "support/pictures.h"
#include "support/play.h"
#include "support/stages/arena.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

constexpr MulId VILLAGE_BLOCK{250, 5, 3};
constexpr MulId MEADOW_BLOCK{250, 6, 3};
constexpr MulId HILLS_BLOCK{250, 7, 4};
constexpr MulId STORE_ROOM{255, 50, 1};
constexpr Vec2 THUMB_REST{375.0f, 420.0f};

bool hasArrivedIn(MulId block) {
    return CMap::Instance()->id() == block && !CMap::Instance()->isChangeArea() && !Driver::hero().blockInput();
}

void sendMonstersAway() {
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        if (chr->type() == e_ObjectType::Npc) chr->terminate();
    }
}

/// How far the hero gets in a second with the finger this many pixels from where it touched down.
float paceWithStickAt(Driver& game, Vec2 offset, e_Animation expected, const std::string& picture) {
    game.press(THUMB_REST);
    game.step();
    game.moveTo(THUMB_REST + offset);
    game.step(3);
    const Vec3 from = Driver::hero().position();
    game.step(Driver::SECOND);
    const float pace = distance(Driver::hero().position(), from);
    EXPECT_EQ(Driver::hero().shape()->animationId(), expected);
    game.screenshot(picture);
    EXPECT_FALSE(findWindow<CWinMain>()->stickHide());
    game.release();
    game.step(3);
    EXPECT_EQ(Driver::hero().shape()->animationId(), e_Animation::Idle);
    EXPECT_TRUE(findWindow<CWinMain>()->stickHide());
    return pace;
}

TEST_F(Play, NewGameWalk) {
    newGame();
    EXPECT_EQ(CMap::Instance()->id(), VILLAGE_BLOCK);
    screenshot("walk_village");

    teleport(blockCell(VILLAGE_BLOCK, 5, 9));
    EXPECT_NEAR(paceWithStickAt(*this, {40.0f, 0.0f}, e_Animation::Walk, "walk_walking"), 1.1f, 0.02f);
    EXPECT_NEAR(paceWithStickAt(*this, {150.0f, 0.0f}, e_Animation::Run, "walk_running"), 6.0f, 0.05f);
    EXPECT_NEAR(Angle::Ang2Deg(hero().angle()), 90.0f, 1.0f);

    // A flick runs for its few frames and then rolls three units, part of them out of harm's way.
    const Vec3 beforeDodge = hero().position();
    flick(THUMB_REST, {-200.0f, 0.0f});
    EXPECT_TRUE(hero().isInvincible());
    step(6);
    screenshot("walk_dodge");
    runUntil([] { return !hero().isNoOperation(); });
    EXPECT_NEAR(hero().position().x, beforeDodge.x - 3.0f, 0.5f);

    // South-east into the north wall of a house: only the eastward part is left.
    const Vec3 byTheWall = blockCell(VILLAGE_BLOCK, 3, 10);
    teleport(byTheWall);
    runAlong({1.0f, 0.0f, -1.0f}, 45);
    EXPECT_NEAR(hero().position().z, byTheWall.z - 0.4f, 0.1f);
    EXPECT_GT(hero().position().x, byTheWall.x + 2.8f);

    // The edge of the screen turns the hero on the spot, and the camera looks that way.
    teleport(blockCell(VILLAGE_BLOCK, 6, 8));
    const Vec3 standing = hero().position();
    press({20.0f, MIDDLE.y});
    step(SECOND + 5);
    EXPECT_NEAR(Angle::Ang2Deg(hero().angle()), -90.0f, 1.0f);
    EXPECT_LT(hero().camera()->target().x, standing.x - 3.0f);
    screenshot("walk_look_around");
    release();
    step(SECOND + 5);
    EXPECT_NEAR(hero().camera()->target().x, standing.x, 0.01f);

    // A finger that starts on a button is not a stick.
    const Vec2 lockButton = centerOf(*window<CWinMain>().btnLock());
    tap(lockButton);
    EXPECT_EQ(hero().shape()->animationId(), e_Animation::Idle);
    drag(lockButton, MIDDLE);
    EXPECT_EQ(hero().position(), standing);

    // Behind the store the hero shows as a silhouette.
    walkTo(blockCell(VILLAGE_BLOCK, 4, 3));
    runAlong({0.0f, 0.0f, -1.0f}, 30);
    const Vec2 chest = onScreen(hero().position() + Vec3(0.0f, 0.9f, 0.0f));
    const int withSilhouette = brightness(pixelAt(screenshot("walk_silhouette"), chest));
    Node::findInScene("Sheer Camera")->setActive(false);
    EXPECT_LT(withSilhouette + 20, brightness(pixelAt(engine().screenshot(), chest)));
}

TEST_F(Play, TheHeroStepsIntoTheStoresDoorway) {
    constexpr float LEAST_DEPTH = 0.25f;
    newGame();
    const Vec3 door = blockCell(VILLAGE_BLOCK, 4, 5);
    walkToward(door, [] { return hero().blockInput(); });
    step(SECOND);
    screenshot("walk_store_door");
    // Left at the doorway's mouth, he would stand between the closing camera and the door, filling the picture.
    EXPECT_GT(hero().position().z - door.z, LEAST_DEPTH);
    runUntil(isInField);
    EXPECT_EQ(MulId(CMap::Instance()->id()), STORE_ROOM);
}

TEST_F(Play, StickAndMapMarkAreDrawn) {
    newGame();
    // Against a wall, so that nothing but the stick changes.
    teleport(blockCell(VILLAGE_BLOCK, 4, 10));
    runAlong({0.0f, 0.0f, -1.0f}, 30);
    const Vec2 finger = THUMB_REST - Vec2(0.0f, 100.0f);
    const Vec2 onTheRing = finger + Vec2(105.0f, 0.0f);
    const engine::Image without = engine().screenshot();
    press(THUMB_REST);
    step();
    moveTo(finger);
    step(SECOND);
    EXPECT_GT(brightness(pixelAt(screenshot("walk_stick"), onTheRing)), brightness(pixelAt(without, onTheRing)) + 10);
    release();
    step(SECOND);

    // With nobody else about and the hero frozen, the marks' canvas holds the only difference.
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        if (chr != &hero()) chr->terminate();
    }
    hero().setSleep(true);
    CWinCtrlBase& marks = *window<CWinMain>().find(CWinMain::CANVAS_MapMark);
    const auto mapPixels = [&] {
        constexpr int REACH = 90;
        step();
        const engine::Image whole = engine().screenshot();
        engine::Image part(2 * REACH, 2 * REACH);
        for (int y = 0; y < part.height; ++y) {
            for (int x = 0; x < part.width; ++x)
                part.at(x, y) = pixelAt(whole, centerOf(marks) + Vec2(x - REACH, y - REACH));
        }
        return part;
    };
    const engine::Image marked = mapPixels();
    marks.setHide(true);
    EXPECT_GT(differingPixels(marked, mapPixels()), 100);
}

TEST_F(Play, AHoldAtTheScreensEdgeTurnsTheHeroAndShiftsTheViewUnlessSomethingIsLockedOn) {
    // In the band along the left edge.
    constexpr Vec2 EDGE{12.0f, 667.0f};
    constexpr float HALF_A_SCREEN = 5.0f;
    struct Case {
        const char* place;
        MulId map;
        bool isLocked;
    };
    newGame();
    for (const auto& [place, map, isLocked] : {Case{"field", VILLAGE_BLOCK, false},
                                               {"cellars", MulId(1, 0, CWarp::UPSTAIRS), false},
                                               {"cellars_locked", MulId(1, 0, CWarp::UPSTAIRS), true}}) {
        SCOPED_TRACE(place);
        if (CMap::Instance()->id() != map) warp(map);
        if (isLocked) {
            const CNpc& dummy = Arena::dummyAt(*this, Arena::HOPPER, hero().position() + Vec3(0.0f, 0.0f, 5.0f));
            hero().setTarget(dummy.uid(), nullptr);
        }
        step(SECOND);
        const CFollowCamera& camera = *hero().camera();
        const Vec3 before = camera.target();
        const Vec2 view = camera.rotationCamera();
        press(EDGE);
        step(SECOND);
        screenshot(fmt::format("walk_look_around_{}", place));
        EXPECT_NEAR(Angle::Ang2Deg(static_cast<int16_t>(hero().angle())), -90.0f, 1.0f);
        EXPECT_EQ(camera.rotationCamera(), view) << "the view turned";
        if (isLocked) {
            EXPECT_LT(distance(camera.target(), before), 0.01f);
        } else {
            EXPECT_LT(camera.target().x, before.x - HALF_A_SCREEN);
        }
        release();
        step(3 * SECOND / 2);
        EXPECT_LT(distance(camera.target(), before), 0.01f);
    }
}

TEST_F(Play, WorldSeam) {
    newGame();
    walkToward(blockCell(MEADOW_BLOCK, 3, 8), [] { return hasArrivedIn(MEADOW_BLOCK); });
    sendMonstersAway();
    EXPECT_EQ(Grid(hero().position()).x / 16, 6);
    screenshot("seam_meadow");
    walkToward(blockCell(VILLAGE_BLOCK, 12, 8), [] { return hasArrivedIn(VILLAGE_BLOCK); });

    // The bush beside the road is as solid as before the block was left.
    const Vec3 bush = blockCell(VILLAGE_BLOCK, 13, 14);
    walkTo(blockCell(VILLAGE_BLOCK, 12, 14));
    runAlong({1.0f, 0.0f, 0.0f}, SECOND);
    EXPECT_LT(hero().position().x, bush.x - 1.5f);
    EXPECT_EQ(CMap::Instance()->id(), VILLAGE_BLOCK);

    // The bay costs a fifth of the hit points, and puts the hero back on the shore.
    const Vec3 shore = blockCell(VILLAGE_BLOCK, 2, 10);
    walkTo(shore);
    ASSERT_TRUE(runAlong({-1.0f, 0.0f, 0.0f}, SECOND, [] { return hero().moveType() == e_MoveType::DropWater; }));
    runUntil([] { return !hero().isDrop(); });
    screenshot("seam_back_on_shore");
    EXPECT_NEAR(hero().hp(), hero().maxhp() * 0.8f, 0.01f);
    EXPECT_EQ(Grid(hero().position()), Grid(shore));
    EXPECT_NEAR(hero().position().y, 0.0f, 0.01f);

    // A cliff stops the hero; the slope beside it leads up, and the way down is a harmless jump.
    const Vec3 underCliff = blockCell(HILLS_BLOCK, 5, 10);
    warpInWorld(underCliff);
    sendMonstersAway();
    runAlong({0.0f, 0.0f, 1.0f}, SECOND);
    EXPECT_EQ(Grid(hero().position()), Grid(underCliff));
    walkTo(blockCell(HILLS_BLOCK, 5, 8));
    EXPECT_NEAR(hero().position().y, 2.0f, 0.01f);
    screenshot("seam_hilltop");
    const float hpOnTheHill = hero().hp();
    ASSERT_TRUE(runAlong({0.0f, 0.0f, -1.0f}, 2 * SECOND, [] { return hero().isDrop(); }));
    runUntil([] { return !hero().isDrop(); });
    EXPECT_NEAR(hero().position().y, 0.0f, 0.01f);
    EXPECT_EQ(hero().hp(), hpOnTheHill);
}

TEST_F(Play, FallAtTheFootOfALedgeEnds) {
    // Hard by the foot of a ledge the ground seen from the hero's height is the ledge's top, and from above it the
    // ground below: he comes down there and must then stand, not be put on the brink to fall again.
    newGame();
    const Vec3 foot{238.60f, 0.0f, 141.98f};
    warpInWorld(foot);
    sendMonstersAway();
    step(2 * SECOND);
    EXPECT_FALSE(hero().isDrop());
    EXPECT_FALSE(hero().isNoOperation());
    // The nearest spot where he may stand is a step away.
    const Vec3 place = hero().position();
    EXPECT_LE(distance(Vec2(place.x, place.z), Vec2(foot.x, foot.z)), 1.01f);
}

TEST_F(Play, Continue) {
    newGame();
    COwnData::Instance()->setMoney(77);
    walkToward(blockCell(MEADOW_BLOCK, 3, 8), [] { return hasArrivedIn(MEADOW_BLOCK); });
    const t_PlayerSave saved = COwnData::Instance()->savedata().m_tPlayeSave;
    EXPECT_LT(distance(saved.m_position, Vec2(hero().position().x, hero().position().z)), 1.0f);

    // Quitting saves nothing.
    sendMonstersAway();
    walkTo(blockCell(MEADOW_BLOCK, 3, 7));
    COwnData::Instance()->setMoney(5);
    restart();
    continueGame();
    EXPECT_EQ(CMap::Instance()->id(), MEADOW_BLOCK);
    EXPECT_EQ(Vec2(hero().position().x, hero().position().z), saved.m_position);
    EXPECT_NEAR(Angle::Ang2Deg(hero().angle()), 90.0f, 1.0f);
    EXPECT_EQ(COwnData::Instance()->money(), 77);
    screenshot("continue_meadow");

    const std::filesystem::path file = COwnData::Instance()->saveFilePath();
    const auto cutSize = std::filesystem::file_size(file) / 16 * 8;
    std::filesystem::resize_file(file, cutSize);
    restart();
    toTitle();
    tap<CWinTitle>(CWinTitle::BUTTON_Continue);
    window<CMessageBox>();
    screenshot("continue_damaged_save");
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    step(SECOND);
    EXPECT_EQ(engine::sceneName(), "Title");
    EXPECT_EQ(std::filesystem::file_size(file), cutSize);
    EXPECT_FALSE(log.problems().empty());
    log.clear();
}

/// Walks out to the meadow and swings at whatever is there; answers everything that could have come out otherwise.
std::string stateAfterAnOuting(bool draws) {
    Driver game;
    game.newGame();
    game.teleport(Driver::blockCell(VILLAGE_BLOCK, 13, 8));
    // Drawing is slow, so it starts with the action.
    game.drawsEveryStep = draws;
    game.runAlong({1.0f, 0.0f, 0.0f}, 200);
    for (int swing = 0; swing < 4; ++swing) {
        game.tap(THUMB_REST);
        game.step(15);
    }
    game.flick(THUMB_REST, {0.0f, 200.0f});
    game.step(30);

    std::string state = fmt::format("{} {}", engine::frameCount(), engine::nodeCount());
    state += fmt::format(" {}", engine::randomValue());
    state += fmt::format(" {}", CMainSystemBase::randi());
    for (const CChar* chr : CCharMgr::Instance()->charList()) {
        state += fmt::format("\n{} {} {} {} {}", chr->position().x, chr->position().z, chr->angle(), chr->hp(),
                             chr->animationId());
    }
    EXPECT_EQ(CMap::Instance()->id(), MEADOW_BLOCK);
    EXPECT_THAT(game.log.problems(), testing::IsEmpty());
    return state;
}

TEST_F(Play, DrawingChangesNothing) {
    EXPECT_EQ(stateAfterAnOuting(false), stateAfterAnOuting(true));
}

/// How often the packages that every scene uses are held.
std::vector<int> packageReferences() {
    std::vector<int> counts;
    for (const MulId id :
         {t_CharShape::PlayerHierarchy, MulId(10, 0, 0), MulId(10, 1, 0), MulId(100, 0, 1), MulId(100, 100, 0)}) {
        counts.push_back(CAssetBundleMgr::Instance()->reference(id)->refcnt());
    }
    return counts;
}

TEST_F(Play, FiftyWarps) {
    newGame();
    const auto tour = [&](int rounds) {
        while (rounds-- > 0) {
            warp(STORE_ROOM);
            warpInWorld(blockCell(VILLAGE_BLOCK, 7, 8));
        }
        // The captured messages would count as growth.
        EXPECT_THAT(log.problems(), testing::IsEmpty());
        log.clear();
    };
    tour(2);
    const size_t nodes = engine::nodeCount();
    const std::vector<int> references = packageReferences();
    const size_t bytes = mallinfo2().uordblks;
    tour(25);
    EXPECT_EQ(engine::nodeCount(), nodes);
    EXPECT_EQ(packageReferences(), references);
    // A leak of a render target's worth in each warp comes to some 70 KB; the allocator wavers by a few.
    EXPECT_LT(mallinfo2().uordblks, bytes + 40'000);
}

}  // namespace
}  // namespace brisel::test
