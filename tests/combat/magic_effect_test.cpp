/*
 * Covers magic effects from the bytes of their table to the sums and words made of them. A source
 * holds ranges of values; a roll between 0 and 1 picks a point in them, a buffer adds up the
 * results by kind and term, and two formulas apply them to a base value. The last test loads a
 * table full of bad records over the ones the fixture already has.
 */
#include <gmock/gmock.h>

#include "combat/magic/magic_effect_buffer.h"
#include "support/item_tables.h"
#include "support/log_capture.h"

namespace brisel::test {
namespace {

struct MagicEffects : testing::Test, ItemTables {
    LogCapture log;
};

// The bit 1u << 16 is what lists the source under Sword in the tests below; the rarity decides in
// which list it stands.
t_MagicEffectSrc effectWith(std::vector<t_MagicEffectValue> values, MulId id = 0, uint8_t rarity = 0) {
    return {{}, id, 0, rarity, 1u << 16, std::move(values)};
}

TEST_F(MagicEffects, ReadsATableWrittenByHand) {
    // Three lists follow one another, each behind a two-byte count. Numbers have their lowest byte
    // first, so 07000009 is MulId(9, 0, 7), the source that the state at the end refers to.
    const auto file =
        hexBytes("0100  07000009 00000002 03 00000180 01  03 02 0000803F 00004040"  // a source: fire attack, K1, 1..3
                 "0100  04 03000000"                                                // a name
                 "0100  01000300 07000009 05000000 0000003F 00002041");             // a state: rate 0.5, 10 seconds
    ASSERT_TRUE(magic.load(file));

    const CAbnormalStateSrcOne* state = magic.findAbnormalState(MulId(0, 3, 1));
    ASSERT_TRUE(state && state->magiceffect());
    EXPECT_EQ(state->effect(), 5u);
    EXPECT_EQ(state->length(), 10.0f);
    EXPECT_EQ(state->magiceffect()->name(), "Fiery");
    EXPECT_TRUE(state->magiceffect()->isSuffix());
    EXPECT_EQ(state->magiceffect()->term(0), e_MagicEffectTerm::K1);
    // The state's rate of 0.5 lies halfway between 1 and 3, which gives 2 and is worded as 200%.
    EXPECT_EQ(state->magiceffect()->ToString(), "Fire+200%");
    EXPECT_EQ(magic.getMagicEffectName(e_MagicEffect::AtkWater), "Fire");
    EXPECT_THAT(magic.get(3, e_ItemCategory::Sword), testing::ElementsAre(magic.find(MulId(9, 0, 7))));
    EXPECT_THAT(magic.get(3, e_ItemCategory::Shield), testing::IsEmpty());
}

TEST_F(MagicEffects, SumsTermsIntoBothFormulas) {
    using enum e_MagicEffectTerm;
    constexpr auto KIND = e_MagicEffect::MoveSpeed;
    // At a roll of 0.5 this gives K0 = 0.5, F0 = 2 (the range may run downwards), K1 = 1 and F1 =
    // 7. The entry of kind None is left out, hence a length of 4.
    const t_MagicEffectSrc source = effectWith({{{}, KIND, K0, 0, 1},
                                                {{}, e_MagicEffect::None, K0, 9, 9},
                                                {{}, KIND, F0, 3, 1},
                                                {{}, KIND, K1, 1, 1},
                                                {{}, KIND, F1, 7, 7}});
    const CMagicEffectSrc rolled(source, 0.5f);
    EXPECT_EQ(rolled.Length(), 4);

    CMagicEffectBuffer sum;
    EXPECT_EQ(sum.calc(10.0f, KIND), 10.0f);
    EXPECT_EQ(sum.calc2(10.0f, KIND), 0.0f);
    sum += rolled;
    // calc() is F1 + (1 + K1) * (F0 + base * (1 + K0)), here 7 + 2 * (2 + 15) = 41. calc2() takes
    // base * K0 in place of base * (1 + K0), so an empty buffer gives 0 there.
    EXPECT_EQ(sum.calc(10.0f, KIND), 7 + 2 * (2 + 15.0f));
    EXPECT_EQ(sum.calc2(10.0f, KIND), 7 + 2 * (2 + 5.0f));
    // Adding a copy of itself doubles the four terms, not the result: 14 + 3 * (4 + 20) = 86.
    sum += CMagicEffectBuffer(sum);
    EXPECT_EQ(sum.calc(10.0f, KIND), 14 + 3 * (4 + 20.0f));
    // A kind out of range leaves the base value as it was and logs once.
    EXPECT_EQ(sum.calc(10.0f, e_MagicEffect::Num), 10.0f);
    EXPECT_EQ(log.take("e_MagicEffect is illegal:"), 1u);
}

TEST_F(MagicEffects, WordsItsValues) {
    using enum e_MagicEffectTerm;
    constexpr auto HP = e_MagicEffect::MaxHP;
    const t_MagicEffectSrc source = effectWith({{{}, HP, K0, 0.155f, 0},
                                                {{}, HP, K1, -0.2f, 0},
                                                {{}, HP, K0, 0.004f, 0},
                                                {{}, HP, F1, 0.7f, 0},
                                                {{}, HP, F0, 12.9f, 0}});
    // K terms are worded as per cent and F terms as plain numbers, both cut towards zero: 0.155
    // becomes 15% and 12.9 becomes 12. What is cut down to 0 gets no sign.
    EXPECT_EQ(CMagicEffectSrc(source, 0.0f).ToString(), "HP+15%\nHP-20%\nHP0%\nHP0\nHP+12");
}

TEST_F(MagicEffects, KeepsWhatIsSoundOfABadTable) {
    constexpr auto NO_KIND = static_cast<e_MagicEffect>(200);
    t_MagicEffectHeader table;
    // In turn: an id that exists already, a value of an unknown kind, and two rarities that have
    // no list.
    table.m_aMES = {effectWith({}, FIERY), effectWith({{{}, NO_KIND, {}, 1, 1}}, 1), effectWith({}, 2, 6),
                    effectWith({}, 3, 255)};
    table.m_aMEM = {{{}, NO_KIND, 1}};
    table.m_aAS = {{{}, 1, 77, 0, 0, 1}, {{}, 2, 0, 0, 0, 1}};
    std::vector<uint8_t> file = encoded(table);
    // This cuts the second state, the last record of the file, so the load fails after the others
    // have been taken in.
    file.pop_back();

    EXPECT_FALSE(magic.load(file));
    EXPECT_EQ(log.take("already exist magic effect id:002_000_00000"), 1u);
    EXPECT_EQ(log.take("can't find magic effect:000_000_00077"), 1u);
    // The source from before is kept, with its one value, and not the empty newcomer.
    EXPECT_EQ(magic.find(FIERY)->m_aValue.size(), 1u);
    // Just the bad value is dropped; its source stays and is listed under rarity 0.
    EXPECT_THAT(magic.find(1)->m_aValue, testing::IsEmpty());
    EXPECT_TRUE(magic.find(2) && magic.find(3));
    EXPECT_THAT(magic.get(0, e_ItemCategory::Sword), testing::ElementsAre(magic.find(1)));
    EXPECT_THAT(magic.get(6, e_ItemCategory::Sword), testing::IsEmpty());
    // A state whose effect is unknown is kept without one, so callers must expect null here.
    EXPECT_EQ(magic.findAbnormalState(1)->magiceffect(), nullptr);
    EXPECT_EQ(magic.findAbnormalState(2), nullptr);
}

}  // namespace
}  // namespace brisel::test
