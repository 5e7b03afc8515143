/*
 * Follows an item from the random roll through the item box into a set of equipment, and on to the
 * status values of the player. Rolls are driven by scripted draws and end in a plain save record.
 * The fixture builds such records directly, and the box turns them into shared items with a unique
 * id. Sets refer to items by that id, so an item has to be in the box before a set can take it,
 * and the box won't remove it while a set holds it.
 */
#include <gmock/gmock.h>

#include "characters/player/player_status.h"
#include "core/save/own_data.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_data_one.h"
#include "support/item_tables.h"
#include "support/log_capture.h"
#include "support/scripted_random.h"

namespace brisel::test {
namespace {

using Skills = std::vector<MulId>;

struct Inventory : testing::Test, ItemTables {
    /// An item whose values and skills all lie in the middle of their ranges.
    std::shared_ptr<CItemDataOne> give(MulId id, const Skills& skills = {}, uint8_t flag = 0) {
        // The id is raised before use, so the first item gets 1. Zero stays free for an empty slot
        // in a set.
        t_ItemData data{{}, ++lastUid, id, flag, 0.5f, 0.5f, 0.5f, 0.0f, {}};
        for (const MulId skill : skills) data.m_aPassiveSkill.push_back({{}, skill, 0.5f});
        return own.itembox().insert(data);
    }

