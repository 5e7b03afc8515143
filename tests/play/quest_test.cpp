/*
 * Plays errands from offer to reward through the game's own windows, and checks quest states, list
 * rows and how the field holds still under a banner. Helpers carry the longer dialogues:
 * openQuest() picks a row of whichever quest list is open, takeErrands() and offersAtTheGuild() go
 * through a whole talk with the guildmaster, and clearBannerCame() sees an errand's end. Progress
 * lives in singletons, with flags, money and bag in COwnData and states in CQuestMgr, and the
 * tests set flags there to skip parts of the story. A map's flag has to be set before a quest
 * window's warp can lead there.
 */
#include "characters/monster/npc_base.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/skill_data.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "engine/platform/services.h"
#include "items/inventory/item_box.h"
#include "map/area/area.h"
#include "map/map.h"
#include "mapobjects/warps/warp.h"
#include "screens/equipment/win_garbage_equip.h"
#include "screens/hud/win_main.h"
#include "screens/menu/win_menu.h"
#include "screens/quest/win_quest.h"
#include "screens/quest/win_quest_clear.h"
#include "screens/quest/win_quest_list.h"
#include "screens/quest/win_quest_start.h"
#include "screens/system/win_share.h"
#include "story/balloon/win_words_balloon.h"
#include "story/quest_mgr.h"
#include "support/pictures.h"
#include "support/play.h"
#include "support/players/menu_user.h"
#include "support/players/pupil.h"
#include "support/screen_rects.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

constexpr MulId GUILD_ROOM(255, 50, 2);
constexpr MulId GUILDMASTER(10, 0, 3);
constexpr MulId PEST_MEADOW(250, 6, 3);
constexpr MulId MIRROR_LAKE(250, 7, 3);
constexpr MulId KITE_HILLS(250, 7, 4);
constexpr MulId VANE_VILLAGE(250, 5, 3);
constexpr MulId SMITH(10, 0, 4);
constexpr int SHIELD_GIVEN = 0x1004;
constexpr MulId IVY(10, 0, 5);
constexpr MulId PIP(10, 0, 6);
constexpr MulId CELLARS_VAULT(1, 1, 8);
constexpr MulId SHIELD_SCENE(1, 0, 20);
// Positions in CQuestMgr's quests(), which stateOf() and openQuest() index directly, so the order
// here must match the order there.
enum QuestIndex { PESTS, KITE, BOTTLE, DAWN_STONE };

e_QuestState stateOf(QuestIndex quest) {
    return CQuestMgr::Instance()->quests()[quest].state();
}

/// Taps a quest's row in the open list.
void openQuest(Driver& game, QuestIndex quest) {
    // A window still on top, such as a message box, has to go before a row can be tapped. The
    // quest list itself does not count as topmost, or this wait would never end.
    game.runUntil([] { return !CWindowMgr::Instance()->topMostWindow(); });
    const CWinCtrlBase& list = *game.window<CWinQuestList>().find(CWinQuestList::LISTBOX_Questlist);
    for (int i = 0; i < list.count(); ++i) {
        const CWinContents& row = *list.getContentsFromIndex(i);
        // Rows hold no index that the test could use, so the title identifies the quest. The first
        // match wins, which needs titles that differ.
        if (row.find(CWinQuestList::TEXT_Title)->caption() != CQuestMgr::Instance()->quests()[quest].title()) continue;
        game.tap(*row.find(CWinQuestList::FRAME_Quest));
        // Waits for the quest window, so callers can tap its buttons at once.
        game.window<CWinQuest>();
        return;
    }
    game.giveUp("the quest is not listed");
}

/// Taps a button of the quest window, and OK in the box that it opens. Answers the box's text.
std::string confirm(Driver& game, uint32_t button) {
    game.tap<CWinQuest>(button);
    // The caption is read before OK is tapped, because the tap dismisses the box.
    const std::string text = game.window<CMessageBox>().caption();
    game.tap<CMessageBox>(CMessageBox::BUTTON_OK);
    game.step(Driver::SECOND / 2);
    return text;
}

