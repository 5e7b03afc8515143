#include "characters/player/player.h"
#include "core/save/own_data.h"
#include "core/save/system_save_data.h"
#include "core/system/main_system.h"
#include "engine/platform/files.h"
#include "map/area/area.h"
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
                if (const std::optional<std::string> problem = monkey.checkWhatAPersonSees()) {
                    ADD_FAILURE() << "BRISEL_CASE=" << number << ", round " << round << ": " << *problem;
                    break;
                }
            }
        } catch (const Stuck& stuck) {
            ADD_FAILURE() << "BRISEL_CASE=" << number << ": " << stuck.what();
        }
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

}  // namespace
}  // namespace brisel::test
