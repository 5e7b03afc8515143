/*
 * Plays the whole story from the title to the credits as a list of stages. Each stage function
 * starts where the one before left the hero and counts on the tools, keys and opened ways gained
 * there, so the stages work only in the order of the table. Most build a new `Adventurer`, which
 * keeps nothing between stages but what the game itself holds. Some end by quitting and
 * continuing, so the next stage starts from a loaded save.
 */
#include "support/adventure/playthrough.h"

#include "characters/player/player.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "core/system/scene_names.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/map.h"
#include "mapobjects/floors/move_floor.h"
#include "screens/menu/win_menu.h"
#include "story/scene/event_scene.h"
#include "story/tutorial/tutorial_mgr.h"
#include "support/adventure/adventurer.h"
#include "support/players/pupil.h"
#include "support/players/shopper.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

constexpr int SECOND = Driver::SECOND;

// Blocks that the stages cross directly between differ by one in the second or third number: the
// way from VILLAGE to LAKE leads through MEADOW.
constexpr MulId VILLAGE{250, 5, 3}, MEADOW{250, 6, 3}, WOOD{250, 6, 4};
constexpr MulId LAKE{250, 7, 3}, HILLS{250, 7, 4}, PEAK{250, 7, 5};
constexpr MulId ELDER{10, 0, 1}, SHOPKEEPER{10, 0, 2};

// The rooms of the cellars' two floors, and of the hollow's last.
enum { HALL, KEY_ROOM, BRIDGE_ROOM, CANDLE_ROOM, BOW_ROOM, STAIRS_ROOM };
// Each list starts again at 0, so HALL and CROSSING are the same number; a name is right only on
// its own floor.
enum { CROSSING, HOOK_ROOM, CHASM, ANTEROOM, FERRY_ROOM, BELT_ROOM, GOAL_ROOM, ARENA, VAULT };
enum { LAST_REST, LULLS_ROOM, DUSK_ROOM };

const Vec3 NORTH = engine::VEC3_FORWARD;
const Vec3 EAST = engine::VEC3_RIGHT;

constexpr auto blockCell = Driver::blockCell;
constexpr auto roomCell = Driver::roomCell;

void quitAndContinue(Driver& game) {
    game.restart();
    game.continueGame();
    // The area is cleared again after loading, and anything showing is answered first.
    Adventurer(game).clearArea();
}

/// Goes to the room of a chest and opens it.
void fetch(Adventurer& hero, const Vec3& chest, const std::string& screenshot = "") {
    // Clears the rooms on the way, the chest's own included, but not a room the hero is already
    // in.
    hero.enterAreaOf(chest);
    hero.openChest(chest, screenshot);
}

void opening(Driver& game) {
    game.toTitle();
    game.screenshot("title");
    game.newGameWithStory();
    Pupil(game).watchScene("Wren");
    Adventurer(game).settle();
    game.step(SECOND);
    game.screenshot("village");
}

void firstLessons(Driver& game) {
    Pupil pupil(game);
    // The wounds of the first fight stay, as those of every later one do.
    pupil.tendWounds = [] {};
    Adventurer hero(game);
    // The walk ends when the lesson starts, not at the cell. The lessons below then follow in the
    // order the game gives them.
    game.walkToward(blockCell(MEADOW, 4, 8), [] { return CTutorialMgr::Instance()->isActive(); });
    pupil.learnToMove();
    pupil.learnToFight();
    pupil.watchScene();
    pupil.takeShield();
    pupil.learnEquipment();
    hero.clearArea();
    hero.goTo(blockCell(MEADOW, 13, 12));
    hero.openChest(blockCell(MEADOW, 13, 11));
}