// Two results compare equal only if the monsters are the same in number and order and stand at
// exactly the same coordinates. A single step, a new monster or a lost one makes them differ,
// which is how the tests tell a frozen field from a live one.
std::vector<Vec3> monsterPlaces() {
    std::vector<Vec3> places;
    for (const CNpcBase* monster : CCharMgr::Instance()->findNpcs()) places.push_back(monster->position());
    return places;
}

bool isEmpty(const CWinQuestList& list) {
    return list.find(CWinQuestList::LISTBOX_Questlist)->count() == 0;
}

/// The titles in an open list of quests.
std::vector<std::string> titlesIn(const CWinQuestList& window) {
    // Titles come out in row order, so ElementsAre on the result checks the order of the list as
    // well as its contents.
    const CWinCtrlBase& list = *window.find(CWinQuestList::LISTBOX_Questlist);
    std::vector<std::string> titles;
    for (int i = 0; i < list.count(); ++i)
        titles.push_back(list.getContentsFromIndex(i)->find(CWinQuestList::TEXT_Title)->caption());
    return titles;
}

/// The titles in the menu's page of quests, which the test opens and closes again.
std::vector<std::string> questsInTheMenu(Driver& game) {
    game.tap<CWinMain>(CWinMain::BUTTON_Menu);
    game.tap<CWinMenu>(CWinMenu::RADIO_Quest);
    game.step(Driver::SECOND / 2);
    const std::vector<std::string> titles = titlesIn(game.window<CWinQuestList>());
    game.tap<CWinMenu>(CWinMenu::BUTTON_Back);
    // Leaving the menu takes some frames. Without this wait the next step of a test could act
    // while the hero still takes no input.
    game.runUntil([] { return Driver::isInField() && !Driver::hero().blockInput(); });
    return titles;
}

// Free input alone is not enough, so an open balloon or quest list also counts as talk in
// progress. It uses findWindow(), which answers null for a window that is not there, and can
// therefore be polled by runUntil().
bool isTalkDone() {
    return !Driver::hero().blockInput() && !findWindow<CWinWordsBalloon>() && !findWindow<CWinQuestList>();
}

/// Talks to someone, and answers what they say. It waits for the talk to end, so a talk that opens a list fails it.
std::vector<std::string> askOf(Driver& game, MulId person, const std::string& shot = "") {
    game.talkTo(person);
    // The screenshot is taken only once the balloon waits for input, not while it is still busy
    // with its page.
    game.runUntil([] {
        const CWinWordsBalloon* balloon = findWindow<CWinWordsBalloon>();
        return balloon && balloon->state() == CWinWordsBalloon::e_State::WaitToInput;
    });
    if (!shot.empty()) game.screenshot(shot);
    const std::vector<std::string> pages = game.readBalloon();
    game.runUntil(isTalkDone);
    return pages;
}

/// Talks to the guildmaster, who has the room to himself, and answers what he offers.
std::vector<std::string> offersAtTheGuild(Driver& game) {
    game.talkTo(GUILDMASTER);
    game.readBalloon();
    const std::vector<std::string> titles = titlesIn(game.window<CWinQuestList>());
    // Closing the list brings up the farewell balloon. It has to be read through, since
    // isTalkDone() stays false while a balloon is open.
    game.tap<CWinQuestList>(CWinQuestList::BUTTON_Close);
    game.readBalloon();
    game.runUntil(isTalkDone);
    return titles;
}

