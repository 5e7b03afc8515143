/*
 * Plays the tutorial lessons by touch and checks what they leave behind when finished, cut short,
 * replaced or begun anew. beginNumber(0) starts the steps of CTLFirst, 1 those of CTLEquipment and
 * 2 those of CTLUseItem, and Pupil::step() tells where the running lesson stands. A Pupil works
 * through those steps while the Play fixture drives the hero and the screen. A lesson learnt sets
 * its FLAG_DONE in COwnData, so the tests that start a menu lesson from newGame() clear that flag
 * first. The usual last check is that the menu opens, closes and gives the field back.
 */
#include <initializer_list>

#include "characters/player/player.h"
#include "core/save/own_data.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_box.h"
#include "items/inventory/item_data_one.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/equipment/win_change_equip.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/equipment/win_status.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_party.h"
#include "screens/hud/win_short_cut.h"
#include "screens/menu/win_inventory.h"
#include "screens/menu/win_menu.h"
#include "screens/system/win_resurrection.h"
#include "screens/system/win_share.h"
#include "story/tutorial/tl_equipment.h"
#include "story/tutorial/tl_first.h"
#include "story/tutorial/tl_use_item.h"
#include "story/tutorial/tutorial_mgr.h"
#include "story/tutorial/windows/win_hand.h"
#include "story/tutorial/windows/win_tutorial.h"
#include "story/tutorial/windows/win_tutorial_look_around.h"
#include "support/adventure/adventurer.h"
#include "support/play.h"
#include "support/players/pupil.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

// The second number counts blocks along x and the third along z: running {1, 0, 0} out of the
// village enters the meadow, and {0, 0, -1} out of the wood leads back to it.
constexpr MulId LESSON_VILLAGE{250, 5, 3};
constexpr MulId LESSON_MEADOW{250, 6, 3};
constexpr MulId LESSON_WOOD{250, 6, 4};
constexpr MulId LESSON_SHIELD{1, 24, 0};
constexpr MulId GREATSWORD{1, 17, 0};
constexpr int FLAG_OWNS_CANDLE = 28;

// The block is captured by copy, so the condition may outlive this call. It asks for the map's id
// alone, not whether the area change is over or the hero may move.
Driver::Condition isInBlock(MulId block) {
    return [block] { return MulId(CMap::Instance()->id()) == block; };
}

// Slot 3 receives the candle in the tool lesson and slot 4 the set in the equipment lesson. The
// bar as a whole is asked too, since enabled icons in a hidden window would be of no use.
void expectEveryShortcutEnabled() {
    for (const uint32_t slot :
         {CWinShortCut::RENDERICON_ShortCut0, CWinShortCut::RENDERICON_ShortCut3, CWinShortCut::RENDERICON_ShortCut4}) {
        EXPECT_FALSE(findWindow<CWinShortCut>()->find(slot)->disable());
    }
    EXPECT_FALSE(findWindow<CWinShortCut>()->hide());
}

/// Leaves those lessons to be learnt again, and the candle in the hero's hands.
COwnData& forgetLessonsAndGiveTheCandle(std::initializer_list<int> lessonsDone) {
    // The caller gets the singleton itself, so both callers come here after restart() and
    // newGame(), not before.
    COwnData& own = *COwnData::Instance();
    // t_Flag::Not joined to the number makes setFlag clear the flag instead of setting it.
    for (const int flag : lessonsDone) own.setFlag(flag | t_Flag::Not);
    own.setFlag(FLAG_OWNS_CANDLE);
    own.calcTreasureLevel(true);
    return own;
}

/// From a new game into the first lesson's attack practice, with the one swing that starts its three seconds made
/// at `place`.
void swingInTheAttackPractice(Driver& game, Pupil& pupil, const Vec3& place) {
    game.newGameWithStory();
    pupil.watchScene("Wren");
    game.runUntil(Driver::isInField);
    // The cell is only a direction to walk in: the walk ends as soon as the lesson begins on the
    // way there.
    game.walkToward(Driver::blockCell(LESSON_MEADOW, 4, 8), [] { return CTutorialMgr::Instance()->isActive(); });
    pupil.learnToMove();
    pupil.read(CTLFirst::ReadAboutAttack);
    pupil.reach(CTLFirst::AwaitAttack);
    // The lesson waits for a swing and not for a walk, so the hero can take his place before the
    // practice time starts.
    game.walkTo(place);
    game.tap(Driver::MIDDLE);
    // Returns only once the step has moved on, so callers may count their time from the start of
    // the practice.
    game.runUntil([] { return Pupil::step() > CTLFirst::AwaitAttack; });
}

/// As a player does in the menu before any lesson on it.
void wearSetByTouch(Driver& game, int set) {
    game.tap<CWinMain>(CWinMain::BUTTON_Menu);
    game.tap<CWinMenu>(CWinMenu::RADIO_EquipSet);
    const CWinCtrlBase* list = game.window<CWinEquipSet>().find(CWinEquipSet::LISTBOX_EquipSet);
    // The list holds two sets to a row: set 1 is the second icon of row 1 / 2 = 0, and set 3 would
    // be the second icon of row 3 / 2 = 1.
    const uint32_t icon = set % 2 == 0 ? CWinEquipSet::RENDERICON_EquipSet0 : CWinEquipSet::RENDERICON_EquipSet1;
    game.tap(*list->getContentsFromIndex(set / 2)->find(icon));
    // Half a second gives a status window the time to appear; asked at once, the next check would
    // prove nothing.
    game.step(Driver::SECOND / 2);
    EXPECT_FALSE(findWindow<CWinStatus>()) << "a tap on a set not worn only puts it on";
    game.tap<CWinMenu>(CWinMenu::BUTTON_Back);
    game.window<CWinMain>();
}