void whisperWood(Driver& game) {
    Adventurer hero(game);
    hero.pictureNextFight("wood");
    hero.enterBlock(WOOD, 6, 14);
    hero.goTo(blockCell(WOOD, 2, 7));
    hero.openChest(blockCell(WOOD, 2, 6), "candle");
    Pupil(game).learnTools();
    // The lesson leaves the menu open; it has to be closed before the hero can walk.
    game.tap<CWinMenu>(CWinMenu::BUTTON_Back);

    hero.goTo(blockCell(WOOD, 12, 7));
    // Used toward the way ahead: from column 12 facing east, before going on to column 14. The
    // same happens below, from row 6 facing north.
    hero.use(e_Treasure::Candle, EAST);
    hero.goTo(blockCell(WOOD, 14, 7));
    hero.openChest(blockCell(WOOD, 14, 6));
    hero.wearTheBest();
    hero.goTo(blockCell(WOOD, 9, 6));
    hero.use(e_Treasure::Candle, NORTH);
    hero.goTo(blockCell(WOOD, 9, 3));
    game.screenshot("cellars_mouth");
    hero.leaveBy(blockCell(WOOD, 9, 2));
    quitAndContinue(game);
}

void upperCellars(Driver& game) {
    Adventurer hero(game);
    fetch(hero, roomCell(KEY_ROOM, 3, 1), "key");
    hero.enterAreaOf(roomCell(BRIDGE_ROOM, 3, 7));
    game.moveBlock(roomCell(BRIDGE_ROOM, 2, 7), Dir::West, 1);
    game.step(SECOND);
    game.screenshot("bridge");

    hero.enterAreaOf(roomCell(CANDLE_ROOM, 4, 6));
    // The candle is used to the west at both rows before the bow's room is entered.
    for (const int row : {7, 1}) {
        hero.goTo(roomCell(CANDLE_ROOM, 2, row));
        hero.use(e_Treasure::Candle, -EAST);
    }
    game.screenshot("candles");
    fetch(hero, roomCell(BOW_ROOM, 3, 1), "bow");
    hero.enterAreaOf(roomCell(CANDLE_ROOM, 6, 5));
    // Stands closer to the middle of the cell than the usual 0.3, so that the shot north keeps to
    // the column.
    hero.goTo(roomCell(CANDLE_ROOM, 6, 5), 0.15f);
    hero.use(e_Treasure::Bow, NORTH);
    fetch(hero, roomCell(STAIRS_ROOM, 1, 1));
    hero.wearTheBest();
    hero.leaveBy(roomCell(STAIRS_ROOM, 3, 0));
}

/// From one bank of the ferry room to the other.
void rideFerry(Driver& game, int fromRow, int toRow) {
    // Taken from the current area, so the hero must be in the ferry room already.
    const CMoveFloor& ferry = *CMap::Instance()->getArea()->areamesh()->node().componentInTree<CMoveFloor>();
    const auto isAt = [&](int row) { return distance(ferry.position(), roomCell(FERRY_ROOM, 3, row)) < 0.3f; };
    // Rows grow southward. From row 6 to 2, `onward` is -1 and `way` is north; the ferry's near
    // end is then row 5 and its far end row 3.
    const int onward = toRow > fromRow ? 1 : -1;
    const Vec3 way = NORTH * static_cast<float>(-onward);
    Adventurer(game).goTo(roomCell(FERRY_ROOM, 3, fromRow));
    // Sees the ferry at the far end first, so that the next wait catches it arriving. If it were
    // already at the near end, it might leave while the hero steps on.
    game.runUntil([&] { return isAt(toRow - onward); });
    game.runUntil([&] { return isAt(fromRow + onward); });
    // Runs until the hero is less than 0.3 short of the ferry's middle, measured along the way
    // only.
    game.runAlong(way, SECOND, [&] { return dot(game.hero().position() - ferry.position(), way) > -0.3f; });
    game.screenshot("ferry");
    game.runUntil([&] { return isAt(toRow - onward); });
    // Steps off onto the bank, as the ferry stops one row before it.
    game.runAlong(way, SECOND / 3);
}