/// Takes errands from the guildmaster's list, in the quest window of each, and hears his farewell.
void takeErrands(Driver& game, std::initializer_list<QuestIndex> quests, const std::string& shot = "") {
    game.talkTo(GUILDMASTER);
    game.readBalloon();
    game.window<CWinQuestList>();
    game.step(Driver::SECOND / 2);
    if (!shot.empty()) game.screenshot(shot + "_offers");
    for (const QuestIndex quest : quests) {
        // The quest window opens over the guild's list and gives way to it again after Accept, so
        // the loop can take several errands in one talk, in the order given.
        openQuest(game, quest);
        game.tap<CWinQuest>(CWinQuest::BUTTON_Accept);
        game.step(Driver::SECOND / 2);
        EXPECT_EQ(stateOf(quest), e_QuestState::Doing);
        // An accepted errand must vanish from the open list at once, without a new talk.
        EXPECT_THAT(titlesIn(game.window<CWinQuestList>()),
                    testing::Not(testing::Contains(CQuestMgr::Instance()->quests()[quest].title())));
    }
    game.tap<CWinQuestList>(CWinQuestList::BUTTON_Close);
    game.readBalloon();
    game.runUntil(isTalkDone);
}

/// Sees the clear banner through, and answers whether it came.
bool clearBannerCame(Driver& game, const std::string& shot = "") {
    // A banner that does not come within three seconds is answered with false instead of ending
    // the test here, so the caller's EXPECT reports it.
    if (!game.reaches([] { return findWindow<CWinQuestClear>() != nullptr; }, 3 * Driver::SECOND)) return false;
    game.step(2 * Driver::SECOND);
    if (!shot.empty()) game.screenshot(shot);
    game.tap<CWinQuestClear>(CWinQuestClear::BUTTON_OK);
    game.runUntil([] { return !Driver::hero().blockInput(); });
    return true;
}

