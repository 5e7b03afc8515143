#include "characters/camera/follow_camera.h"
#include "characters/player/player.h"
#include "combat/battle.h"
#include "core/save/own_data.h"
#include "screens/hud/win_main.h"
#include "support/play.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

TEST_F(Play, TownTalk) {
    constexpr MulId FARMER{10, 0, 7};
    newGame();
    talkTo(FARMER);
    step(SECOND + 30);
    EXPECT_TRUE(hero().blockInput());
    EXPECT_TRUE(findWindow<CWinMain>()->hide());
    screenshot("talk_farmer");
    EXPECT_THAT(readBalloon(), testing::ElementsAre(testing::HasSubstr("I still owe you"), testing::_));

    window<CMessageBox>();
    screenshot("talk_reward");
    EXPECT_TRUE(hero().blockInput());
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    runUntil([] { return !hero().blockInput(); });
    EXPECT_EQ(COwnData::Instance()->money(), 50);

    // The flag of the first talk leads to the next, which pays nothing.
    step(SECOND);
    talkTo(FARMER);
    EXPECT_THAT(readBalloon(), testing::ElementsAre(testing::HasSubstr("Hoppers"), testing::_));
    runUntil([] { return !hero().blockInput(); });
    step(SECOND);
    EXPECT_EQ(COwnData::Instance()->money(), 50);
    EXPECT_FALSE(hero().battle().isActive()) << "the tap that closes a balloon is no attack";
    EXPECT_FALSE(findWindow<CWinMain>()->hide());
    EXPECT_EQ(hero().camera()->distance(), CPlayerOperation::unlockDistance);
}

}  // namespace
}  // namespace brisel::test
