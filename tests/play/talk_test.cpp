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

TEST_F(Play, TheMeadowsSignpostSpeaksAtMostOnceInAWalkAlongThePath) {
    constexpr MulId MEADOW{250, 6, 3};
    const auto cell = [&](float column, float row) {
        return blockCell(MEADOW, 0, 0) + Vec3(column, 0.0f, -row) * Grid::SIZE;
    };
    newGame();
    warpInWorld(cell(1, 7));
    strikeMonsters();
    // Answers how often the signpost spoke, each time read and the walk taken up again, as a person does.
    const auto boxesOnTheWay = [&](const std::vector<Vec3>& way) {
        constexpr int MOST_TRIES = 4;
        teleport(way.front());
        int boxes = 0;
        for (const Vec3& point : way) {
            const auto isThere = [&] { return length(engine::flattened(hero().position() - point)) < 0.5f; };
            for (int tries = 0; tries < MOST_TRIES && !isThere(); ++tries) {
                steer([&] { return point - hero().position(); },
                      [&] { return findWindow<CMessageBox>() != nullptr || isThere(); }, 10 * SECOND, STICK);
                if (!findWindow<CMessageBox>()) continue;
                ++boxes;
                EXPECT_THAT(readMessage(), testing::HasSubstr("North: Whisper Wood"));
                runUntil(isTalkOver, 5 * SECOND);
            }
        }
        return boxes;
    };
    // The road runs east and west along rows 7 and 8, and the path north leaves it up columns 6 and 7. A walk keeps
    // to the middle of a lane or near its outer edge.
    const struct {
        const char* walk;
        std::vector<Vec3> way;
    } walks[] = {
        {"from the lake into the path north", {cell(14, 7), cell(7, 7), cell(7, 1)}},
        {"from the lake into the path north, near its edge", {cell(14, 7), cell(7.25f, 7), cell(7.25f, 1)}},
        {"from the village into the path north", {cell(1, 7), cell(6, 7), cell(6, 1)}},
        {"from the village into the path north, near its edge", {cell(1, 7), cell(5.75f, 7), cell(5.75f, 1)}},
        {"down the path north to the lake", {cell(7.25f, 1), cell(7.25f, 8), cell(14, 8)}},
        {"down the path north to the village", {cell(5.75f, 1), cell(5.75f, 8), cell(1, 8)}},
        {"along the road to the lake", {cell(1, 7.25f), cell(14, 7.25f)}},
        {"along the road to the village", {cell(14, 8.25f), cell(1, 8.25f)}},
    };
    for (const auto& [walk, way] : walks) EXPECT_LE(boxesOnTheWay(way), 1) << walk;

    // It stands beside the path north, clear of where it leaves the road, and speaks to one who walks up to it.
    const auto isSignpost = [](const t_Grid& cell) {
        constexpr MulId SIGNPOST{10, 1, 3};
        return cell.m_param.size() == 3 && MulId(cell.m_param[1] << 16 | cell.m_param[2]) == SIGNPOST;
    };
    const Vec3 signpost = findCell(isSignpost).value();
    const Vec3 front = Dir::delta[CMap::Instance()->getGrid(signpost).dir()];
    teleport(signpost + front * Grid::SIZE);
    step(SECOND / 2);
    screenshot("meadow_signpost");
    ASSERT_TRUE(runAlong(-front, 2 * SECOND, [] { return findWindow<CMessageBox>() != nullptr; }));
    EXPECT_THAT(readMessage(), testing::HasSubstr("North: Whisper Wood"));
}

}  // namespace
}  // namespace brisel::test