// Follows Meadow Pests from the guild's offer through a warp, a restart and the fight to its
// reward, and Kite only as far as being given up. The meadow's map flag is set and that of the
// Kite Hills is not, so the two errands show both answers of the warp button.
TEST_F(Play, Quest) {
    newGame();
    // Before the guild, the menu's page has no rows.
    tap<CWinMain>(CWinMain::BUTTON_Menu);
    tap<CWinMenu>(CWinMenu::RADIO_Quest);
    step(SECOND / 2);
    EXPECT_TRUE(isEmpty(window<CWinQuestList>()));
    screenshot("quest_menu_empty");
    tap<CWinMenu>(CWinMenu::BUTTON_Back);
    runUntil([] { return isInField(); });

    COwnData::Instance()->setMapFlag(PEST_MEADOW, true);
    warp(GUILD_ROOM);
    talkTo(GUILDMASTER);
    readBalloon();
    window<CWinQuestList>();
    screenshot("quest_offers");
    openQuest(*this, PESTS);
    screenshot("quest_request");
    tap<CWinQuest>(CWinQuest::BUTTON_Accept);
    openQuest(*this, KITE);
    tap<CWinQuest>(CWinQuest::BUTTON_Accept);
    step(SECOND);
    // The Dawn Stone is missing too, because nothing in this game has unlocked it yet.
    EXPECT_THAT(titlesIn(window<CWinQuestList>()), testing::ElementsAre("Ivy's Bottle")) << "both jobs are taken";
    screenshot("quest_offers_taken");
    tap<CWinQuestList>(CWinQuestList::BUTTON_Close);
    readBalloon();
    runUntil([] { return !hero().blockInput(); });

    tap<CWinMain>(CWinMain::BUTTON_Menu);
    tap<CWinMenu>(CWinMenu::RADIO_Quest);
    // In the menu the list has no Close button of its own. It is left by the menu's Back, unlike
    // the guild's list.
    EXPECT_TRUE(window<CWinQuestList>().find(CWinQuestList::BUTTON_Close)->hide());
    EXPECT_FALSE(isEmpty(window<CWinQuestList>()));
    screenshot("quest_menu");
    openQuest(*this, KITE);
    // The flag of the Kite Hills was never set, so the box refuses the warp and the quest window
    // stays open for the cancel that follows.
    EXPECT_THAT(confirm(*this, CWinQuest::BUTTON_Warp), testing::HasSubstr("where you have been"));
    EXPECT_THAT(confirm(*this, CWinQuest::BUTTON_Cancel), testing::HasSubstr("Kite"));
    EXPECT_NE(stateOf(KITE), e_QuestState::Doing);
    // Giving the errand up brings Accept back in the same window.
    EXPECT_FALSE(window<CWinQuest>().find(CWinQuest::BUTTON_Accept)->hide());
    tap<CWinQuest>(CWinQuest::BUTTON_Close);

    openQuest(*this, PESTS);
    tap<CWinQuest>(CWinQuest::RADIO_Map);
    step(5);
    const engine::Image map = screenshot("quest_map");
    // The whole world, with the village and the meadow where they lie in it, and the target in the meadow.
    const CWinCtrlBase& canvas = *window<CWinQuest>().find(CWinQuest::CANVAS_Map);
    // A map cell is 16 units wide, with Middle as the column and Lower counted down from the top
    // of 12 rows. For the meadow (250, 6, 3) this gives x = 6 * 16 + 8 = 104 and y = (12 - 3) * 16
    // - 8 = 136.
    const Vec2 meadowCentre(PEST_MEADOW.Middle() * 16 + 8, (12 - PEST_MEADOW.Lower()) * 16 - 8);
    const t_MapMark& target = window<CWinQuest>().maprender().marks().front();
    EXPECT_EQ(target.kind, t_MapMark::e_Kind::Target);
    EXPECT_LT(distance(target.position, meadowCentre), 1.0f);
    // An offset of -16 in x reaches the village, one column to the west: (88, 141) lies in the
    // cell of (250, 5, 3). The 5 in y keeps both samples away from the centre, where the target's
    // mark sits.
    for (const Vec2& cell : {Vec2(-16.0f, 5.0f), Vec2(0.0f, 5.0f)})
        EXPECT_GT(brightness(pixelAt(map, onWorldMap(canvas, meadowCentre + cell))), 60) << "the village, the meadow";
    // One cell up is (104, 152), the cell of Lower 2, whose flag is not set, so it must stay dark.
    EXPECT_LT(brightness(pixelAt(map, onWorldMap(canvas, meadowCentre + Vec2(0.0f, 16.0f)))), 40) << "not visited";
    confirm(*this, CWinQuest::BUTTON_Warp);
    window<CWinQuestStart>();
    step(SECOND);
    screenshot("quest_start");
    EXPECT_EQ(CMap::Instance()->id(), PEST_MEADOW);
    // Checked while the banner is still up.
    EXPECT_TRUE(CMap::Instance()->getArea()->block());

    // The test makes no save of its own before this restart, so the errand's state must come from
    // what the game has saved by itself.
    restart();
    continueGame();
    EXPECT_EQ(stateOf(PESTS), e_QuestState::Doing);
    tap<CWinQuestStart>(CWinQuestStart::BUTTON_OK);
    EXPECT_FALSE(hero().blockInput());
    // The monsters that the banner put to sleep wake with it.
    for (const CNpcBase* monster : CCharMgr::Instance()->findNpcs()) {
        // findNpcs() can return other kinds of object and monsters of other areas, which have no
        // need to be awake.
        if (monster->type() == e_ObjectType::Npc && monster->area() == hero().area()) {
            EXPECT_FALSE(monster->sleep()) << monster->sleepHold().describe();
        }
    }
    const int money = COwnData::Instance()->money();
    // The blow is repeated at each check until the banner appears, so the loop needs no count of
    // the monsters.
    runUntil([] {
        Driver::strikeMonsters(&Driver::hero());
        return findWindow<CWinQuestClear>();
    });
    step(2 * SECOND);
    screenshot("quest_clear");
    EXPECT_GT(COwnData::Instance()->money(), money);
    tap<CWinQuestClear>(CWinQuestClear::BUTTON_OK);
    EXPECT_FALSE(CMap::Instance()->getArea()->block());

    // This time the save is explicit. After it, both the cleared errand and the one given up must
    // keep their states over a restart.
    COwnData::Instance()->save();
    restart();
    continueGame();
    EXPECT_EQ(stateOf(PESTS), e_QuestState::Cleared);
    EXPECT_NE(stateOf(KITE), e_QuestState::Doing);
}