// Must be called from the field with the menu closed. A test whose lesson ends inside the menu
// therefore taps BUTTON_Back first.
void expectMenuOpensAndCloses(Driver& game) {
    game.tap<CWinMain>(CWinMain::BUTTON_Menu);
    game.tap<CWinMenu>(CWinMenu::BUTTON_Back);
    game.window<CWinMain>();
    // The area is blocked while the menu is open, so this shows that closing the menu undid it.
    // The hero's input is held separately and is asked for on its own.
    EXPECT_FALSE(CMap::Instance()->getArea()->block());
    EXPECT_FALSE(Driver::hero().blockInput());
}

TEST_F(Play, Opening) {
    Pupil pupil(*this);
    newGameWithStory();
    EXPECT_THAT(pupil.watchScene("Wren"), testing::HasSubstr("Wren"));
    runUntil(isInField);

    walkToward(blockCell(LESSON_MEADOW, 4, 8), [] { return CTutorialMgr::Instance()->isActive(); });
    pupil.learnToMove();
    const float hearts = hero().hp();
    // The damage is written straight in, so no enemy has to strike. After a single step the lesson
    // must have put back the very same value, as EXPECT_EQ compares floats exactly.
    hero().setHp(1.0f);
    step();
    EXPECT_EQ(hero().hp(), hearts) << "a tutorial undoes all damage";
    pupil.learnToFight();
    pupil.watchScene();
    EXPECT_TRUE(COwnData::Instance()->checkFlag(CTLFirst::FLAG_DONE));

    pupil.takeShield();
    // No beginNumber() here: in the story the equipment lesson follows from taking the shield.
    pupil.learnEquipment();
    EXPECT_TRUE(hero().haveShield());
    expectEveryShortcutEnabled();
    expectMenuOpensAndCloses(*this);
}

TEST_F(Play, RunningFromTheFirstFightWinsNothing) {
    // Several tests pass through the same steps of the Pupil, so a prefix keeps their pictures
    // apart.
    screenshotPrefix = "flee_";
    Pupil pupil(*this);
    newGameWithStory();
    pupil.watchScene("Wren");
    runUntil(isInField);
    walkToward(blockCell(LESSON_MEADOW, 4, 8), [] { return CTutorialMgr::Instance()->isActive(); });
    pupil.learnToMove();
    pupil.meetTheEnemies();

    // The eight seconds are a limit: runAlong answers whether the condition came true within them,
    // and without the change of block the rest would test nothing.
    ASSERT_TRUE(runAlong({-1, 0, 0}, 8 * SECOND, isInBlock(LESSON_VILLAGE)));
    // Leaves the lesson time to react to the flight. Read at once, the step would still be Fight
    // even if the lesson were about to end.
    step(2 * SECOND);
    screenshot("village");
    EXPECT_EQ(Pupil::step(), CTLFirst::Fight);
    EXPECT_FALSE(COwnData::Instance()->checkFlag(CTLFirst::FLAG_DONE));

    ASSERT_TRUE(runAlong({1, 0, 0}, 8 * SECOND, isInBlock(LESSON_MEADOW)));
    // Coming back into the meadow starts the lesson over from its first steps, so moving has to be
    // learnt a second time before the fight.
    pupil.learnToMove();
    pupil.learnToFight();
    pupil.watchScene();
    EXPECT_TRUE(COwnData::Instance()->checkFlag(CTLFirst::FLAG_DONE));
}

TEST_F(Play, TheRunningLessonCountsNoWalk) {
    constexpr Vec2 THUMB{375.0f, 420.0f};
    constexpr float WALKED = 11.0f;
    constexpr int SHORT_RUN_FRAMES = 20;
    Pupil pupil(*this);
    newGame();
    warpInWorld(blockCell(LESSON_MEADOW, 2, 8));
    // The lesson is begun by number, since this test skips the story and its flags.
    CTutorialMgr::Instance()->beginNumber(0);
    pupil.reach(CTLFirst::AwaitFirstTouch);
    tap(MIDDLE);
    pupil.read(CTLFirst::ExplainRun + 1);
    pupil.reach(CTLFirst::PractiseRun);

    const Vec3 start = hero().position();
    // The stick measures from where the finger touched down, so the touch gets a frame of its own
    // before the finger moves. An offset of 40 pixels then walks and one of 100 runs.
    press(THUMB);
    step();
    moveTo(THUMB + Vec2(40.0f, 0.0f));
    // At the walking pace of about 1.1 units a second that the walk tests expect, 11 units take
    // some ten seconds, half of the limit.
    runUntil([&] { return glm::distance(hero().position(), start) > WALKED; }, 20 * SECOND);
    EXPECT_EQ(hero().moveType(), e_MoveType::Walk);
    moveTo(THUMB + Vec2(100.0f, 0.0f));
    step(SHORT_RUN_FRAMES);
    EXPECT_EQ(hero().moveType(), e_MoveType::Run);
    // The finger returns to where it touched down before it lifts, so the hero stops first and the
    // release is no flick, which would be a dodge.
    moveTo(THUMB);
    step(5);
    release();
    // Gives the lesson a second to move on by mistake before its step is read.
    step(SECOND);
    EXPECT_EQ(Pupil::step(), CTLFirst::PractiseRun) << "a long walk and a short run make no run";

    // Two seconds at the running pace of about 6 units a second make some 12 units, enough for the
    // lesson in one go.
    runAlong({1, 0, 0}, 2 * SECOND);
    pupil.reach(CTLFirst::ReadAboutDodge);
}

