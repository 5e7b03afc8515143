/*
 * Plays whole conversations: a tap on a person starts one, balloons and windows or a scene follow,
 * and control of the field must come back at the end. The counter tests share `visitCounter()` and
 * differ in room, keeper and window. The scene tests use a person made for them whose talk names
 * the scene `TALE`, which one test leaves undefined and the other loads first.
 */
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/town/npc_town.h"
#include "core/maths/angle.h"
#include "in_the_village.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/quest/win_quest_list.h"
#include "screens/shop/win_shop.h"
#include "story/scene/event_scene.h"
#include "story/scene/event_scene_data_mgr.h"
#include "support/item_tables.h"

namespace brisel::test {
namespace {

constexpr MulId SHOPKEEPER{10, 0, 2};
constexpr MulId GUILDMASTER{10, 0, 3};
constexpr MulId STORYTELLER{10, 9, 9};
constexpr MulId TALE{99, 0, 0};

class Talks : public InTheVillage {
protected:
    /// Greeting, a window that the test closes, farewell; the field stands still until the camera is back.
    template <class Window>
    void visitCounter(MulId room, MulId keeper, const std::string& picture) {
        warp(room);
        auto& person = static_cast<CNpcTown&>(*npc(keeper));
        // Sitting at a known angle lets the last check see that the person turned towards the hero
        // and back.
        person.setSitting(true);
        person.setAngle(Angle::halfPI);
        walkTo(person.position(), 4.2f);
        tap(person);
        step(SECOND + 30);
        screenshot(picture);
        readBalloon();
        window<Window>().close(0);
        // Closing the window doesn't end the talk: one farewell balloon follows, and the area
        // stays blocked until the person has finished.
        EXPECT_EQ(readBalloon().size(), 1u);
        EXPECT_TRUE(CMap::Instance()->getArea()->block());
        runUntil([&] { return !person.isTalking(); });
        EXPECT_FALSE(CMap::Instance()->getArea()->block() || hero().blockInput() || hero().blockCamera());
        EXPECT_NEAR(person.angle(), Angle::halfPI, 2) << "a seated person turns back";
    }

    /// Somebody beside the hero whose only talk starts the scene `TALE`.
    CNpcTown& storyteller() {
        t_NpcSrcDataHeader file;
        // A copy of the shopkeeper's record brings a first talk entry along, which the lines below
        // then redirect to the scene. The record has to be loaded before `add()` asks for its id.
        t_NpcTown& record = file.m_aTown.emplace_back(*CNpcStatusSrcMgr::Instance()->findTown(SHOPKEEPER));
        record.m_mId = STORYTELLER;
        record.m_aTalk.at(0).m_kind = e_NpcTalkKind::Event;
        record.m_aTalk.at(0).m_mEventID = TALE;
        CNpcStatusSrcMgr::Instance()->load(encoded(file));
        return static_cast<CNpcTown&>(add(e_ObjectType::Town, STORYTELLER, {0.0f, 0.0f, 2.0f}));
    }
};

TEST_F(Talks, AShopOpensBetweenGreetingAndFarewell) {
    visitCounter<CWinShop>({255, 50, 1}, SHOPKEEPER, "talk_store");
}

TEST_F(Talks, AGuildShowsItsQuestsAndRemembersTheVisit) {
    const t_NpcTown* record = CNpcStatusSrcMgr::Instance()->findTown(GUILDMASTER);
    const t_NpcTalk* introduction = CNpcStatusSrcMgr::getTalk(record);
    visitCounter<CWinQuestList>({255, 50, 2}, GUILDMASTER, "talk_guild");
    // The record is the same, yet another talk is chosen, so the visit must have been remembered
    // elsewhere.
    EXPECT_NE(CNpcStatusSrcMgr::getTalk(record), introduction);
}

TEST_F(Talks, AnEventSceneThatCannotStartLeavesThePersonFreeToTalkAgain) {
    const CChar& person = storyteller();
    tap(person);
    // The second tap gets its own report only if the failed start released the person; had the
    // talk stayed open, the count would be 1.
    tap(person);
    EXPECT_EQ(log.take("Event Scene Data"), 2u);
    log.take("event scene data");
}

TEST_F(Talks, ATalkThatIsASceneInPlaceEndsWithIt) {
    t_Scene scene;
    scene.m_mId = TALE;
    scene.m_map.m_mMapId = VILLAGE;
    scene.m_map.m_aChunk = {{{}, t_ChunkMapEnd::KIND, 1.0f, encoded(t_ChunkMapEnd{})}};
    // Whoever has no part in a scene leaves the map.
    const t_ScenePosition square{{}, MulId(255, t_Room::GRID_TYPE_EVENT_POS, 1), {}};
    // The storyteller gets a part, with the same square at both places, so that the person is
    // still there when the scene ends.
    scene.m_aAvatar = {{{}, MulId(1, 0, 1), STORYTELLER, true, square, square, {}}};
    CEventSceneDataMgr::Instance()->load(encoded(t_SceneHeader{{}, {scene}}));

    // A reference rather than a pointer, so that the test can tell whether the person survived the
    // scene.
    const Ref<CNpcTown> person = &storyteller();
    tap(*person);
    step(SECOND / 2);
    ASSERT_TRUE(CEventScene::Instance() && person && person->isTalking());
    runUntil(isInField);
    step();
    EXPECT_FALSE(person->isTalking());
}

}  // namespace
}  // namespace brisel::test