// Whoever asks for something in the village sends the hero to the guild, which has the errand. Taken there, it is
// cleared where its find is made, with no look at the menu in between; given up, the guild offers it again.
TEST_F(Play, AnErrandThatTheVillageAsksForIsTakenAtTheGuild) {
    newGame();
    // Asked before the guild is visited, both villagers name Oren. The same question after
    // takeErrands() must no longer do so.
    EXPECT_THAT(askOf(*this, PIP), testing::Contains(testing::HasSubstr("Ask Oren")));
    EXPECT_THAT(askOf(*this, IVY, "errand_asked"), testing::Contains(testing::HasSubstr("ask Oren")));

    warp(GUILD_ROOM);
    takeErrands(*this, {BOTTLE, KITE}, "errand");
    EXPECT_EQ(stateOf(PESTS), e_QuestState::New) << "left on the board";
    warpInWorld(blockCell(VANE_VILLAGE, 11, 10));
    for (const MulId asker : {PIP, IVY}) {
        EXPECT_THAT(askOf(*this, asker), testing::Not(testing::Contains(testing::HasSubstr("Oren for"))))
            << "sent to the guild no more";
    }

    COwnData::Instance()->setMapFlag(MIRROR_LAKE, true);
    // The hero arrives one cell from the chest at (14, 5). The monsters are struck down before he
    // opens it.
    warpInWorld(blockCell(MIRROR_LAKE, 14, 6));
    strikeMonsters();
    openChest(blockCell(MIRROR_LAKE, 14, 5));
    EXPECT_TRUE(clearBannerCame(*this, "errand_cleared"));
    EXPECT_EQ(stateOf(BOTTLE), e_QuestState::Cleared);

    COwnData::Instance()->setMapFlag(KITE_HILLS, true);
    warpInWorld(blockCell(KITE_HILLS, 4, 4));
    strikeMonsters();
    openChest(blockCell(KITE_HILLS, 4, 3));
    EXPECT_TRUE(clearBannerCame(*this));
    EXPECT_EQ(stateOf(KITE), e_QuestState::Cleared);

    // The Dawn Stone is on the board once Bram has spoken of it in the meadow.
    warp(GUILD_ROOM);
    // Both finished errands have left the board, and the one never taken remains.
    EXPECT_THAT(offersAtTheGuild(*this), testing::ElementsAre("Meadow Pests"));
    warp(PEST_MEADOW);
    // Zero means that the scene has started. This is an ASSERT because watchScene() would
    // otherwise have nothing to watch.
    ASSERT_EQ(CMainSystem::Instance()->startEventScene(SHIELD_SCENE), 0);
    Pupil(*this).watchScene();
    runUntil([] { return isInField() && !hero().blockInput(); });
    COwnData::Instance()->setFlag(SHIELD_GIVEN);  // his chest, opened
    warpInWorld(blockCell(VANE_VILLAGE, 14, 8));
    EXPECT_THAT(askOf(*this, SMITH), testing::Contains(testing::HasSubstr("Ask Oren")));
    warp(GUILD_ROOM);
    takeErrands(*this, {DAWN_STONE});
    warpInWorld(blockCell(VANE_VILLAGE, 14, 8));
    EXPECT_THAT(askOf(*this, SMITH), testing::Not(testing::Contains(testing::HasSubstr("Ask Oren"))));
    warp(GUILD_ROOM);
    tap<CWinMain>(CWinMain::BUTTON_Menu);
    tap<CWinMenu>(CWinMenu::RADIO_Quest);
    openQuest(*this, DAWN_STONE);
    EXPECT_THAT(confirm(*this, CWinQuest::BUTTON_Cancel), testing::HasSubstr("Dawn Stone"));
    tap<CWinQuest>(CWinQuest::BUTTON_Close);
    tap<CWinMenu>(CWinMenu::BUTTON_Back);
    runUntil(isTalkDone);
    // An errand given up falls back to Accepted, not to New, and the guild must still offer it.
    // The next takeErrands() proves that, since openQuest() gives up on a title that is not
    // listed.
    EXPECT_EQ(stateOf(DAWN_STONE), e_QuestState::Accepted);
    takeErrands(*this, {DAWN_STONE}, "errand_again");

    constexpr int PEG_BROKEN = 0x2007;
    COwnData::Instance()->setFlag(PEG_BROKEN);
    warp(MulId::Id(1, 1, CWarp::UPSTAIRS));
    // Moves the hero straight to cell (5, 3) of the vault, one cell from the chest at (5, 2),
    // instead of walking there from the stairs.
    CMap::Instance()->warp(hero(), roomCell(CELLARS_VAULT.Lower(), 5, 3), static_cast<int>(CELLARS_VAULT.Lower()));
    runUntil([] { return !hero().blockInput() && CMap::Instance()->id() == CELLARS_VAULT; });
    openChest(roomCell(CELLARS_VAULT.Lower(), 5, 2));
    EXPECT_TRUE(clearBannerCame(*this));
    EXPECT_EQ(stateOf(DAWN_STONE), e_QuestState::Cleared);
    // Meadow Pests is still open at the guild but was never taken, so the menu does not list it.
    EXPECT_THAT(questsInTheMenu(*this), testing::IsEmpty());
}