TEST_F(Play, ATalkInTheMiddleOfALessonLeavesItsWindowsAsTheyWere) {
    constexpr MulId HEALER{10, 0, 5};
    Pupil pupil(*this);
    newGameWithStory();
    pupil.watchScene("Wren");
    runUntil(isInField);
    walkToward(blockCell(LESSON_MEADOW, 4, 8), [] { return CTutorialMgr::Instance()->isActive(); });
    // The steps are taken one by one because the lesson has to be stopped at AwaitDodge, while the
    // dodge is still to be made.
    pupil.reach(CTLFirst::AwaitFirstTouch);
    tap(MIDDLE);
    pupil.read(CTLFirst::ExplainRun + 1);
    pupil.reach(CTLFirst::PractiseRun);
    runAlong({1, 0, 0}, 2 * SECOND);
    pupil.read(CTLFirst::ReadAboutDodge);
    pupil.reach(CTLFirst::AwaitDodge);

    // The lesson keeps the menu out of reach: opened under the lesson's message, it could not be closed again.
    ASSERT_TRUE(runAlong({-1, 0, 0}, 8 * SECOND, isInBlock(LESSON_VILLAGE)));
    talkTo(HEALER);
    EXPECT_THAT(readBalloon(), testing::Not(testing::IsEmpty()));
    step(SECOND);
    // Hidden is the right answer here. The lesson had hidden both windows before the talk, and the
    // end of the talk must not show them again.
    EXPECT_TRUE(findWindow<CWinMain>()->hide());
    EXPECT_TRUE(findWindow<CWinShortCut>()->hide());
    // The dodge is made in the village, after the talk: the lesson must still be listening for it
    // there.
    flick(MIDDLE, {0, 200});
    EXPECT_NE(Pupil::step(), CTLFirst::AwaitDodge);
}

TEST_F(Play, ASignReadInTheAttackPracticeLeavesTheHeroToTheLesson) {
    screenshotPrefix = "sign_";
    Pupil pupil(*this);
    // One swing, then into the signpost from the south before the practice is over.
    swingInTheAttackPractice(*this, pupil, blockCell(LESSON_MEADOW, 8, 4));
    walkToward(blockCell(LESSON_MEADOW, 8, 3), [] { return findWindow<CMessageBox>() != nullptr; });
    // The case needs the message box to open while the practice still runs. If the enemies were
    // already being shown, the two would not overlap in the order meant here.
    ASSERT_LT(Pupil::step(), CTLFirst::ShowEnemies) << "the practice was over before the sign spoke";
    // The lesson takes hold of the hero while the box is still open, so for a moment both have a
    // claim on him.
    runUntil([] { return Pupil::step() > CTLFirst::Warn; }, 5 * SECOND);
    step(SECOND / 2);
    screenshot("warned_over_the_sign");
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    step(SECOND);
    // Closing the box may end only its own claim. The text names the holder, so the check also
    // fails if the hero is held by something else than the lesson.
    EXPECT_EQ(hero().inputHold().describe(), "input held by the meadow's first lesson");
    EXPECT_EQ(hero().cameraHold().describe(), "camera held by the meadow's first lesson");
    screenshot("sign_closed");

    // The lesson goes on as if the sign had never spoken, up to the fight with free hands.
    pupil.read(CTLFirst::Warn + 1);
    pupil.reach(CTLFirst::ExplainHearts + 1, "hearts");
    // reach() stops with the message still open, so it is the test that taps it on.
    tap<CWinTutorialMessage>(CWinTutorialMessage::BUTTON_Next);
    pupil.read(CTLFirst::Encourage + 1);
    pupil.read(CTLFirst::ExplainLock + 1);
    step(SECOND / 2);
    // The lesson may have gone past AwaitLock by now, so the lock button is tapped only if it is
    // still waited for.
    if (Pupil::step() == CTLFirst::AwaitLock) tap<CWinMain>(CWinMain::BUTTON_Lock);
    pupil.reach(CTLFirst::Fight, "fight");
    EXPECT_FALSE(hero().blockInput()) << hero().inputHold().describe();
    EXPECT_FALSE(hero().blockCamera()) << hero().cameraHold().describe();
    EXPECT_FALSE(findWindow<CWinMain>()->hide());
}

