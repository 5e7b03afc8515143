#include "characters/camera/follow_camera.h"
#include "characters/player/player.h"
#include "characters/town/npc_town.h"
#include "combat/battle.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/hud/win_main.h"
#include "story/balloon/win_words_balloon.h"
#include "support/play.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

constexpr MulId VILLAGE{250, 5, 3};
constexpr MulId HEALER{10, 0, 5};

bool isTalkOver() {
    return !Driver::hero().blockInput() && !findWindow<CWinWordsBalloon>() && !findWindow<CMessageBox>();
}

TEST_F(Play, TownTalk) {
    constexpr MulId FARMER{10, 0, 7};
    newGame();
    talkTo(FARMER);
    step(SECOND + 30);
    EXPECT_TRUE(hero().blockInput());
    EXPECT_TRUE(findWindow<CWinMain>()->hide());
    // The talk freezes the area, but the one who speaks goes on moving.
    EXPECT_TRUE(CMap::Instance()->getArea()->block());
    EXPECT_FALSE(npc(FARMER)->sleep()) << npc(FARMER)->sleepHold().describe();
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

TEST_F(Play, TheTapThatEndsATalkStartsNoOther) {
    newGame();
    // Made anew on the way back, the village's people update before the hero in every frame.
    warpInWorld(blockCell(VILLAGE, 14, 8));
    for (const float east : {1.0f, -1.0f}) {
        ASSERT_TRUE(runAlong({east, 0.0f, 0.0f}, 10 * SECOND, [] { return CMap::Instance()->isChangeArea(); }));
        runUntil([] { return isInField() && !CMap::Instance()->isChangeArea(); });
    }
    ASSERT_EQ(CMap::Instance()->id(), VILLAGE);

    talkTo(HEALER);
    EXPECT_THAT(readBalloon(), testing::Not(testing::IsEmpty()));
    step(SECOND);
    EXPECT_TRUE(isTalkOver());
    EXPECT_FALSE(findWindow<CWinMain>()->hide());
}

TEST_F(Play, ATapOnThePersonJustAfterATalkTalksAgainAndSwingsNoSword) {
    newGame();
    talkTo(HEALER);
    auto& person = dynamic_cast<CNpcTown&>(*npc(HEALER));
    for (const int framesAfter : {0, 1, 5, 20}) {
        if (!person.isTalking()) tap(person);
        readBalloon();
        step(framesAfter);
        bool swung = false;
        press(onScreen(person.position() + Vec3(0.0f, 1.0f, 0.0f)));
        step(3);
        release();
        for (int frame = 0; frame < SECOND / 2; ++frame, step()) swung |= hero().battle().isActive();
        EXPECT_TRUE(person.isTalking()) << framesAfter;
        EXPECT_FALSE(swung) << framesAfter;
    }
    readBalloon();
}

TEST_F(Play, APushIntoAStatueStartsNoSecondTalk) {
    newGame();
    const auto isStatue = [](const t_Grid& cell) { return cell.m_param.size() == 3 && cell.m_param[0] == 10; };
    const Vec3 statue = findCell(isStatue).value();
    const Vec3 front = Dir::delta[CMap::Instance()->getGrid(statue).dir()];

    // Someone who cannot be pushed stands in the hero, who is pushed out of them into the statue.
    auto& person = dynamic_cast<CNpcTown&>(*npc(HEALER));
    person.setRect(0, 0);
    teleport(statue + front * Grid::SIZE);
    person.stop(false);
    const Vec3 behind = hero().position() + front * 0.3f;
    person.setForcePosition(behind.x, behind.z);
    EXPECT_THAT(readMessage(), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(reaches([] { return findWindow<CMessageBox>() != nullptr; }, 3 * SECOND));
    EXPECT_TRUE(isTalkOver());

    // A step of the player's own still talks.
    ASSERT_TRUE(runAlong(-front, SECOND, [] { return hero().blockInput(); }));
    EXPECT_THAT(readMessage(), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace brisel::test