// Brought to the cellars' vault by the Dawn Stone's Go there, before the peg is broken, the hero sees the way out
// beside him, and one drag toward it, as it shows on the screen, takes him out.
TEST_F(Play, GoThereLeavesThePlainWayOutOfTheVault) {
    constexpr int SHIELD_OFFERED = 0x100D;
    constexpr float DRAG = 160.0f;
    newGame();
    // Stands in for the scene in the meadow, so the guild offers the Dawn Stone at once.
    COwnData::Instance()->setFlag(SHIELD_OFFERED);
    warp(GUILD_ROOM);
    takeErrands(*this, {DAWN_STONE});
    COwnData::Instance()->setMapFlag(CELLARS_VAULT, true);
    tap<CWinMain>(CWinMain::BUTTON_Menu);
    tap<CWinMenu>(CWinMenu::RADIO_Quest);
    openQuest(*this, DAWN_STONE);
    confirm(*this, CWinQuest::BUTTON_Warp);
    runUntil([] { return CMap::Instance()->id() == CELLARS_VAULT && isInField() && !hero().blockInput(); });
    screenshot("go_there_vault");

    const Vec3 exit = cellOfType(t_Room::GRID_TYPE_EXIT_DUNGEON);
    const Vec3 feet = hero().position();
    // The exit is projected at the height of the hero's feet, so that a difference in height
    // between the two does not tilt the direction on the screen. Normalizing leaves only the
    // direction, and DRAG sets the length.
    const Vec2 way = engine::normalized(onScreen({exit.x, feet.y, exit.z}) - onScreen(feet));
    press(STICK);
    step(2);
    bool isOut = false;
    for (int frame = 1; frame <= 2 * SECOND && !isOut; ++frame) {
        // The drag grows over eight frames and then holds: frame 1 is 20 units from the stick's
        // middle, frame 4 is 80, and from frame 8 on it is 160. The loop ends early once a warp
        // begins.
        moveTo(STICK + way * DRAG * std::min(1.0f, static_cast<float>(frame) / 8.0f));
        step();
        isOut = CMainSystem::Instance()->isWarp();
    }
    release();
    EXPECT_TRUE(isOut) << "the drag from (" << feet.x << ", " << feet.z << ") ends at (" << hero().position().x << ", "
                       << hero().position().z << ")";
}