TEST_F(Play, ALessonThatWarnsDuringAnAreaChangeKeepsTheHero) {
    screenshotPrefix = "seam_";
    Pupil pupil(*this);
    // One swing by the meadow's western edge, then over the seam to the village just before the practice is over.
    swingInTheAttackPractice(*this, pupil, blockCell(LESSON_MEADOW, 0, 8));
    // The practice lasts three seconds. Two pass here and at most one more on the run to the seam,
    // so the area change has begun when the lesson warns.
    step(2 * SECOND);
    ASSERT_TRUE(runAlong({-1, 0, 0}, SECOND, [] { return CMap::Instance()->isChangeArea(); }));
    runUntil([] { return Pupil::step() > CTLFirst::Warn; }, 2 * SECOND);
    // Proves that the warning fell inside the change; otherwise the holds below would say nothing
    // about this case.
    ASSERT_TRUE(CMap::Instance()->isChangeArea()) << "the lesson warned after the change";
    // The holds are read after the change, because its end is the moment when the hero could be
    // let go by mistake.
    runUntil([] { return !CMap::Instance()->isChangeArea(); }, 3 * SECOND);
    step(SECOND / 2);
    screenshot("warned_in_the_change");
    EXPECT_EQ(hero().inputHold().describe(), "input held by the meadow's first lesson");
    EXPECT_EQ(hero().cameraHold().describe(), "camera held by the meadow's first lesson");
}

TEST_F(Play, TheToolLessonWaitsUntilTheFirstIsOver) {
    screenshotPrefix = "late_";
    Pupil pupil(*this);
    // Within this test the name hides the fixture's hero(), so hero means the Adventurer here.
    Adventurer hero(*this);
    newGameWithStory();
    pupil.watchScene("Wren");
    runUntil(isInField);
    walkToward(blockCell(LESSON_MEADOW, 4, 8), [] { return CTutorialMgr::Instance()->isActive(); });
    pupil.learnToMove();
    pupil.meetTheEnemies();

    // The first lesson lets the hero walk on, with its menu button hidden. Begun now, the tool lesson would replace
    // it and point at that button for ever.
    hero.enterBlock(LESSON_WOOD, 6, 14);
    hero.goTo(blockCell(LESSON_WOOD, 2, 7));
    hero.openChest(blockCell(LESSON_WOOD, 2, 6));
    step(SECOND);
    EXPECT_EQ(Pupil::step(), CTLFirst::Fight);
    // The tool lesson must be put off and not counted as learnt, or it could not begin later.
    EXPECT_FALSE(COwnData::Instance()->checkFlag(CTLUseItem::FLAG_DONE));

    walkTo(blockCell(LESSON_WOOD, 6, 14));
    ASSERT_TRUE(runAlong({0, 0, -1}, 8 * SECOND, isInBlock(LESSON_MEADOW)));
    // He comes in from the wood this time, so he practises in the direction he is already heading.
    pupil.learnToMove({0, 0, -1});
    pupil.learnToFight();
    pupil.watchScene();
    runUntil(isInField);
    // The chest is not opened again: owning the candle is enough for the tool lesson to begin on
    // the way to the wood.
    walkToward(blockCell(LESSON_WOOD, 6, 14), [] { return CTutorialMgr::Instance()->isActive(); });
    pupil.learnTools();
    EXPECT_EQ(COwnData::Instance()->getShortCutInfo(3).m_eTreasure, e_Treasure::Candle);
    // The tool lesson ends with the menu still open.
    tap<CWinMenu>(CWinMenu::BUTTON_Back);
    expectMenuOpensAndCloses(*this);
}

TEST_F(Play, TheFirstLessonCutShortGivesBackWhatItHeld) {
    screenshotPrefix = "cut_";
    Pupil pupil(*this);
    const auto toTheTurn = [&] {
        pupil.learnToRunAndDodge();
        pupil.read(CTLFirst::ReadAboutTurn);
        pupil.reach(CTLFirst::AwaitTurn);
    };
    const auto toTheEnemies = [&] {
        pupil.learnToMove();
        pupil.read(CTLFirst::ReadAboutAttack);
        pupil.reach(CTLFirst::AwaitAttack);
        tap(MIDDLE);
        pupil.read(CTLFirst::Warn + 1);
        pupil.reach(CTLFirst::ExplainHearts + 1);
    };
    const auto toTheFight = [&] {
        pupil.learnToMove();
        pupil.meetTheEnemies();
    };
    // Each entry takes the lesson to a step where it holds something different, and names that
    // moment for the trace of a failure.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"the pointing hand", [&] { pupil.reach(CTLFirst::AwaitFirstTouch); }},
        {"the look around, all displays hidden", toTheTurn},
        {"the camera held on the enemies", toTheEnemies},
        {"the fight, the menu button hidden", toTheFight},
    };
    for (const auto& [moment, reachIt] : moments) {
        SCOPED_TRACE(moment);
        restart();
        newGame();
        // With its flag cleared the first lesson begins by itself on arrival in the meadow, so no
        // beginNumber(0) is needed. The tool lesson's flag and the candle prepare the lesson that
        // will replace it.
        COwnData& own = forgetLessonsAndGiveTheCandle({CTLFirst::FLAG_DONE, CTLUseItem::FLAG_DONE});
        warpInWorld(blockCell(LESSON_MEADOW, 2, 8));
        reachIt();

        // A story entry that begins a lesson releases the running one.
        CTutorialMgr::Instance()->beginNumber(2);
        pupil.learnTools();
        EXPECT_EQ(own.getShortCutInfo(3).m_eTreasure, e_Treasure::Candle);
        // These checks run in each round, whatever was cut short: the hand belongs to the first
        // moment, the look around and the hidden displays to the second and the camera to the
        // third. The fourth, the hidden menu button, is covered by opening the menu at the end.
        EXPECT_FALSE(findWindow<CWinHand>());
        EXPECT_FALSE(findWindow<CWinTutorialLookAround>());
        EXPECT_FALSE(findWindow<CWinParty>()->hide());
        EXPECT_FALSE(hero().blockCamera());
        expectEveryShortcutEnabled();
        tap<CWinMenu>(CWinMenu::BUTTON_Back);
        expectMenuOpensAndCloses(*this);
    }
}

