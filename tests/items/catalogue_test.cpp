/*
 * Takes the item tables from raw bytes to what the game gets out of them: items, drops, rewards,
 * shops and treasure kinds. One file written out in hex is loaded on top of the tables the fixture
 * brings along, and serves again cut short and loaded twice. Random numbers come from scripts that
 * are used up in order, so a test fixes which draws are made as well as their outcome. Complaints
 * go to a log capture, from which a test takes the ones it expects.
 */
#include <gmock/gmock.h>

#include "core/save/own_data.h"
#include "items/catalogue/drop.h"
#include "items/catalogue/reward.h"
#include "items/catalogue/shop.h"
#include "items/inventory/item_data_one.h"
#include "items/treasure_info.h"
#include "support/item_tables.h"
#include "support/log_capture.h"
#include "support/scripted_random.h"

namespace brisel::test {
namespace {

struct Catalogue : testing::Test, ItemTables {
    // Marks a treasure as found and then recalculates the levels, in that order, so that the new
    // flag is counted.
    void find(e_TreasureId treasure) {
        own.setFlag(static_cast<int>(treasure));
        own.calcTreasureLevel(true);
    }

    LogCapture log;
    COwnData own;
};

// The literals join into one string, and the spaces merely group bytes for the reader. Items, rank
// rates, rewards, drops and shops follow one another in the order in which they are read, so a
// file that ends too early loses the shop first.
const std::string HANDWRITTEN_ITEMS =
    "1000EDFE  0100"
    "05001101 00001001 09090909 11 03 F401 01000500 00000400"  // identifiers, category, rarity, price, chain, motions
    "0000803F 00000040  0000003F  00004040 00008040  0000A040 0000C040  0000803E  0000E040 00000041"
    "0A000501 00000000 332211FF 665544FF  02 01  02 00000002 63000000"          // model, tries, list, two fixed skills
    "0100  0000803F 0000003F 0000803E 00000000 00000000"                        // rates
    "0100  09000000 1F000000 40000000  01 05001101 0000"                        // a reward
    "0100  08000000 0A00 0200 0000803F 03 0000003F 00000000 00000000  00 0000"  // a drop
    "0100  07000000 01000000 02000000  02 63000000 05001101";                   // a shop

TEST_F(Catalogue, ReadsAFileWrittenByHand) {
    const std::vector<uint8_t> file = hexBytes(HANDWRITTEN_ITEMS);
    t_ItemSrcDataHeader header;
    ASSERT_TRUE(header.read(file));
    // Writing the header back must give the same bytes, so no field may be skipped, reordered or
    // changed between reading and writing.
    EXPECT_EQ(encoded(header), file);
    EXPECT_EQ(header.m_aDrops.at(0).m_kGold, 2);
    EXPECT_EQ(header.m_aDrops.at(0).m_rateHeart, 0.5f);

    ASSERT_TRUE(items.load(file));
    const CItemSrcDataOne* item = items.find(MulId(1, 17, 5));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->comment(), "Sword");
    EXPECT_EQ(item->weaponType(), e_WeaponType::TwoHandedSword);
    EXPECT_EQ(std::tuple(item->rarity(), item->sellBase(), item->attackId(), item->motionListId(), item->iconId()),
              std::tuple(3, 500, MulId::Id(0, 5, 1), MulId::Id(0, 4, 0), MulId::Id(1, 5, 10)));
    EXPECT_EQ(std::tuple(item->attackParam().m_max, item->attackRange(), item->defenceParam().m_min,
                         item->critical().m_max, item->criticalRate(), item->hp().m_min),
              std::tuple(2.0f, 0.5f, 3.0f, 6.0f, 0.25f, 7.0f));
    EXPECT_EQ(std::tuple(item->passiveSkillNum(), item->passiveSkillRarity()), std::tuple(2, 1));
    // An id that the skill table doesn't know costs the item that one skill and not the loading of
    // the whole record.
    EXPECT_THAT(item->passiveSkills(), testing::ElementsAre(magic.find(FIERY))) << "the unknown skill is left out";
    EXPECT_EQ(items.findReward(9)->gold(), 64);
    ASSERT_EQ(items.findShop(7)->shopitems().size(), 1u) << "the unknown item is left out";
    EXPECT_EQ(items.findShop(7)->shopitems()[0].sell(), 500);

