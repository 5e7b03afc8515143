#include "characters/player/player.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "support/adventure/playthrough.h"
#include "support/play.h"

namespace brisel::test {
namespace {

TEST_F(Play, WholeGame) {
    // Another seed gives other fights, drops and random floors.
    if (const char* seed = std::getenv("BRISEL_SEED")) options.seed = std::strtoull(seed, nullptr, 10);
    uint64_t steps = 0;
    customStep = [&] {
        engine().step();
        ++steps;
    };

    // The play-through's pictures have a folder of their own, in the order of its stages, apart from those of the
    // tests and viewers.
    int number = 0;
    for (const Stage& stage : adventureStages()) {
        screenshotPrefix = fmt::format("whole_game/{:02}_", ++number);
        stage.play(*this);
        fmt::print("{:>14} {:2}:{:02}  hit points {:.0f} of {:.0f}, {} potions, {} coins\n", stage.name,
                   steps / SECOND / 60, steps / SECOND % 60, hero().hp(), hero().maxhp(),
                   COwnData::Instance()->potion(), COwnData::Instance()->money());
    }
    // A monster that dies where no chest can stand, against a wall or on a ledge, loses its drop, and the game says so.
    log.take("can't create drop treasure");
    EXPECT_TRUE(COwnData::Instance()->checkFlag(CMainSystem::FLAG_ENDING_SEEN));
    EXPECT_EQ(COwnData::Instance()->name(), "Wren");
}

}  // namespace
}  // namespace brisel::test