TEST_F(Play, TheToolLessonCutShortLeavesTheMenuToBeClosed) {
    screenshotPrefix = "cut_tools_";
    Pupil pupil(*this);
    const auto byTheEquipmentLesson = [&] {
        // Lesson 1 takes over while the menu is open from lesson 2. At OpenMenu the way back must
        // work again, and the lesson then goes on from the menu button in the field.
        CTutorialMgr::Instance()->beginNumber(1);
        pupil.read(CTLEquipment::Introduce + 1);
        pupil.reach(CTLEquipment::OpenMenu);
        tap<CWinMenu>(CWinMenu::BUTTON_Back);
        pupil.learnEquipmentFromTheMenuButton();
        EXPECT_TRUE(COwnData::Instance()->checkFlag(CTLEquipment::FLAG_DONE));
        EXPECT_TRUE(hero().haveShield());
    };
    const auto byLosingItsOverlay = [&] {
        // The overlay is closed from outside, and the lesson has to notice and end by itself. The
        // menu stays open, so this way out closes it, as the other one does on its own path.
        findWindow<CWinTutorial>()->close();
        runUntil([] { return !CTutorialMgr::Instance()->isActive(); });
        EXPECT_FALSE(findWindow<CWinShare>()->hide());
        tap<CWinMenu>(CWinMenu::BUTTON_Back);
    };
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"replaced by the equipment lesson", byTheEquipmentLesson},
        {"without its overlay", byLosingItsOverlay},
    };
    for (const auto& [end, cutShort] : ends) {
        SCOPED_TRACE(end);
        restart();
        newGame();
        COwnData& own = forgetLessonsAndGiveTheCandle({CTLEquipment::FLAG_DONE, CTLUseItem::FLAG_DONE});
        // Only the round with the equipment lesson puts this shield on, but both rounds start from
        // the same bag.
        own.itembox().create(LESSON_SHIELD, 0);
        CTutorialMgr::Instance()->beginNumber(2);
        pupil.read(CTLUseItem::Introduce + 1);
        pupil.tapFocus(CTLUseItem::ChooseTab, "");
        pupil.tapFocus(CTLUseItem::ExplainTools, "");
        pupil.read(CTLUseItem::ExplainTools + 1);
        pupil.reach(CTLUseItem::AwaitDrop);

        // Everything but the candle and one slot is disabled now, the menu's way back included.
        cutShort();
        expectEveryShortcutEnabled();
        expectMenuOpensAndCloses(*this);
    }
}

TEST_F(Play, AMenuLessonCutShortBeforeTheMenuWakesTheField) {
    screenshotPrefix = "cut_early_";
    Pupil pupil(*this);
    newGame();
    COwnData& own = *COwnData::Instance();
    own.setFlag(CTLEquipment::FLAG_DONE | t_Flag::Not);
    own.itembox().create(LESSON_SHIELD, 0);
    CTutorialMgr::Instance()->beginNumber(1);
    pupil.read(CTLEquipment::Introduce + 1);
    pupil.reach(CTLEquipment::ChooseTab);

    // No menu has taken the field over yet, to wake it when it closes.
    findWindow<CWinTutorial>()->close();
    runUntil([] { return !CTutorialMgr::Instance()->isActive(); });
    // The area, the hero's input and the lock button are released separately, so each is asked
    // for. The lesson has to do it alone here.
    EXPECT_FALSE(CMap::Instance()->getArea()->block());
    EXPECT_FALSE(hero().blockInput());
    EXPECT_FALSE(window<CWinMain>().btnLock()->disable());
    expectEveryShortcutEnabled();
}