void lowerCellars(Driver& game) {
    Adventurer hero(game);
    hero.enterAreaOf(roomCell(GOAL_ROOM, 3, 5));
    // This block goes from row 4 to row 2, and the next push moves the same block on to column 4.
    // That frees column 3, where the hero then walks up to the chest.
    game.moveBlock(roomCell(GOAL_ROOM, 3, 4), Dir::North, 2);
    game.moveBlock(roomCell(GOAL_ROOM, 3, 2), Dir::East, 1);
    game.moveBlock(roomCell(GOAL_ROOM, 2, 4), Dir::North, 2);
    hero.goTo(roomCell(GOAL_ROOM, 3, 3));
    hero.openChest(roomCell(GOAL_ROOM, 3, 1), "sword");
    hero.wearTheBest();

    // The hook comes from this room and is needed to cross the chasm below.
    fetch(hero, roomCell(HOOK_ROOM, 4, 1));
    hero.enterAreaOf(roomCell(CHASM, 3, 10));
    hero.goTo(roomCell(CHASM, 3, 10), 0.15f);
    game.screenshot("chasm");
    hero.use(e_Treasure::Hook, NORTH);
    // Walks corner by corner instead of heading straight for the last cell.
    for (const auto& [column, row] : {std::pair(2, 5), {1, 5}, {1, 2}, {3, 1}}) hero.goTo(roomCell(CHASM, column, row));

    hero.enterAreaOf(roomCell(ANTEROOM, 1, 2));
    hero.goTo(roomCell(ANTEROOM, 1, 2));
    hero.openChest(roomCell(ANTEROOM, 1, 1));
    // `drinkIfHurt` does nothing while the potion is off the bar, so it goes there before the
    // fights to come.
    hero.keepAtHand(e_Treasure::PotionLevel);
    hero.enterAreaOf(roomCell(FERRY_ROOM, 3, 6));
    rideFerry(game, 6, 2);
    hero.openChest(roomCell(FERRY_ROOM, 3, 1), "boss_key");
    // The key's chest is on the far bank, so the hero has to ride back before going on.
    rideFerry(game, 2, 6);
    hero.enterAreaOf(roomCell(ANTEROOM, 4, 2));
    quitAndContinue(game);
}

void guardian(Driver& game) {
    Adventurer hero(game);
    hero.wearTheBest();
    hero.pictureNextFight("millstone");
    // Entering the arena also fights what is in it; only then does the way lead on to the vault.
    hero.enterAreaOf(roomCell(ARENA, 5, 7));
    fetch(hero, roomCell(VAULT, 2, 5), "hammer");
    hero.goTo(roomCell(VAULT, 4, 6));
    hero.openChest(roomCell(VAULT, 4, 5));
    hero.goTo(roomCell(VAULT, 3, 5), 0.15f);
    // Needs the hammer from the chest opened just before.
    hero.use(e_Treasure::Hammer, NORTH);
    hero.goTo(roomCell(VAULT, 5, 3));
    hero.openChest(roomCell(VAULT, 5, 2), "dawn_stone");
    hero.leaveBy(roomCell(VAULT, 1, 7));
    hero.clearArea();
}

void backHome(Driver& game) {
    Adventurer hero(game);
    hero.enterBlock(MEADOW, 6, 1);
    // Home lies two blocks away, and each has to be entered in turn.
    hero.enterBlock(VILLAGE, 14, 8);
    game.talkTo(ELDER);
    game.step(2 * SECOND);
    game.screenshot("elder");
    game.readBalloon();
    hero.settle();

    hero.leaveBy(blockCell(VILLAGE, 4, 5));
    game.screenshot("store");
    game.talkTo(SHOPKEEPER);
    game.readBalloon();
    chooseGoods(game, "Leather Jerkin");
    game.screenshot("shopping");
    payAndLeave(game);
    hero.wearTheBest();
    // The exit is looked up by its type of cell instead of a fixed place.
    hero.leaveBy(Driver::cellOfType(t_Room::GRID_TYPE_ENTRANCE));
}

void mirrorLake(Driver& game) {
    Adventurer hero(game);
    hero.enterBlock(MEADOW, 1, 8);
    hero.enterBlock(LAKE, 1, 8);
    hero.goTo(blockCell(LAKE, 7, 8));
    game.screenshot("lake");
    hero.goTo(blockCell(LAKE, 14, 6));
    hero.openChest(blockCell(LAKE, 14, 5), "bottle");
    hero.goTo(blockCell(LAKE, 11, 3), 0.15f);
    hero.use(e_Treasure::Hammer, NORTH);
}