// Stacks three things that each hold the field: the quest's banner, the sale that a full bag
// forces, and the menu. Closing the banner while the menu is open must not wake the field, and
// leaving the menu must wake it completely.
TEST_F(Play, AQuestBannerOverTheSaleLeavesTheFieldToTheMenu) {
    constexpr MulId FINE_SWORD{1, 16, 1};
    newGame();
    COwnData::Instance()->setMapFlag(PEST_MEADOW, true);
    // Accepts the quest directly, without the guild, since only the banner on arrival matters
    // here.
    CQuestMgr::Instance()->quests()[PESTS].accept();
    CItemBox& bag = COwnData::Instance()->itembox();
    while (bag.blank() >= 0) bag.create(FINE_SWORD, -1);
    warpInWorld(blockCell(PEST_MEADOW, 8, 8));
    window<CWinQuestStart>();
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    awaitFades(*this);
    tapItem(*this, window<CWinGarbageEquip>(), window<CWinGarbageEquip>().rows().front());
    tap<CWinGarbageEquip>(CWinGarbageEquip::BUTTON_Done);
    tap<CMessageBox>(CMessageBox::BUTTON_YES);
    awaitFades(*this);
    tap<CWinGarbageEquip>(CWinGarbageEquip::BUTTON_Close);
    awaitFades(*this);

    tap<CWinQuestStart>(CWinQuestStart::BUTTON_OK);
    // The menu must really be open here, or the stillness checked next would prove nothing.
    ASSERT_TRUE(findWindow<CWinMenu>());
    const std::vector<Vec3> before = monsterPlaces();
    const float hp = hero().hp();
    step(10 * SECOND);
    EXPECT_EQ(monsterPlaces(), before);
    EXPECT_EQ(hero().hp(), hp);

    leaveMenu(*this);
    EXPECT_FALSE(hero().sleep() || hero().blockInput() || CMap::Instance()->getArea()->block());
    // The positions saved under the menu serve again as the baseline: now at least one monster has
    // to move within three seconds.
    runUntil([&] { return monsterPlaces() != before; }, 3 * SECOND);
}

TEST_F(Play, AShareThatAWarpCutsShortLeavesTheNextFieldAlone) {
    // Takes the request and does nothing, so that no real share sheet opens and the share stays
    // within the game's own windows.
    struct SilentShareSheet : engine::ShareSheet {
        void share(const std::string&, const std::string&, const std::string&) override {}
    };
    // Set before newGame(), so that the game starts with this sheet.
    options.shareSheet = std::make_shared<SilentShareSheet>();
    newGame();
    COwnData::Instance()->setMapFlag(PEST_MEADOW, true);
    CQuestMgr::Instance()->quests()[PESTS].accept();
    tap<CWinShare>(CWinShare::BUTTON_Share);
    // A warp that comes before the share has asked its question.
    CMap::Instance()->setWarpPos(blockCell(PEST_MEADOW, 8, 8));
    // No frame is stepped between the tap on Share and this warp, so the share is still under way
    // when the field changes.
    CMainSystem::Instance()->warp(PEST_MEADOW, true);

    window<CWinQuestStart>();
    EXPECT_THAT(readMessage(), testing::HasSubstr("ready to share"));
    // The share's message has been read by now, but the banner is still open. The end of the share
    // must not release what the banner holds, so the monsters stand still and the hero takes no
    // input.
    const std::vector<Vec3> before = monsterPlaces();
    step(3 * SECOND);
    EXPECT_EQ(monsterPlaces(), before);
    EXPECT_TRUE(hero().blockInput());
    tap<CWinQuestStart>(CWinQuestStart::BUTTON_OK);
    // With the banner closed nothing may hold the field any more, including anything left over
    // from the share.
    EXPECT_FALSE(hero().sleep());
    EXPECT_FALSE(hero().blockInput());
    EXPECT_FALSE(CMap::Instance()->getArea()->block());
}

}  // namespace
}  // namespace brisel::test