TEST_F(Play, TheEquipmentLessonCutShortLeavesItsWindowsAsTheyWere) {
    constexpr Vec2 BESIDE_THE_LIST{6.0f, 667.0f};
    struct Moment {
        const char* name;
        // reach brings the lesson to the moment, and touch is what the player does once the lesson
        // is gone.
        std::function<void()> reach, touch;
    };
    screenshotPrefix = "cut_sets_";
    Pupil pupil(*this);
    const auto closeStatus = [&] {
        tap<CWinStatus>(CWinStatus::BUTTON_Close);
        // The gear lies over the menu, so the test waits until it is gone before BUTTON_Back is
        // tapped.
        runUntil([] { return !findWindow<CWinStatus>(); });
        step(SECOND / 2);
    };
    const auto toTheSets = [&] { pupil.reach(CTLEquipment::ExplainSets + 1); };
    // The first set is the one worn after newGame(), so a tap on it opens the gear instead of
    // putting it on.
    const auto tapTheFirstSet = [&] {
        const CWinCtrlBase* list = findWindow<CWinEquipSet>()->find(CWinEquipSet::LISTBOX_EquipSet);
        tap(*list->getContentsFromIndex(0)->find(CWinEquipSet::RENDERICON_EquipSet0));
        closeStatus();
    };
    const auto toTheShields = [&] {
        pupil.read(CTLEquipment::ExplainSets + 1);
        pupil.tapFocus(CTLEquipment::ChooseSlot, "");
        pupil.tapFocus(CTLEquipment::ChooseItem, "");
        pupil.reach(CTLEquipment::AwaitChange);
    };
    const auto tapBesideTheShields = [&] {
        tap(BESIDE_THE_LIST);
        // A tap beside the list must close it as it does outside a lesson. The gear it was opened
        // from is still there and is closed next.
        runUntil([] { return !findWindow<CWinChangeEquip>(); });
        step(SECOND / 2);
        closeStatus();
    };
    const Moment moments[] = {
        {"the sets let touches through to the message", toTheSets, tapTheFirstSet},
        {"the list of shields is no pop-up", toTheShields, tapBesideTheShields},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        restart();
        newGame();
        COwnData& own = *COwnData::Instance();
        own.setFlag(CTLEquipment::FLAG_DONE | t_Flag::Not);
        own.itembox().create(LESSON_SHIELD, 0);
        CTutorialMgr::Instance()->beginNumber(1);
        pupil.read(CTLEquipment::Introduce + 1);
        pupil.tapFocus(CTLEquipment::ChooseTab, "");
        pupil.tapFocus(CTLEquipment::ExplainSets, "");
        moment.reach();

        findWindow<CWinTutorial>()->close();
        // The touch has to wait until the lesson is over, or it would be the lesson that answers
        // it.
        runUntil([] { return !CTutorialMgr::Instance()->isActive(); });
        moment.touch();
        tap<CWinMenu>(CWinMenu::BUTTON_Back);
        window<CWinMain>();
        EXPECT_FALSE(CMap::Instance()->getArea()->block());
        EXPECT_FALSE(hero().blockInput());
    }
}

TEST_F(Play, TheFirstLessonBegunAnewLeavesNoLookAroundBehind) {
    screenshotPrefix = "anew_";
    Pupil pupil(*this);
    newGameWithStory();
    pupil.watchScene("Wren");
    runUntil(isInField);
    walkToward(blockCell(LESSON_MEADOW, 4, 8), [] { return CTutorialMgr::Instance()->isActive(); });
    pupil.learnToRunAndDodge();
    pupil.read(CTLFirst::ReadAboutTurn);
    pupil.reach(CTLFirst::AwaitTurn);
    // Without a look around open at this point, its absence later would prove nothing.
    ASSERT_TRUE(findWindow<CWinTutorialLookAround>());

    ASSERT_TRUE(runAlong({-1, 0, 0}, 8 * SECOND, isInBlock(LESSON_VILLAGE)));
    ASSERT_TRUE(runAlong({1, 0, 0}, 8 * SECOND, isInBlock(LESSON_MEADOW)));
    pupil.reach(CTLFirst::AwaitFirstTouch);
    EXPECT_FALSE(findWindow<CWinTutorialLookAround>()) << "the lesson begins anew";
    pupil.learnToMove();
    pupil.reach(CTLFirst::ReadAboutAttack);
    // Asked again after the new round has been through the turn, in case its own look around was
    // left open.
    EXPECT_FALSE(findWindow<CWinTutorialLookAround>());
}

TEST_F(Play, Tutorials) {
    Pupil pupil(*this);
    newGame();
    COwnData& own = *COwnData::Instance();
    for (const int flag : {CTLEquipment::FLAG_DONE, CTLUseItem::FLAG_DONE}) own.setFlag(flag | t_Flag::Not);
    own.itembox().create(LESSON_SHIELD, 0);
    CTutorialMgr::Instance()->beginNumber(1);
    pupil.learnEquipment();
    EXPECT_TRUE(own.checkFlag(CTLEquipment::FLAG_DONE));
    EXPECT_TRUE(hero().haveShield());
    // The lesson puts the first set, index 0, on shortcut 4.
    EXPECT_EQ(own.getShortCutInfo(4).m_idxEquipset, 0);
    expectEveryShortcutEnabled();

    own.setFlag(FLAG_OWNS_CANDLE);
    own.calcTreasureLevel(true);
    CTutorialMgr::Instance()->beginNumber(2);
    pupil.learnTools();
    EXPECT_TRUE(own.checkFlag(CTLUseItem::FLAG_DONE));
    EXPECT_EQ(own.getShortCutInfo(3).m_eTreasure, e_Treasure::Candle);
    EXPECT_TRUE(CMap::Instance()->getArea()->block()) << "the menu is still open";
    // The inventory stays as the lesson left it, the candle alone to touch, until it opens again.
    EXPECT_TRUE(findWindow<CWinInventory>()->find(CWinInventory::ICON_Potion)->disable());
    EXPECT_FALSE(findWindow<CWinInventory>()->find(CWinInventory::ICON_Candle)->disable());
    expectEveryShortcutEnabled();
    // Going to the other tab and back opens the inventory afresh, which ends the restriction that
    // the lesson left on it.
    tap<CWinMenu>(CWinMenu::RADIO_EquipSet);
    tap<CWinMenu>(CWinMenu::RADIO_Inventory);
    EXPECT_FALSE(window<CWinInventory>().find(CWinInventory::ICON_Potion)->disable()) << "the other tools are free";
    tap<CWinMenu>(CWinMenu::BUTTON_Back);
    expectMenuOpensAndCloses(*this);
}

