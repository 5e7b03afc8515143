/*
 * Plays a new game and checks its state through singletons: COwnData for what the player owns,
 * CQuestMgr and CStoryMgr for quests. Gear is made in the item box, handed by uid to the equip
 * box, and then carried to the hero by updateEquip. The later tests change flags, keys or the map
 * and read the state back.
 */
#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/angle.h"
#include "core/save/own_data.h"
#include "items/catalogue/item_src_mgr.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_data_one.h"
#include "resources/textures/texture_resource_mgr.h"
#include "screens/quest/win_quest_clear.h"
#include "story/quest_mgr.h"
#include "story/story_mgr.h"
#include "support/play.h"
#include "ui/window_mgr.h"

namespace brisel::test {

TEST_F(Play, EveryPieceOfEquipmentRollsAndShows) {
    const std::vector<std::vector<MulId>> OUTFITS = {{{1, 16, 0}, {1, 24, 0}, {1, 2, 0}, {1, 9, 0}},
                                                     {{1, 16, 1}, {1, 24, 1}, {1, 1, 0}, {1, 8, 0}},
                                                     {{1, 16, 2}, {1, 3, 0}, {1, 10, 0}},
                                                     {{1, 16, 3}, {1, 24, 2}, {1, 1, 1}},
                                                     {{1, 17, 0}},
                                                     {{1, 17, 1}}};
    newGame();
    COwnData& own = *COwnData::Instance();
    const auto pictures = CTextureResourceMgr::Instance()->reference(CItemSrcDataOne::s_mTexId);
    // The icon check in the loop looks pictures up in this texture, so it has to be loaded first.
    runUntil([&] { return pictures->isLoaded(); });
    currentPlayer()->setAngle(Angle::PI - Angle::quatPI);

    for (size_t number = 0; number < OUTFITS.size(); ++number) {
        // Slots are indexed by equipPart, so the order within an outfit doesn't matter, and slots
        // an outfit leaves out stay value-initialised.
        EquipItemUIDs worn{};
        for (const MulId id : OUTFITS[number]) {
            // The remainder cycles through the ranks: roll 0 asks for rank 0, and roll
            // ITEM_RANK_NUM starts again at 0.
            for (int roll = 0; roll < 100; ++roll) {
                const auto item = CItemDataOne::create(*CItemSrcMgr::Instance()->find(id), roll % ITEM_RANK_NUM);
                ASSERT_TRUE(item && !item->name().empty() && pictures->reference(item->iconId())) << id.ToString();
            }
            const auto item = own.itembox().create(id, 0);
            worn[static_cast<size_t>(item->equipPart())] = item->uid();
        }
        own.equipitembox().update(worn, true);
        currentPlayer()->updateEquip();
        runUntil([] { return currentPlayer()->shape()->isLoaded(); });
        step(SECOND / 2);
        screenshot(fmt::format("outfit_{}", number));
    }
}

TEST_F(Play, ANewGameCanReviveAndAHouseHasNoKeys) {
    newGameWithStory();
    COwnData& own = *COwnData::Instance();
    EXPECT_EQ(own.savedata().m_mapResurrection, MulId(250, 5, 3)) << "before anything has been saved";
    stop();

    newGame();
    warp(MulId(255, 50, 1));
    // The reference above came from the game that stop ended, so the instance is asked for anew.
    const auto counters = COwnData::Instance()->savedata().m_aKeyNum;
    // On this map the setter must change nothing: 3 goes in, keynum still gives 0 and the saved
    // counters equal those read before.
    COwnData::Instance()->setKeynum(3);
    EXPECT_EQ(COwnData::Instance()->keynum(), 0);
    EXPECT_EQ(COwnData::Instance()->savedata().m_aKeyNum, counters);
}

TEST_F(Play, AFlagQuestClearsOnItsOwnMapAlone) {
    constexpr MulId HILLS{250, 7, 4};
    constexpr uint16_t KITE_FOUND = 300;
    newGame();
    CStoryMgr& story = *CStoryMgr::Instance();
    CQuest& kite = CQuestMgr::Instance()->quests().at(1);
    kite.accept();
    COwnData::Instance()->setFlag(KITE_FOUND);
    story.onTalk(0);
    EXPECT_FALSE(story.activeQuest() || findWindow<CWinQuestClear>());

    // Takes the flag back, since with it still up the first talk on HILLS could find the quest
    // already fulfilled instead of active.
    COwnData::Instance()->setFlag(t_Flag::Not | KITE_FOUND);
    warpInWorld(blockCell(HILLS, 11, 14));
    story.onTalk(0);
    EXPECT_EQ(story.activeQuest(), &kite);
    COwnData::Instance()->setFlag(KITE_FOUND);
    story.onTalk(0);
    EXPECT_TRUE(!story.activeQuest() && findWindow<CWinQuestClear>());
}

}  // namespace brisel::test
