#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "characters/town/npc_town.h"
#include "core/save/own_data.h"
#include "core/save/system_save_data.h"
#include "core/system/main_system.h"
#include "engine/platform/files.h"
#include "map/area/area.h"
#include "mapobjects/close_look.h"
#include "story/tutorial/tl_first.h"
#include "story/tutorial/tutorial_mgr.h"
#include "map/map.h"
#include "screens/hud/win_main.h"
#include "screens/menu/win_menu.h"
#include "soak/monkey.h"
#include "support/adventure/playthrough.h"

namespace brisel::test {
namespace {

constexpr int ROUND_FRAMES = 1000;

TEST_P(Soak, RandomPlayFromEveryStageNeverCrashesOrSticks) {
    // A full run is 200 cases of at least 10,000 steps. A short one keeps to the beginning of the adventure.
    const int rounds = isFullSoak() ? 10 : 3;
    const auto stages = adventureStages().first(isFullSoak() ? adventureStages().size() : 3);
    const std::string savePath = dataFolder / "save0.bin";
    std::vector<engine::Bytes> saves = {{}};
    for (const Stage& stage : stages) {
        stage.play(*this);
        ASSERT_EQ(COwnData::Instance()->save(), 0);
        saves.push_back(engine::readFile(savePath).value());
    }
    stop();
    const int64_t evening = *options.startTime;
    const Files afterStages = dataFiles();

    for (const int number : cases(SOAK_SHARES, 200)) {
        Monkey monkey(*this, beginCase(number, "random play"));
        const engine::Bytes& save = saves[number % saves.size()];
        restoreDataFiles(afterStages);
        engine::removeFile(savePath);
        ASSERT_TRUE(save.empty() || !engine::writeFile(savePath, save));
        options.seed = number;
        options.startTime = evening;
        start();
        // A case that cannot be played on, or that shows a person something wrong, ends there.
        try {
            save.empty() ? newGameWithStory() : continueGame();
            for (int round = 0; round < rounds; ++round) {
                monkey.playFor(ROUND_FRAMES);
                std::optional<std::string> problem = Monkey::checkHolds();
                if (!problem) problem = monkey.checkWhatAPersonSees();
                if (problem) {
                    ADD_FAILURE() << "BRISEL_CASE=" << number << ", round " << round << ": " << *problem;
                    break;
                }
            }
        } catch (const Stuck& stuck) {
            ADD_FAILURE() << "BRISEL_CASE=" << number << ": " << stuck.what();
        }
        if (const std::optional<std::string> problem = Monkey::checkHolds())
            ADD_FAILURE() << "BRISEL_CASE=" << number << ", at its end: " << *problem;
        stop();
        // A blow struck while the hero's model is still loading goes without its effect, and says so.
        log.take("cAE == null");
        // The shortcut bar takes taps while a warp builds the map, before there is a hero to change his equipment.
        log.take("player == null");
        // A monster that dies where no chest fits, beside another chest or an object, drops its item into nothing.
        log.take("can't create drop treasure");
        EXPECT_THAT(log.problems(), testing::IsEmpty()) << "BRISEL_CASE=" << number;
        log.clear();
    }
}

using SoakCase = Soak;

// A case that hides the mini-map takes a control off the screen of every case after it, whose touches then land
// elsewhere: a case must play the same game alone and after others.
TEST_F(SoakCase, StartsFromTheDataFolderItWasGivenWhateverTheCaseBeforeSaved) {
    toTitle();
    stop();
    const Files given = dataFiles();
    toTitle();
    CSystemSaveData& settings = *CMainSystem::Instance()->systemsavedata();
    settings.setMiniMap(false);
    ASSERT_TRUE(settings.save());
    ASSERT_FALSE(engine::writeFile(dataFolder / "image.png", engine::Bytes{1, 2, 3}));
    stop();

    restoreDataFiles(given);
    EXPECT_EQ(dataFiles(), given);
    toTitle();
    EXPECT_TRUE(CMainSystem::Instance()->systemsavedata()->miniMap());
}

// A random player that does not see what a person sees passes a game that nobody can play.
TEST_F(SoakCase, RandomPlayerSeesControlsThatAreGoneAndAFieldThatRunsUnderTheMenu) {
    newGame();
    Monkey monkey(*this, Dice(1));
    EXPECT_EQ(monkey.checkWhatAPersonSees(), std::nullopt);

    window<CWinMain>().setHide(true);
    EXPECT_THAT(monkey.checkWhatAPersonSees().value_or(""),
                testing::StartsWith("the field's controls are missing: the stick's window (hidden)"));
    findWindow<CWinMain>()->setHide(false);

    tap<CWinMain>(CWinMain::BUTTON_Menu);
    CWinMenu& menu = window<CWinMenu>();
    CMap::Instance()->getArea()->setBlock(false, menu, "the menu");
    hero().holdSleep(false, menu, "the menu");
    EXPECT_THAT(monkey.checkWhatAPersonSees().value_or(""),
                testing::StartsWith("the menu stands open, yet the field is not paused"));
}

// Random play saw a town person walk on under the open menu: its talk had ended while the menu held the area, and
// the leave that the talk gave it to move under the block outlived the talk.
TEST_F(SoakCase, ASpeakerWhoseTalkEndsUnderAnothersHoldWaitsWithTheRest) {
    newGame();
    CNpcTown* person = nullptr;
    for (CChar* character : CCharMgr::Instance()->charList())
        if (!person) person = dynamic_cast<CNpcTown*>(character);
    ASSERT_NE(person, nullptr);
    CArea& area = *CMap::Instance()->getArea();
    const engine::Tracked& speaker = *person;
    area.setBlock(true, speaker, "the talk");
    EXPECT_FALSE(person->sleep()) << "the speaker acts under its own block";
    engine::Tracked menu;
    area.setBlock(true, menu, "the menu");
    area.setBlock(false, speaker, "the talk");
    EXPECT_TRUE(person->sleep()) << area.blockHold().describe();
    EXPECT_EQ(Monkey::checkHolds(), std::nullopt);
    // The random player sees one awake under the hold.
    area.exemptFromBlock(*person);
    EXPECT_THAT(Monkey::checkHolds().value_or(""),
                testing::StartsWith(fmt::format("area 0's block held by the menu, yet character {} is awake",
                                                person->uid())));
    area.setBlock(false, menu, "the menu");
    EXPECT_FALSE(person->sleep());
}

/// A lesson that the manager does not run, as one that has ended.
class EndedLesson : public CTutorialScript {
public:
    using CTutorialBase::blockInput;
    std::string_view name() const override { return "the ended lesson"; }

private:
    void runStep() override {}
};

// Holds that outlive their takers' purpose leave a hero who cannot move, and a lesson that lets go at a step that
// holds leaves him free to walk out of it.
TEST_F(SoakCase, RandomPlayerSeesHoldsThatOutliveTheirTakersAndTakersWithoutTheirHolds) {
    constexpr MulId LESSON_MEADOW{250, 6, 3};
    newGame();
    // A menu that stands open without the field, and one that closes and keeps it.
    tap<CWinMain>(CWinMain::BUTTON_Menu);
    step(SECOND);
    CWinMenu& menu = window<CWinMenu>();
    EXPECT_EQ(Monkey::checkHolds(), std::nullopt);
    CMap::Instance()->getArea()->setBlock(false, menu, "the menu");
    EXPECT_THAT(Monkey::checkHolds().value_or(""), testing::StartsWith("the menu stands open, yet area 0's block free"));
    CMap::Instance()->getArea()->setBlock(true, menu, "the menu");
    menu.close();
    CMap::Instance()->getArea()->setBlock(true, menu, "the menu");
    EXPECT_THAT(Monkey::checkHolds().value_or(""),
                testing::StartsWith("area 0's block held by the menu (the area's block), though the menu is closing"));
    CMap::Instance()->getArea()->setBlock(false, menu, "the menu");
    runUntil([] { return !findWindow<CWinMenu>(); });
    EXPECT_EQ(Monkey::checkHolds(), std::nullopt);

    warpInWorld(blockCell(LESSON_MEADOW, 2, 8));
    CTutorialMgr::Instance()->beginNumber(0);
    step(2);
    ASSERT_NE(CTutorialMgr::Instance()->tutorial(), nullptr);
    EXPECT_EQ(Monkey::checkHolds(), std::nullopt);
    CTutorialBase& lesson = *CTutorialMgr::Instance()->tutorial();
    ASSERT_TRUE(lesson.stepHoldsInput()) << lesson.step();

    // The lesson at a step that holds gives the hero back behind its back.
    hero().setBlockInput(false, lesson, lesson.name());
    EXPECT_THAT(Monkey::checkHolds().value_or(""),
                testing::StartsWith(fmt::format("the meadow's first lesson at step {} holds input, yet input free",
                                                lesson.step())));

    // A lesson that holds at a step that does not.
    lesson.setStep(CTLFirst::PractiseRun);
    hero().setBlockInput(true, lesson, lesson.name());
    EXPECT_THAT(Monkey::checkHolds().value_or(""),
                testing::StartsWith("input held by the meadow's first lesson (input), though the meadow's first "
                                    "lesson stands at step 23, which does not hold it"));
    CTutorialMgr::Instance()->end();
    step(2);
    EXPECT_EQ(Monkey::checkHolds(), std::nullopt);

    // A lesson that has ended, beside a look that still holds.
    CloseLook look("the signpost");
    look.setPlayer(hero());
    look.hold();
    EndedLesson ended;
    ended.initialize();
    ended.blockInput(true);
    EXPECT_THAT(Monkey::checkHolds().value_or(""),
                testing::StartsWith(
                    "input held by the signpost and the ended lesson (input), though the ended lesson has ended"));
    ended.blockInput(false);
    look.letGo();

}

}  // namespace
}  // namespace brisel::test
