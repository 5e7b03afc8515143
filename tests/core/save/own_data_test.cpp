/*
 * Checks the player's live data: flags, quests, maps, treasures, shortcuts and movable objects.
 * Most tests change the data through COwnData and then look at both its answers and the packed
 * words in savedata, because those words go into the save. The captured log shows which refusals
 * are reported and which are silent.
 */
#include "core/save/own_data.h"

#include <gmock/gmock.h>

#include "characters/player/player_status.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_data_one.h"
#include "support/item_tables.h"
#include "support/log_capture.h"

namespace brisel::test {
namespace {

// The item tables are a base, so they are in place before own is constructed and outlive it. The
// log comes before own for the same reason.
struct OwnData : testing::Test, ItemTables {
    // Sets a run of consecutive treasure flags and recalculates once, after the last, so that
    // levels and capacities follow the flags.
    void find(e_TreasureId first, int count = 1) {
        for (int i = 0; i < count; ++i) own.setFlag(static_cast<int>(first) + i);
        own.calcTreasureLevel(true);
    }

    LogCapture log;
    COwnData own;
};

TEST_F(OwnData, ANewGameKeepsOnlyTheName) {
    own.setName("Wren");
    own.setMoney(5);
    own.setEquipset(4);
    own.setFlag(0x3007);
    own.setGimmickPosition({1, 0, 1}, 2);
    find(e_TreasureId::HeartPot0);
    own.itembox().create(SHIELD, 0);
    // Taken before clear, to show that clear resets the status in place and pointers to it stay
    // good.
    const CPlayerStatus* status = &own.getEquipItemBox(0)->status();

    own.clear();
    EXPECT_EQ(std::tuple(own.name(), own.money(), own.equipset(), own.hpBase()), std::tuple("Wren", 0, 0, 300.0f));
    EXPECT_FALSE(own.checkFlag(0x3007));
    EXPECT_TRUE(own.getGimmickSave(2)->isUnset());
    EXPECT_EQ(own.savedata().m_tPlayeSave.m_hp, 300.0f);
    ASSERT_EQ(own.itembox().count(), 1);
    const auto weapon = own.equipitembox().get(e_EquipPart::Weapon);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(std::pair(weapon->id(), weapon->rank()), std::pair(SWORD.m_value, 0));
    EXPECT_EQ(&own.equipitembox().status(), status);
    EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST_F(OwnData, EachKindOfFlagHasItsOwnStore) {
    // The upper digit picks the store and the rest is the bit. Each kind must start out unset
    // although the same bits were set in the kinds before it.
    for (const int kind : {0x0000, 0x1000, 0x2000, 0x3000, 0x4000}) {
        EXPECT_FALSE(own.checkFlag(kind + 63));
        own.setFlag(kind + 63);
        own.setFlag(kind + 5);
        own.setFlag(t_Flag::Not + kind + 5);
        EXPECT_TRUE(own.checkFlag(kind + 63) && !own.checkFlag(kind + 5) && own.checkFlag(t_Flag::Not + kind + 5));
    }
    // Bit 63 is the top bit of the second 32-bit word, which makes that word INT32_MIN. Bit 5 was
    // set and cleared again, so the first word is 0.
    EXPECT_THAT(own.savedata().m_sflags, testing::ElementsAre(0, INT32_MIN));

    own.setFlag(t_Flag::None);
    // The int -1 counts as true without a message, but None arrives as 65535 and is reported as an
    // illegal type.
    EXPECT_TRUE(own.checkFlag(-1));
    EXPECT_THAT(log.problems(), testing::IsEmpty());
    EXPECT_FALSE(own.checkFlag(t_Flag::None));
    EXPECT_EQ(log.take("flag type is illegal:65535"), 1u);

    const uint16_t flags[] = {5, 63, 0x8005};
    EXPECT_FALSE(own.checkFlags(flags));
    // The second argument is where checking starts: from 1 the unset flag 5 is skipped, and from 9
    // nothing is left to check, which counts as true.
    EXPECT_TRUE(own.checkFlags(flags, 1) && own.checkFlags(flags, 9));
}

TEST_F(OwnData, ClearingAQuestEndsItAndCannotBeUndone) {
    own.setFlag(0x4011);
    own.setQuestState(16, e_QuestState::New);
    own.setFlag(0x5011);
    own.setFlag(0xD011);
    EXPECT_EQ(log.take("can't set false:quest cleared flag!!"), 1u);
    EXPECT_TRUE(own.checkFlag(0x5011) && !own.checkFlag(0xD011) && !own.checkFlag(0x4011));
    // Each quest has two bits, sixteen quests to a word. Quest 16 is New, 01, and quest 17 is
    // cleared, 11, which gives 1101 in the second word.
    EXPECT_THAT(own.savedata().m_queststateflags, testing::ElementsAre(0, 0b1101));

    own.setQuestState(4094, e_QuestState::Accepted);
    own.setQuestState(4095, e_QuestState::Accepted);
    EXPECT_EQ(log.take("index error!!4095"), 1u);
    EXPECT_EQ(own.savedata().m_queststateflags.size(), 256u);
}

TEST_F(OwnData, MapsAreMarkedByBlockOrArea) {
    EXPECT_TRUE(own.checkMapFlag(MulId(255, 50, 1)));
    // For the first map the bit is 3 * 16 + 6 = 54.
    for (const auto& [map, bit] : {std::pair{MulId(250, 3, 6), 54}, {MulId(2, 3, 1), 1121}}) {
        EXPECT_FALSE(own.checkMapFlag(map));
        own.setMapFlag(map, true);
        EXPECT_TRUE(own.checkMapFlag(map) && COwnData::checkFlag(own.savedata().m_mflags, bit));
    }
}

TEST_F(OwnData, TreasuresRaiseHeartsCapacitiesAndTheSets) {
    find(e_TreasureId::HeartPot0, 2);
    find(e_TreasureId::HeartFragmentTop, 7);
    EXPECT_EQ(own.hpBase(), 600.0f);
    EXPECT_EQ(own.getEquipItemBox(8)->status().maxHP(), 600.0f);

    find(e_TreasureId::BombBag0);
    EXPECT_EQ(std::pair(own.getTreasureLevel(e_Treasure::BombLevel), own.bomb()), std::pair(1, 4))
        << "a new bag is full";
    own.setBomb(1);
    find(e_TreasureId::FireCharm0, 3);
    // Finding another treasure recalculates everything but must not refill the bag, since its
    // level has not changed.
    EXPECT_EQ(own.bomb(), 1);
    own.setBomb(9);
    EXPECT_EQ(own.bomb(), 4);
    own.setPotion(1);
    // No treasure found so far gives room for potions, so the number is cut to 0.
    EXPECT_EQ(own.potion(), 0);

    find(e_TreasureId::ArmorAmulet0, 2);
    EXPECT_EQ(std::pair(own.atkBase(e_AttributeKind::Fire), own.defBase(e_AttributeKind::None)),
              std::pair(21.0f, 22.0f));
    find(e_TreasureId{0x1014});
    EXPECT_EQ(own.getTreasureLevel(e_Treasure::KeyNesa), 1);
}

TEST_F(OwnData, ShortcutsHoldATreasureOrASet) {
    own.setShortCutInfo(t_ShortCutInfo(2), 0);
    own.setShortCutInfo(t_ShortCutInfo(e_Treasure::Bow), 4);
    own.setShortCutInfo(t_ShortCutInfo(e_Treasure::Bow), 5);
    // A set is stored as 256 plus its number, so set 2 is 258, and a treasure as its number alone.
    // The list has five slots, and the write to slot 5 is ignored.
    EXPECT_THAT(own.savedata().m_aShortCut, testing::ElementsAre(258, 0, 0, 0, 21));
    EXPECT_EQ(own.getShortCutInfo(0), t_ShortCutInfo(2));
    EXPECT_EQ(own.getShortCutInfo(4), t_ShortCutInfo(e_Treasure::Bow));
    EXPECT_EQ(own.getShortCutInfo(1), t_ShortCutInfo());

    own.setEquipset(9);
    EXPECT_EQ(std::pair(own.equipset(), log.take("equipset error:9")), std::pair(0, size_t{1}));
}

TEST_F(OwnData, MovableObjectsRememberTheirCell) {
    for (const uint16_t number : {3, 0x8001}) {
        // Asking for an unsaved position returns it unchanged but also remembers its cell. The
        // next call therefore gives the whole x and z, 10 and 4, with the height that was passed
        // in.
        EXPECT_EQ(own.getGimmickPosition({10.7f, 3, 4.2f}, number), Vec3(10.7f, 3, 4.2f));
        EXPECT_EQ(own.getGimmickPosition({0, 5, 0}, number), Vec3(10, 5, 4));
    }
    own.clearLocalData();
    EXPECT_TRUE(own.getGimmickSave(0x8001)->isUnset());
    // Only numbers with the top bit, 0x8000, are local. Number 3 survives, so its list still has
    // four entries.
    EXPECT_EQ(own.savedata().m_aGimmickSave.size(), 4u);

    own.setGimmickPosition({1, 1, 1}, 0x8100);
    EXPECT_EQ(own.getGimmickPosition({7, 8, 9}, 0x8100), Vec3(7, 8, 9));
    // Both the set and the get are reported. The message runs two numbers together, 256 and 32768,
    // which add up to 0x8100.
    EXPECT_EQ(log.take("local gimmick no is illegal!!:25632768"), 2u);
}

}  // namespace
}  // namespace brisel::test
