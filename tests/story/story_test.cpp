/*
 * Drives the story table and the quest list through their public calls and reads the results back
 * from the saved data. Story entries fire on an occasion such as entering a map or talking, if
 * their place, partner and flags match, and may set a flag that blocks or opens later ones. Quests
 * move through offered, taken, given up and cleared, and share those same flags, so the order of
 * the calls in each test matters.
 */
#include <gmock/gmock.h>

#include "core/save/own_data.h"
#include "story/quest_mgr.h"
#include "story/story_mgr.h"
#include "support/item_tables.h"
#include "support/log_capture.h"

namespace brisel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Story : testing::Test, ItemTables {
    /// Without a map, talks and wipe-outs happen on map 0.
    static t_Story entry(e_StoryType type, uint32_t partner, std::vector<uint16_t> flags, uint16_t setflag) {
        return {{}, type, e_StoryCallback::None, 0, partner, std::move(flags), setflag, 0};
    }

    // Members are built in this order and destroyed in reverse, so the log capture outlives the
    // managers and the save data.
    LogCapture log;
    CStoryMgr story;
    CQuestMgr quests;
    COwnData own;
};

TEST_F(Story, ReadsATableWrittenByHand) {
    const auto file =
        hexBytes("0300  00 02 030005FA 00000000 02 0110 0290 1C00 03000000"  // a tutorial that does not exist
                 "      03 00 00000000 00000000 00 FFFF 00000000"            // no such occasion
                 "      00 00 030005FA");
    // The third entry breaks off after its map, so loading fails, yet the first entry stays in use
    // below.
    EXPECT_FALSE(story.load(file));
    EXPECT_EQ(log.take("story type is illegal:3"), 1u);

    constexpr MulId VILLAGE{250, 5, 3};
    EXPECT_FALSE(story.onEnterMap(VILLAGE));
    // The visit is recorded even though no entry fired.
    EXPECT_TRUE(own.checkMapFlag(VILLAGE));
    // The first entry lists 0x1001 and 0x9002. The top bit negates: 0x1001 must be set and 0x1002
    // must not, so it fires after this line and stops once 0x1002 is set.
    own.setFlag(0x1001);
    EXPECT_FALSE(story.onEnterMap(MulId(250, 5, 4)));
    EXPECT_TRUE(story.onEnterMap(VILLAGE));
    EXPECT_EQ(own.getTreasureLevel(e_Treasure::Candle), 1) << "its flag is a treasure";
    own.setFlag(0x1002);
    EXPECT_FALSE(story.onEnterMap(VILLAGE));
}

TEST_F(Story, OnlyTheFirstMatchingEntryFires) {
    using enum e_StoryType;
    t_Storys table;
    table.m_aStory = {entry(onTalk, 0, {}, 0x1009), entry(onTalk, 7, {0x9001}, 0x1001),
                      entry(onTalk, 0, {0x9002}, 0x1002), entry(onWipeout, 7, {}, 0x1003),
                      entry(onWipeout, 0, {0x1002}, t_Flag::None)};
    // No such callback exists, so this entry is passed over although it would match first; 0x1009
    // never shows up among the flags.
    table.m_aStory[0].m_eCallback = e_StoryCallback{9};
    story.load(encoded(table));

    // The entry for partner 7 does not match a wipe-out without a partner, and the last one still
    // waits for 0x1002.
    EXPECT_FALSE(story.onWipeout());
    EXPECT_TRUE(story.onTalk(7));
    // Bit 1 is 0x1001. Entry 2 would match this talk too, but the search stops at the first hit.
    EXPECT_THAT(own.savedata().m_sflags, ElementsAre(0b010));
    // Entry 1 is now blocked by its own flag, so entry 2 fires: its partner 0 stands for anybody.
    // It sets 0x1002, which blocks it in turn and opens the last wipe-out entry.
    EXPECT_TRUE(story.onTalk(7));
    EXPECT_FALSE(story.onTalk(7));
    EXPECT_TRUE(story.onWipeout());
    EXPECT_THAT(own.savedata().m_sflags, ElementsAre(0b110));
}

TEST_F(Story, AQuestIsOfferedTakenGivenUpAndCleared) {
    // The second quest requires flag 0x5005, which holds once quest 5, the first one, has been
    // cleared. Its parameter `2C010000` is 300.
    ASSERT_TRUE(
        quests.load(hexBytes("0200  0500 07000004 00 00      0000 0300000A 030006FA 02 09000000 00 00"
                             "      0600 07000004 01 01 0550 1C00 0300000A 040007FA 01 09000000 04 01 2C010000")));
    // The lists are compared by address, so these references must stay valid; nothing is loaded
    // after this.
    CQuest& errand = quests.quests()[0];
    CQuest& sequel = quests.quests()[1];
    EXPECT_EQ(
        std::tuple(errand.title(), errand.message(), errand.ownerId(), errand.mapId(), errand.dir(), errand.rewardId()),
        std::tuple("Title", "Description", MulId::Id(10, 0, 3), MulId::Id(250, 6, 3), 2, 9u));
    EXPECT_EQ(sequel.condition(), e_QuestClearCondition::Flag);
    EXPECT_THAT(sequel.conditionparams(), ElementsAre(300));

    quests.update();
    EXPECT_THAT(quests.acceptableQuests(), ElementsAre(&errand));
    EXPECT_EQ(errand.state(), e_QuestState::New);
    errand.accept();
    EXPECT_EQ(errand.state(), e_QuestState::Doing);
    EXPECT_THAT(quests.acceptedQuests(), ElementsAre(&errand));
    EXPECT_THAT(quests.acceptableQuests(), IsEmpty());
    errand.cancel();
    // Giving up does not bring back New, but the quest is on offer all the same.
    EXPECT_EQ(errand.state(), e_QuestState::Accepted);
    EXPECT_THAT(quests.acceptableQuests(), ElementsAre(&errand));

    errand.accept();
    errand.complete();
    EXPECT_FALSE(own.checkFlag(0)) << "a flag of 0 is none here";
    EXPECT_THAT(quests.acceptableQuests(), ElementsAre(&errand, &sequel));
    errand.accept();
    EXPECT_TRUE(errand.isDoing() && own.checkFlag(0x5005)) << "it stays cleared while it is done again";

    sequel.accept();
    sequel.complete();
    EXPECT_EQ(own.getTreasureLevel(e_Treasure::Candle), 1);
    // The errand is missing as well, because it is still being done.
    EXPECT_THAT(quests.acceptableQuests(), IsEmpty()) << "a story quest is not offered again";
}

}  // namespace
}  // namespace brisel::test
