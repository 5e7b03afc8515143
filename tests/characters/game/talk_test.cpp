#include "characters/monster/npc_status_src_mgr.h"
#include "characters/town/npc_town.h"
#include "core/maths/angle.h"
#include "in_the_village.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/quest/win_quest_list.h"
#include "screens/shop/win_shop.h"

namespace brisel::test {
namespace {

constexpr MulId SHOPKEEPER{10, 0, 2};
constexpr MulId GUILDMASTER{10, 0, 3};

class Talks : public InTheVillage {
protected:
    /// Greeting, a window that the test closes, farewell; the field stands still until the camera is back.
    template <class Window>
    void visitCounter(MulId room, MulId keeper, const std::string& picture) {
        warp(room);
        auto& person = static_cast<CNpcTown&>(*npc(keeper));
        person.setSitting(true);
        person.setAngle(Angle::halfPI);
        walkTo(person.position(), 4.2f);
        tap(person);
        step(SECOND + 30);
        screenshot(picture);
        readBalloon();
        window<Window>().close(0);
        EXPECT_EQ(readBalloon().size(), 1u);
        EXPECT_TRUE(CMap::Instance()->getArea()->block());
        runUntil([&] { return !person.isTalking(); });
        EXPECT_FALSE(CMap::Instance()->getArea()->block() || hero().blockInput() || hero().blockCamera());
        EXPECT_NEAR(person.angle(), Angle::halfPI, 2) << "a seated person turns back";
    }
};

TEST_F(Talks, AShopOpensBetweenGreetingAndFarewell) {
    visitCounter<CWinShop>({255, 50, 1}, SHOPKEEPER, "talk_store");
}

TEST_F(Talks, AGuildShowsItsQuestsAndRemembersTheVisit) {
    const t_NpcTown* record = CNpcStatusSrcMgr::Instance()->findTown(GUILDMASTER);
    const t_NpcTalk* introduction = CNpcStatusSrcMgr::getTalk(record);
    visitCounter<CWinQuestList>({255, 50, 2}, GUILDMASTER, "talk_guild");
    EXPECT_NE(CNpcStatusSrcMgr::getTalk(record), introduction);
}

TEST_F(Talks, AnEventSceneThatCannotStartLeavesThePersonFreeToTalkAgain) {
    constexpr MulId STORYTELLER{10, 9, 9};
    t_NpcSrcDataHeader file;
    t_NpcTown& record = file.m_aTown.emplace_back(*CNpcStatusSrcMgr::Instance()->findTown(SHOPKEEPER));
    record.m_mId = STORYTELLER;
    record.m_aTalk.at(0).m_kind = e_NpcTalkKind::Event;
    record.m_aTalk.at(0).m_mEventID = MulId(99, 0, 0);
    CWriteVariable writer;
    ASSERT_TRUE(file.write(writer) && CNpcStatusSrcMgr::Instance()->load(writer.copybuffer()));

    const CChar& person = add(e_ObjectType::Town, STORYTELLER, {0.0f, 0.0f, 2.0f});
    tap(person);
    tap(person);
    EXPECT_EQ(log.take("Event Scene Data"), 2u);
    log.take("event scene data");
}

}  // namespace
}  // namespace brisel::test
