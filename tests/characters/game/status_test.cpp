/*
 * Checks the hero's figures: what treasure flags add to attack and defence once the levels are
 * recalculated, and how health recovers over time.
 */
#include "in_the_village.h"

namespace brisel::test {
namespace {

using PlayerSheet = InTheVillage;

TEST_F(PlayerSheet, TreasureLevelsRaiseDefenceAndOnlyTheAttacksThatThereAre) {
    // The first flags of the plain and the fiery attack treasure, and of the plain defence treasure.
    constexpr int ATTACK = 52;
    constexpr int FIRE_ATTACK = 60;
    constexpr int DEFENCE = 100;
    const CPlayerStatus& sheet = *hero().status();
    const float attack = sheet.get(0, e_CharStatus::AtkNone);
    int level = 0;
    // Each pair is the total gained since the start, not the gain of one level. Fire attack stays
    // at 0 although its flags are set too, because the hero has none to raise.
    for (const Vec2& bonus : {Vec2(5.0f, 10.0f), Vec2(12.0f, 22.0f), Vec2(21.0f, 36.0f)}) {
        for (const int first : {ATTACK, FIRE_ATTACK, DEFENCE}) COwnData::Instance()->setFlag(first + level);
        COwnData::Instance()->calcTreasureLevel(true);
        ++level;
        EXPECT_EQ(Vec2(sheet.get(0, e_CharStatus::AtkNone) - attack, sheet.get(0, e_CharStatus::DefNone)), bonus);
        EXPECT_EQ(sheet.get(0, e_CharStatus::AtkFire), 0.0f);
    }
}

TEST_F(PlayerSheet, OnlyTheLivingRegenerate) {
    hero().setHPRecovery(30.0f);
    // Zero health still counts as living and gains 30 in a second, 290 stops at the maximum of
    // 300, and -1 stays where it is.
    for (const auto& [before, after] : {std::pair{0.0f, 30.0f}, {290.0f, 300.0f}, {-1.0f, -1.0f}}) {
        hero().setHp(before);
        step(SECOND);
        EXPECT_NEAR(hero().hp(), after, 0.01f);
    }
    hero().resurrection();
    EXPECT_EQ(hero().hp(), 300.0f);
}

}  // namespace
}  // namespace brisel::test