    // Entries of several files add up, but the rank rates are those of the last.
    EXPECT_TRUE(items.find(SWORD));
    EXPECT_EQ(items.getRankRates(1), (CItemSrcMgr::RankRates{1, 0.5f, 0.25f, 0, 0}));
    EXPECT_EQ(log.take("can't find item rank rates!"), 1u);
}

TEST_F(Catalogue, KeepsTheWholeRecordsOfACutFileAndTheFirstOfDuplicates) {
    std::vector<uint8_t> file = hexBytes(HANDWRITTEN_ITEMS);
    // One missing byte spoils the last record, the shop. The load reports failure, but the item
    // read before it stays in the tables.
    file.pop_back();
    EXPECT_FALSE(items.load(file));
    const CItemSrcDataOne* first = items.find(MulId(1, 17, 5));
    EXPECT_TRUE(first);
    EXPECT_FALSE(items.findShop(7));

    EXPECT_TRUE(items.load(hexBytes(HANDWRITTEN_ITEMS)));
    EXPECT_EQ(log.take("already exist item id:001_017_00005"), 1u);
    // The second load is a success although the item is already there. The first object stays in
    // place, so pointers to it that are held elsewhere remain good.
    EXPECT_EQ(items.find(MulId(1, 17, 5)), first);

    log.clear();
    // Id 0 stands for no drop and no shop, so looking it up gives null without a complaint.
    EXPECT_FALSE(items.findDrop(0) || items.findShop(0));
    EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST_F(Catalogue, LevelsFollowTheExperienceCurve) {
    // Level 500 needs the same experience as level 99, though the third argument is 200: the curve
    // ends by itself.
    for (const auto& [level, exp] : {std::pair{0u, 0u}, {1, 2}, {2, 6}, {49, 17678}, {99, 102571}, {500, 102571}}) {
        EXPECT_EQ(CItemSrcMgr::calcLevelExp(1, level, 200), exp);
    }
    // The second argument multiplies the curve and the third caps the level. Level 2 needs 6 * 10
    // = 60, so 59 is still level 1. Level 49 needs 17678 * 10 = 176780, and a huge amount stops at
    // 60.
    for (const auto& [exp, level] : {std::pair{0u, 0u}, {59, 1}, {60, 2}, {176779, 48}, {176780, 49}, {9999999, 60}}) {
        EXPECT_EQ(CItemSrcMgr::calcLevel(exp, 10, 60), level);
    }
}

TEST_F(Catalogue, DropsDrawForSuppliesOnlyWhenTheyCanBeCarried) {
    t_DropResult result;
    {
        ScriptedRandom draws({0.5f, 10, /* hearts */ 0.5f, 0.51f, 0});  // 160 gold at level 3, of which at least 10
        items.findDrop(DROP)->drop(3, result);
        // Of the three heart tries, 0.5 and 0 succeed and 0.51 fails, so a draw equal to the
        // chance counts as a hit. Without a bottle or a bomb bag, no number is drawn for potions
        // or bombs.
        EXPECT_EQ(std::tuple(result.nGold, result.nHeart, result.nPotion, result.nBomb), std::tuple(10, 2, 0, 0));
    }
    find(e_TreasureId::Bottle0);
    find(e_TreasureId::BombBag0);
    // The first draw misses, so no amount of gold is drawn after it. The three hearts and the
    // potion miss as well, and the bomb hits.
    ScriptedRandom draws({0.6f, /* hearts */ 1, 1, 1, /* potion, bomb */ 0.9f, 0.1f});
    // The result still holds the gold and hearts of the first drop, which this call has to
    // overwrite.
    items.findDrop(DROP)->drop(3, result);
    EXPECT_EQ(std::tuple(result.nGold, result.nHeart, result.nPotion, result.nBomb), std::tuple(0, 0, 0, 1));
    EXPECT_EQ(draws.remaining(), 0u);
}

TEST_F(Catalogue, RewardsTellWhatTheyGave) {
    std::shared_ptr<CItemDataOne> item;
    constexpr auto CANDLE = static_cast<uint16_t>(e_TreasureId::Candle1);
    EXPECT_EQ(items.findReward(REWARD)->present(item, CANDLE),
              "Got \\a[5]\\t[100_001_00000,cadle,128,128] Candle\\a[6]\n\\C[ff7f7f7f]Shield\\c[0]\n25G");
    ASSERT_TRUE(item);
    EXPECT_EQ(own.itembox().find(item->uid()), item);
    EXPECT_EQ(own.money(), 25);
    // The flag passed in only adds the treasure to the text. Setting it is left to the caller.
    EXPECT_FALSE(own.checkFlag(CANDLE));

    // Just 3 more fit into the purse, and the text names the amount really added instead of the 25
    // of the reward.
    own.setMoney(INT32_MAX - 3);
    EXPECT_THAT(items.findReward(REWARD)->present(item, 0).value(), testing::EndsWith("\n3G"));
    // None of these flags names a treasure, so a reward without contents has nothing to tell and
    // returns no text at all.
    for (const uint16_t flag : {0, 170, 190, 230})
        EXPECT_EQ(items.findReward(EMPTY_REWARD)->present(item, flag), std::nullopt);
    EXPECT_EQ(items.findReward(WORDED_REWARD)->present(item, 0), "Thanks!");
}

TEST_F(Catalogue, TreasuresAreKnownByTheirFlags) {
    using enum e_Treasure;
    // Several flags can share a kind, as 160 and 177 do. Flags 159 and 200 belong to no treasure
    // and give Num.
    for (const auto& [flag, kind] : {std::pair{8, Life},
                                     {57, CharmAttack},
                                     {84, CharmLight},
                                     {147, AmuletDark},
                                     {1, FairyStone1},
                                     {155, Bow},
                                     {159, Num},
                                     {160, KeyBoss},
                                     {177, KeyBoss},
                                     {200, Num},
                                     {201, KeyDungeon},
                                     {620, HeartFragment}}) {
        EXPECT_EQ(CTreasureInfo::convert(static_cast<e_TreasureId>(flag)), kind) << flag;
    }
    EXPECT_EQ(CTreasureInfo::getTreasureIconCtrlId(Life), MulId::Id(250, 250, 32));
    EXPECT_EQ(CTreasureInfo::getTreasureMeshId(Arrow), 0u);

    EXPECT_EQ(CTreasureInfo::getTreasureComment(Candle, false), "null");
    // Candle2 stays missing, so there is a gap in the flags from which the level is calculated.
    for (const e_TreasureId candle : {e_TreasureId::Candle0, e_TreasureId::Candle1, e_TreasureId::Candle3})
        find(candle);
    EXPECT_EQ(CTreasureInfo::getTreasureComment(Candle, false), "It burns brighter.");
    EXPECT_EQ(CTreasureInfo::getTreasureComment(Candle, true), "It burns.");
    // A treasure without any comment gives no value, which is not the same as the text "null" for
    // a candle not yet found.
    EXPECT_EQ(CTreasureInfo::getTreasureComment(Hook, true), std::nullopt);
}

}  // namespace
}  // namespace brisel::test