void kiteHills(Driver& game) {
    Adventurer hero(game);
    hero.pictureNextFight("hills");
    hero.enterBlock(HILLS, 11, 14);
    hero.goTo(blockCell(HILLS, 5, 13));
    hero.openChest(blockCell(HILLS, 5, 12), "bomb_bag");
    hero.goTo(blockCell(HILLS, 13, 4), 0.15f);
    hero.use(e_Treasure::BombLevel, NORTH);
    // Moves four columns aside and waits for the bomb, then returns for the chest behind the
    // place.
    hero.goTo(blockCell(HILLS, 9, 4));
    game.step(3 * SECOND);
    hero.goTo(blockCell(HILLS, 13, 3));
    hero.openChest(blockCell(HILLS, 13, 2));

    hero.enterBlock(PEAK, 7, 14);
    hero.goTo(blockCell(PEAK, 13, 6));
    hero.openChest(blockCell(PEAK, 13, 5));
    hero.wearTheBest();
    hero.goTo(blockCell(PEAK, 7, 4));
    game.screenshot("peak");
    hero.leaveBy(blockCell(PEAK, 7, 2));
    quitAndContinue(game);
}

void hollow(Driver& game) {
    Adventurer hero(game);
    // Levels count from 0, so the loop plays two floors, pictured as `floor_1` and `floor_2`, and
    // ends on the third, whose rooms are named above.
    while (CMap::Instance()->level() < 2) {
        const Vec3 stairs = Driver::cellOfType(t_Room::GRID_TYPE_DOWNSTAIRS);
        hero.pictureNextFight(fmt::format("floor_{}", CMap::Instance()->level() + 1));
        // The first room needs this call, because `enterAreaOf` clears only rooms it enters.
        hero.clearArea();
        hero.enterAreaOf(stairs);
        hero.wearTheBest();
        hero.leaveBy(stairs);
    }
    hero.goTo(roomCell(LAST_REST, 6, 2));
    hero.openChest(roomCell(LAST_REST, 6, 1), "last_sword");
    hero.wearTheBest();
}

void lull(Driver& game) {
    Adventurer hero(game);
    hero.pictureNextFight("lull");
    hero.enterAreaOf(roomCell(LULLS_ROOM, 5, 7));
    hero.enterAreaOf(roomCell(DUSK_ROOM, 3, 4));
    hero.goTo(roomCell(DUSK_ROOM, 4, 4));
    hero.openChest(roomCell(DUSK_ROOM, 4, 3), "dusk_stone");
}

void credits(Driver& game) {
    const auto isRolling = [] { return engine::sceneName() == c_Scene::Ending; };
    // Each round does what the moment allows: watch a scene, walk on in the field, or let a step
    // pass while neither is there. The walk stops when the field is left, so the scene's name is
    // checked again.
    while (!isRolling()) {
        if (CEventScene::Instance())
            Pupil(game).watchScene();
        else if (Driver::isInField())
            game.walkToward(roomCell(DUSK_ROOM, 3, 1), [] { return !Driver::isInField(); });
        else
            game.step();
    }
    game.step(20 * SECOND);
    game.screenshot("rolling");
    game.runUntil(Driver::isInField, 60 * SECOND);
    game.screenshot("after");
}

// The order is the order of play and must not change.
constexpr Stage STAGES[] = {
    {"opening", opening},
    {"lessons", firstLessons},
    {"wood", whisperWood},
    {"upper_cellars", upperCellars},
    {"lower_cellars", lowerCellars},
    {"guardian", guardian},
    {"home", backHome},
    {"lake", mirrorLake},
    {"hills", kiteHills},
    {"hollow", hollow},
    {"lull", lull},
    {"credits", credits},
};

}  // namespace

std::span<const Stage> adventureStages() {
    // The table is static, so the span stays valid for the whole run.
    return STAGES;
}

}  // namespace brisel::test