TEST_F(Play, AGreatswordLeavesTheEquipmentLessonOnlyTheShortcut) {
    Pupil pupil(*this);
    newGame();
    COwnData& own = *COwnData::Instance();
    own.setFlag(CTLEquipment::FLAG_DONE | t_Flag::Not);
    own.itembox().create(LESSON_SHIELD, 0);
    CEquipItemBox& set = *own.getEquipItemBox(0);
    // The weapon goes straight into the set by its uid, and update() must follow before the set is
    // asked whether it can hold a shield.
    set.ArrayEquipItemUID()[static_cast<size_t>(e_EquipPart::Weapon)] = own.itembox().create(GREATSWORD, 0)->uid();
    set.update();
    ASSERT_FALSE(set.canHoldShield());

    CTutorialMgr::Instance()->beginNumber(1);
    // With false the Pupil expects no shield to be put on, only the set to be dragged to its
    // shortcut.
    pupil.learnEquipment(false);
    EXPECT_TRUE(own.checkFlag(CTLEquipment::FLAG_DONE));
    EXPECT_EQ(own.getShortCutInfo(4).m_idxEquipset, 0);
    expectEveryShortcutEnabled();
}

TEST_F(Play, AWarpOrADeathInATutorialLeavesAPlayableGame) {
    Pupil pupil(*this);
    newGame();
    COwnData::Instance()->setFlag(CTLEquipment::FLAG_DONE | t_Flag::Not);
    CTutorialMgr::Instance()->beginNumber(1);
    pupil.read(CTLEquipment::Introduce + 1);
    pupil.tapFocus(CTLEquipment::ChooseTab, "");
    pupil.reach(CTLEquipment::ExplainSets);
    warp(MulId(255, 50, 1));
    EXPECT_FALSE(CTutorialMgr::Instance()->isActive());
    // A lesson broken off by a warp does not count as learnt.
    EXPECT_FALSE(COwnData::Instance()->checkFlag(CTLEquipment::FLAG_DONE));
    expectMenuOpensAndCloses(*this);

    CTutorialMgr::Instance()->beginNumber(0);
    pupil.reach(CTLFirst::AwaitFirstTouch);
    tap(MIDDLE);
    pupil.read(CTLFirst::ExplainRun + 1);
    pupil.reach(CTLFirst::PractiseRun);
    hero().setHp(0.0f);
    // No step may come between the loss of the hit points and the death, since a running tutorial
    // restores them in the next frame.
    hero().onDead(nullptr);
    tap<CWinResurrection>(CWinResurrection::BUTTON_OK);
    runUntil([] { return !CTutorialMgr::Instance()->isActive(); });
    runUntil(isInField);
    EXPECT_GT(hero().hp(), 0.0f);
    expectMenuOpensAndCloses(*this);
}

TEST_F(Play, TheEquipmentLessonPutsOnAShieldOnlyIntoAnEmptySlot) {
    // The list of shields starts with the row that takes off the one worn, where the lesson would point. The lesson
    // always frames the first set, which a hero who wears another puts on by the first tap.
    struct Case {
        const char* name;
        bool isWorn, isInBag;
        int setWorn;
        const char* pictures;
    };
    constexpr Case CASES[] = {
        {"there is no shield", false, false, 0, "none"},
        {"the only shield is worn", true, false, 0, "worn"},
        {"a shield is worn and another is in the bag", true, true, 0, "worn_and_bag"},
        {"the second set is worn and a shield is in the bag", false, true, 1, "set_2"},
    };
    for (const Case& shields : CASES) {
        SCOPED_TRACE(shields.name);
        // A Pupil for each round, so that what checkEveryStep() was given in one does not reach
        // into the next.
        Pupil pupil(*this);
        restart();
        newGame();
        COwnData& own = *COwnData::Instance();
        own.setFlag(CTLEquipment::FLAG_DONE | t_Flag::Not);
        // Zero stands for no shield, as it does in the comparison after the lesson.
        uint64_t worn = 0;
        if (shields.isWorn) {
            CEquipItemBox& set = *own.getEquipItemBox(0);
            worn = own.itembox().create(LESSON_SHIELD, 0)->uid();
            set.ArrayEquipItemUID()[static_cast<size_t>(e_EquipPart::Shield)] = worn;
            set.update();
        }
        const uint64_t inBag = shields.isInBag ? own.itembox().create(LESSON_SHIELD, 1)->uid() : 0;
        // The second set is put on by touch before the lesson begins, and only in the last case.
        if (shields.setWorn != 0) wearSetByTouch(*this, shields.setWorn);
        ASSERT_EQ(own.equipset(), shields.setWorn);
        // True in the last case alone. In the first there is nothing in the bag, and in the second
        // and third a shield is already worn, so the spare one of the third must stay where it is.
        const bool putsOn = !shields.isWorn && shields.isInBag;

        CTutorialMgr::Instance()->beginNumber(1);
        pupil.checkEveryStep(shields.pictures);
        pupil.learnEquipment(putsOn);
        EXPECT_TRUE(own.checkFlag(CTLEquipment::FLAG_DONE));
        const auto shield = own.getEquipItemBox(0)->get(e_EquipPart::Shield);
        // The uid tells two shields of the same kind apart. The third case must still show the
        // worn one, not the one from the bag, and the first compares 0 with 0.
        EXPECT_EQ(shield ? shield->uid() : 0, putsOn ? inBag : worn) << "a shield worn stays on";
        // In the last case the hero starts with set 1, and the lesson changes set 0, so he ends up
        // wearing set 0.
        EXPECT_EQ(own.equipset(), putsOn ? 0 : shields.setWorn) << "the set that the lesson changed is worn";
        if (putsOn) {
            EXPECT_TRUE(hero().haveShield());
        }
        expectMenuOpensAndCloses(*this);
    }
}