    LogCapture log;
    COwnData own;
    uint64_t lastUid = 0;
};

Skills skillsOf(const t_ItemData& data) {
    Skills skills;
    for (const t_PassiveSkill& skill : data.m_aPassiveSkill) skills.push_back(skill.m_mId);
    return skills;
}

TEST_F(Inventory, RollsDrawInAFixedOrder) {
    const struct {
        const char* what;
        MulId item;
        int rank;
        std::deque<float> draws;  // after the three values
        Skills skills;
    } CASES[] = {
        {"both tries fail", SWORD, 0, {0.11f, 0.9f}, {}},
        {"rank 0 still has a tenth", SWORD, 0, {0.9f, 0.1f, /* pick, rate */ 2, 0}, {LUCK}},
        {"no candidate twice", SWORD, 2, {0.5f, 0.5f, 3, 0, /* taken */ 3, 0, 0}, {OILED, FIERY}},
        {"no second attack modifier", SWORD, 4, {1, 1, 0, 0, /* refused, emptied */ 1, 1, 2, 0}, {FIERY, LUCK}},
        {"a full quota gets one try", HEIRLOOM, 1, {0.3f, /* rates */ 0, 0}, {FIERY, LUCK}},
        {"which may add a skill", HEIRLOOM, 1, {0.25f, 0, 0, /* refused */ 1, 3, 0}, {FIERY, LUCK, OILED}},
    };
    // The entries are copied, since the script is extended below. The tries are drawn first, then
    // a pick and a rate for each skill, and a refused pick is drawn again without a rate. In 3, 0,
    // 3, 0, 0 the second 3 is taken already, so the next 0 picks FIERY and the last is its rate. A
    // try succeeds up to rank / 4, but at least 0.1: at rank 1, 0.25 passes and 0.3 fails.
    for (auto [what, item, rank, script, skills] : CASES) {
        // These three draws give attack, defence and critical. Each rank covers a fifth of the
        // range, so a value is 0.2 * rank + 0.2 * draw: the draw of 0.5 adds 0.1.
        script.insert(script.begin(), {0, 0.5f, 1});
        ScriptedRandom draws(script);
        const auto rolled = CItemDataOne::create(*items.find(item), rank);
        ASSERT_TRUE(rolled) << what;
        const t_ItemData& data = *rolled;
        EXPECT_EQ(skillsOf(data), skills) << what;
        EXPECT_FLOAT_EQ(data.m_attack, 0.2f * rank) << what;
        EXPECT_FLOAT_EQ(data.m_defence, 0.2f * rank + 0.1f) << what;
        EXPECT_FLOAT_EQ(data.m_critical, 0.2f * rank + 0.2f) << what;
        EXPECT_EQ(draws.remaining(), 0u) << what;
    }
}

TEST_F(Inventory, RollsStayWithinTheirLimits) {
    const auto greedy = CItemDataOne::create(*items.find(GREEDY), 9);
    EXPECT_EQ(greedy->rank(), 4);
    EXPECT_EQ(greedy->passiveSkillNum(), 8) << "the save record holds no more";

    // A rank of -1 asks for a random one, which takes the first draw.
    std::deque<float> script = {/* rank */ 4, 0, 0, 0, /* tries */ 0, 0, /* first skill */ 0, 0};
    // Every further draw picks the first candidate again, which the item already has. After 255
    // refused picks the slot is left empty, so the roll can't go on for ever.
    script.resize(script.size() + 255, 0);
    {
        ScriptedRandom draws(script);
        EXPECT_EQ(skillsOf(*CItemDataOne::create(*items.find(SWORD), -1)), Skills{FIERY}) << "the second slot gives up";
        EXPECT_EQ(draws.remaining(), 0u);
    }

    t_ItemSrcData shield;
    shield.m_category = e_ItemCategory::Shield;
    shield.m_nPassiveSkill = 1;
    // The shield calls for a skill but lists no candidates. The roll gives no item at all, instead
    // of one that lacks its skill.
    EXPECT_EQ(CItemDataOne::create(CItemSrcDataOne(shield), 4), nullptr);
    EXPECT_EQ(log.take("can't add random passive skill."), 1u);
}

TEST_F(Inventory, RewardItemsTryTheRanksFromTheTop) {
    const t_RewardItem prize{{}, {MAIL, SHIELD}, 1};
    {
        // Ranks 4 and 3 fail with 0.61 and 0.7, and rank 2 succeeds because 0.59 is below the
        // chance of 0.6. The pick of 1 then takes the second item of the prize, and three draws
        // are left for its values.
        ScriptedRandom draws({0.61f, 0.7f, 0.59f, /* pick */ 1, 0, 0, 0});  // the chance is (2 + 1) * 0.1 * 2
        const auto won = CItemDataOne::create(prize, 2.0f, 2.0f);
        EXPECT_EQ(std::tuple(won->id(), won->rank()), std::tuple(SHIELD.m_value, 2));
    }
    // One draw for each of the five ranks, rank 0 included. When all fail, the prize yields no
    // item.
    ScriptedRandom draws({0.11f, 0.11f, 0.11f, 0.11f, 0.11f});
    EXPECT_EQ(CItemDataOne::create(prize, 1.0f, 0.0f), nullptr);
    EXPECT_EQ(CItemDataOne::create(t_RewardItem(), 1.0f, 1.0f), nullptr);
}

TEST_F(Inventory, SkillsDecideNameElementLookAndPrice) {
    using enum e_AttributeKind;
    const struct {
        MulId item;
        Skills skills;
        uint8_t rank;
        const char* name;
        // The element an item has and the one it looks like are separate: oil gives a sword the
        // look of water without its element, but gives a shield both.
        e_AttributeKind attribute, look;
        // On a base of 100, each known skill adds 30 and each rank 20. Four skills at rank 4 make
        // 100 + 120 + 80 = 300. Rank 15 counts as 4, so the shield costs 100 + 30 + 80 = 210. An
        // unknown skill adds nothing.
        int price;
    } CASES[] = {
        {SWORD, {}, 0, "Sword", None, None, 100},
        {SWORD, {LUCK}, 2, "Sword of Luck", None, None, 170},
        {SWORD, {WET, FIERY}, 0, "Wet Sword", Fire, Fire, 160},
        {SWORD, {WET, LUCK, KEEN, OILED}, 4, "Keen Sword of Luck", Water, Water, 300},
        {SWORD, {OILED}, 0, "Oiled Sword", None, Water, 130},
        {SHIELD, {OILED}, 15, "Oiled Shield", Water, Water, 210},
        {SWORD, {MulId(99)}, 0, "Sword", None, None, 100},
        {MulId(99), {}, 0, "Relic", None, None, 100},
    };
    for (const auto& expected : CASES) {
        const auto item = give(expected.item, expected.skills, expected.rank);
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(item->name(), expected.name);
        EXPECT_EQ(item->attribute(), expected.attribute);
        EXPECT_EQ(item->iconId(), MulId::Id(1, 4, 100 + static_cast<int>(expected.look)));
        // Without a look the item keeps the colour from its own table entry.
        EXPECT_EQ(item->color0(), expected.look == None ? 0xFF111111 : CItemDataOne::getAttributeColor(expected.look));
        EXPECT_EQ(item->model().m_fcMesh, 0u);
        EXPECT_EQ(item->sell(), expected.price);
    }
}

TEST_F(Inventory, ASetAddsItsItemsAndThenAppliesTheirSkillsAgain) {
    using enum e_CharStatus;
    const auto sword = give(SWORD, {FIERY, KEEN, LUCK, OILED});
    EXPECT_FLOAT_EQ(sword->attack(e_AttributeKind::None), 22);
    EXPECT_FLOAT_EQ(sword->attack(e_AttributeKind::Fire), 6);

    CEquipItemBox& set = *own.getEquipItemBox(3);
    ASSERT_EQ(set.update(EquipItemUIDs{sword->uid(), give(SHIELD)->uid(), give(MAIL)->uid()}, true), 0);
    const CPlayerStatus& status = set.status();
    // The set is more than a sum: the sword alone gives 22 plain and 6 fire attack, and the set
    // 24.2 and 1.8.
    for (const auto& [which, value] : {std::pair{AtkNone, 24.2f},
                                       {AtkFire, 1.8f},
                                       {AtkRateDark, 0.8f},
                                       {DefNone, 54},
                                       {DefWater, 27},
                                       {DefFire, 0},
                                       {MaxHP, 320},
                                       {BlockMag, 0.2f},
                                       {ParryMag, 0.4f},
                                       {Critical, 0.5f},
                                       {CriticalRate, 0.4f},
                                       {ChargeTime, 2.5f},
                                       {DefMagBomb, 1},
                                       {RareDropBoost, 0}}) {
        EXPECT_FLOAT_EQ(status.getEquip(0, which), value) << nameOf(which);
    }
    EXPECT_EQ(status.maxHP(), 320);
    EXPECT_EQ(status.attackId(), MulId::Id(0, 4, 0));
    EXPECT_EQ(status.attribute(), e_AttributeKind::Fire);
}

TEST_F(Inventory, ASetHoldsOnlyWhatFitsAndKeepsItFromBeingRemoved) {
    const uint64_t shield = give(SHIELD)->uid();
    const uint64_t mail = give(MAIL)->uid();
    CEquipItemBox& set = *own.getEquipItemBox(5);
    // The mail stands in the weapon's slot and 777 doesn't exist, so both slots become 0. Only the
    // unknown id is reported. The flag at the end forces the update through although no weapon is
    // left.
    set.update(EquipItemUIDs{mail, shield, 777, 0}, true);
    EXPECT_EQ(set.ArrayEquipItemUID(), (EquipItemUIDs{0, shield, 0, 0}));
    EXPECT_EQ(log.take("can't find item:777"), 1u);

    EXPECT_FALSE(own.itembox().remove(shield));
    EXPECT_EQ(own.itembox().find(shield)->equipIndex(), 5);
    // Three ids instead of four are refused as a whole, and the set keeps what it had.
    EXPECT_EQ(set.update(std::vector<uint64_t>(3), true), -1);
    // A default record belongs to set 0, and this is set 5. The number is checked so that saved
    // equipment can't end up in the wrong set.
    EXPECT_EQ(set.update(t_EquipItem()), -1);
    EXPECT_EQ(log.take("mismatch equipitem no:0,5"), 1u);

    set.update(set.ArrayEquipItemUID(), false);
    EXPECT_EQ(set.ArrayEquipItemUID(), EquipItemUIDs{}) << "unforced, a set without a weapon is empty";
    // Emptying the set has released the shield, so it can go now. The second attempt finds nothing
    // to remove.
    EXPECT_TRUE(own.itembox().remove(shield));
    EXPECT_FALSE(own.itembox().remove(shield));
}

TEST_F(Inventory, TakesItemsBeyondItsCapacityButNoneTwice) {
    while (own.itembox().blank() > 0) give(MAIL);
    const auto extra = give(MAIL);
    // The capacity of 100 is a mark and not a barrier: one item more is accepted and the free
    // space turns negative, so callers can't take it for a plain count.
    EXPECT_EQ(std::pair(own.itembox().count(), own.itembox().blank()), std::pair(101, -1));
    // Another object with an id that the box already holds is turned away, since sets find their
    // items by id.
    EXPECT_EQ(own.itembox().insert(std::make_shared<CItemDataOne>(*extra)), nullptr);

    t_ItemData changed = *extra;
    changed.m_flag = t_ItemData::FLAG_LOCK | 3;
    // A record with a known id updates the item in place and returns the same object, so pointers
    // to it see the change.
    EXPECT_EQ(own.itembox().insert(changed), extra);
    EXPECT_TRUE(extra->isLock());
    // The lock and the rank share one byte. Unlocking has to clear its own bit alone, or the rank
    // of 3 would be lost.
    extra->setLock(false);
    EXPECT_EQ(std::pair(extra->isLock(), extra->rank()), std::pair(false, 3));
}

}  // namespace
}  // namespace brisel::test
