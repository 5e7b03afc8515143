/*
 * Pins how a monster's status sheet scales with its level, answers lookups for each body part and
 * turns damage into a reaction. The fixture writes source rows to bytes, loads them into the table
 * and initializes the sheet for monster 1 at level 0, so the tests start from known numbers.
 * Damage builds up inside the sheet, so the order of hits within a test matters.
 */
#include "characters/monster/npc_status.h"

#include <gtest/gtest.h>

#include "characters/char_types.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "support/log_capture.h"

namespace brisel {
namespace {

/// Monster 1 has 1000 hit points and a second part that breaks after 300; monster 2 has no shape.
class MonsterSheet : public testing::Test {
protected:
    MonsterSheet() {
        t_NpcSrcDataHeader file;
        t_NpcSrcDataOne& monster = file.m_aData.emplace_back();
        monster.m_mId = monster.m_mShapeId = 1;
        monster.m_hpBase = 1000.0f;
        monster.m_atk.m_base = 20.0f;
        monster.m_aAtkAttr = {1.0f, 0.5f, 0.5f};
        monster.m_def = 10.0f;
        monster.m_rateDown = 0.2f;
        monster.m_magDown = 0.5f;
        monster.m_rateDmgHd = 0.05f;
        // Appending may move the rows and leave the reference monster dangling, so monster 1 is
        // filled in completely first.
        file.m_aData.emplace_back().m_mId = 2;

        t_NpcShape& shape = file.m_aShape.emplace_back();
        shape.m_mId = 1;
        shape.m_aShapePart.resize(2);
        t_NpcShapePart& shell = shape.m_aShapePart[1];
        shell.m_hpDestructK = 0.3f;
        shell.m_paramAlive.m_aDefAttr = {4.0f};
        shell.m_paramAlive.m_aDefWeapon = {7.0f, 0.0f, 7.0f, 2.0f};
        shell.m_paramDestruct.m_aDefAttr = {0.5f};

        CWriteVariable writer;
        file.write(writer);
        table.load(writer.copybuffer());
        sheet.initialize(1, 0);
    }

    CNpcStatusSrcMgr table;
    CNpcStatus sheet;
};

TEST_F(MonsterSheet, GrowsWithTheLevel) {
    EXPECT_EQ(sheet.maxHP(), 1000.0f);
    EXPECT_EQ(sheet.attribute(), e_AttributeKind::Fire);
    ASSERT_EQ(sheet.initialize(1, 10), 0);
    EXPECT_NEAR(sheet.nowHP(), 10915.0f, 1.0f);
    // Level 10 multiplies by about 10.915, so this is 20 * 0.5 * 10.915.
    EXPECT_NEAR(sheet.get(0, e_CharStatus::AtkWater), 109.15f, 0.01f);
    EXPECT_NEAR(sheet.get(1, e_CharStatus::MaxHP), 3274.6f, 0.1f);
}

TEST_F(MonsterSheet, ABrokenPartDefendsWithItsOtherValues) {
    // 10 * 4 * 2 = 80; picking an entry of 7 would give 280 instead.
    EXPECT_EQ(sheet.getDefence(1, e_AttributeKind::None, e_WeaponType::Hook), 80.0f) << "the bow's entry counts";
    EXPECT_EQ(sheet.damaged(1, 300.0f, 1.0f, 1.0f), e_DamageKind::Broken);
    EXPECT_EQ(sheet.damaged(1, 1.0f, 0.0f, 0.0f), e_DamageKind::Broken) << "until the monster takes note";
    sheet.setBrokenPart(1);
    EXPECT_EQ(sheet.damaged(1, 1.0f, 1.0f, 1.0f), e_DamageKind::None) << "the break spared the gauges";
    EXPECT_EQ(sheet.get(1, e_CharStatus::DefNone), 5.0f);
}

TEST_F(MonsterSheet, ReportsOneReactionForEachHit) {
    using enum e_DamageKind;
    // Down needs more than 0.2 of 1000: 50 + 150 is not enough, one more is. The next fall takes
    // more than 300, half as much again. Hard needs more than 50, and a fall leaves that gauge
    // empty, or the 50 after it would already be Hard. The damage before the last hit adds up to
    // 999.5.
    const struct {
        float damage, down, hard;
        e_DamageKind kind;
    } hits[] = {
        {50, 1, 1, None},  {1, 0, 1, Hard}, {150, 1, 0, None},    {1, 1, 99, Down},    {50, 0, 1, None},
        {300, 1, 0, None}, {1, 1, 0, Down}, {446.5f, 0, 0, None}, {1, 999, 999, Dead},
    };
    for (const auto& hit : hits) EXPECT_EQ(sheet.damaged(0, hit.damage, hit.down, hit.hard), hit.kind) << &hit - hits;
}

TEST_F(MonsterSheet, RefusesWhatItDoesNotHave) {
    test::LogCapture log;
    EXPECT_EQ(sheet.get(2, e_CharStatus::MaxHP), -1.0f);
    EXPECT_EQ(sheet.get(0, e_CharStatus::Num), -2.0f);
    EXPECT_EQ(sheet.initialize(2, 0), -2);
    EXPECT_EQ(sheet.initialize(3, 0), -1);
    EXPECT_EQ(log.problems().size(), 4u);
}

}  // namespace
}  // namespace brisel