TEST_F(Play, EveryStepOfTheLessonsShowsItsTargetInPlainSight) {
    screenshotPrefix = "sight_";
    Pupil pupil(*this);
    Adventurer adventurer(*this);
    newGameWithStory();
    pupil.watchScene("Wren");
    runUntil(isInField);
    walkToward(blockCell(LESSON_MEADOW, 4, 8), [] { return CTutorialMgr::Instance()->isActive(); });
    // Given before the steps are played, so that it covers moving and fighting alike.
    pupil.checkEveryStep("first");
    pupil.learnToMove();
    pupil.learnToFight();
    pupil.checkEveryStep("");
    pupil.watchScene();

    pupil.takeShield();
    pupil.checkEveryStep("equipment");
    pupil.learnEquipment();
    EXPECT_TRUE(hero().haveShield());
    pupil.checkEveryStep("");

    adventurer.enterBlock(LESSON_WOOD, 6, 14);
    adventurer.goTo(blockCell(LESSON_WOOD, 2, 7));
    adventurer.openChest(blockCell(LESSON_WOOD, 2, 6));
    pupil.checkEveryStep("tools");
    pupil.learnTools();
    EXPECT_EQ(COwnData::Instance()->getShortCutInfo(3).m_eTreasure, e_Treasure::Candle);
}

// A tap on the set, where the lesson asks for a drag or points at the way back, opens its gear over the menu. The gear
// closes with its own button, and the lesson goes on from where it waited.
TEST_F(Play, TheGearOpenedByATapOnTheSetClosesWithItsButtonAndTheLessonEnds) {
    screenshotPrefix = "tap_set_";
    Pupil pupil(*this);
    newGame();
    COwnData::Instance()->setFlag(CTLEquipment::FLAG_DONE | t_Flag::Not);
    CTutorialMgr::Instance()->beginNumber(1);
    pupil.read(CTLEquipment::Introduce + 1);
    const Ref<CWinCtrlBase> set = pupil.learnEquipmentUpToTheDrag(false);
    // The first round makes its detour while the lesson waits for the drag, the second while it
    // points at the way back.
    for (const int waiting : {static_cast<int>(CTLEquipment::AwaitDrop), static_cast<int>(CTLEquipment::AwaitField)}) {
        const std::string where = waiting == CTLEquipment::AwaitDrop ? "drag" : "back";
        SCOPED_TRACE(where);
        tap(*set);
        step(Driver::SECOND);
        // The Ref turns empty when the window is gone, which is how the closing is noticed below.
        const Ref<CWinStatus> gear = findWindow<CWinStatus>();
        ASSERT_TRUE(gear) << "the tap opened no gear";
        const CWinCtrlBase& close = *gear->find(CWinStatus::BUTTON_Close);
        EXPECT_FALSE(close.hide() || close.disable());
        screenshot("gear_" + where);
        tap(close);
        EXPECT_TRUE(reaches([&] { return !gear; }, 2 * Driver::SECOND)) << "the gear stays open";
        // The detour must neither move the lesson on nor set it back.
        EXPECT_EQ(Pupil::step(), waiting);
        pupil.checkEveryStep(where);
        pupil.reach(waiting);
        pupil.checkEveryStep("");
        // Only the first round has to go on to the next waiting step; there the drag is made, and
        // the second round starts from AwaitField.
        if (waiting == CTLEquipment::AwaitDrop) {
            pupil.dragToFocus(*set);
            pupil.read(CTLEquipment::AwaitDrop + 1);
            pupil.reach(CTLEquipment::AwaitField);
        }
    }
    // At AwaitField the target is the way back to the field, and tapping it brings on the lesson's
    // last message.
    tap(*findWindow<CWinTutorial>()->FocusTarget());
    pupil.read(CTLEquipment::AwaitField + 1);
    // The step is -1 once no lesson is running.
    pupil.reach(-1);
    EXPECT_TRUE(COwnData::Instance()->checkFlag(CTLEquipment::FLAG_DONE));
    expectMenuOpensAndCloses(*this);
}

}  // namespace
}  // namespace brisel::test
