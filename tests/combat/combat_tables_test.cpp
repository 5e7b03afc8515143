/*
 * Checks that the combat tables are read field by field as they lie in their files, from records
 * put together byte by byte. The shared records hold a few telling values among zeros, so a field
 * read from the wrong place shows up in the comparisons. The later tests cut, overfill or repeat
 * records and look at what the managers can still find.
 */
#include <gmock/gmock.h>

#include "characters/monster/npc_status_src_mgr.h"
#include "characters/spawn/npc_pops.h"
#include "combat/combination_attack.h"
#include "combat/skill_mgr.h"
#include "support/log_capture.h"

namespace brisel {
namespace {

using TableBytes = std::vector<uint8_t>;

// Puts the pieces end to end without padding, so that a table can be written one field at a time.
TableBytes joined(std::initializer_list<TableBytes> pieces) {
    TableBytes all;
    for (const TableBytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

TableBytes zeros(size_t count) {
    return TableBytes(count, 0);
}

// Floats with their lowest byte first: 0x3F000000 is 0.5, 0x3F800000 is 1 and 0x40000000 is 2.
const TableBytes HALF{0, 0, 0, 0x3F};
const TableBytes ONE{0, 0, 0x80, 0x3F};
const TableBytes TWO{0, 0, 0, 0x40};

// clang-format off
const TableBytes SKILL = joined({
    {10, 0, 3, 0}, zeros(8), {5, 0}, {0, 0x80}, {1, 0, 0, 0},  // id, comment, icon, mp, last turn, motion
    ONE, TWO, zeros(8), {2}, {0xFF}, HALF, zeros(8),           // speed, length, ..., flag, priority, cancel timing
    {1}, HALF, ONE, {2, 4, 0}, {1, 0, 0, 0},                   // a hit: times, target, damage type, flag, effect
    ONE, TWO, zeros(8), {1, 2}, TWO, HALF,                     // K, F, gauges, element, multi-hit, knockback
    {7, 0, 0, 0}, {8, 0, 0, 0}, {9, 0, 0, 0},                  // link, state, missile
    {3}, {0, 0xC0}, zeros(4), ONE, zeros(4), HALF, {1}, TWO,   // its bound
    {1}, {6, 0, 0, 0}, HALF});                                 // an effect

// Ids lie with their last part first: 0, 0, 1, 4 is MulId(4, 1, 0), and the 1, 0, 0, 10 that opens
// PERSON is MulId(10, 0, 1).
const TableBytes MONSTER = joined({
    {0, 0, 1, 4}, zeros(4), {2, 0, 0, 0}, {33, 0}, zeros(4), zeros(4), ONE, zeros(64),  // ids, flag, touch, speeds
    TWO, zeros(4), ONE, TWO, HALF, zeros(24),                                           // hate, hit points, attack
    zeros(4), TWO, zeros(28), HALF, zeros(16), zeros(28),                               // defence, reactions, rage
    {1}, {1}, {1}, {9, 0, 0, 0}, {0, 0x20, 0, 0}, ONE,                                  // a land table with a skill
    {8}, {3, 0, 0, 0}, TWO, {180, 0}, HALF, zeros(4), TWO, ONE, {0}});
const TableBytes PERSON = joined({
    {1, 0, 0, 10}, zeros(8), {1}, {3, 0x10}, {1}, {3}, {0}, {4, 0x10}, {5, 0, 0, 0}, {6, 0, 0, 0}});
const TableBytes SHAPE = joined({
    {2, 0, 0, 0}, zeros(8), ONE, HALF, zeros(24), {0},
    {1}, HALF, {1, 0}, zeros(16), ONE, zeros(64), zeros(64), TWO, {1}, {11, 0, 0, 0}});
// clang-format on

TEST(CombatTables, ReadSkillsAsTheyLieInTheFile) {
    CSkillMgr skills;
    ASSERT_TRUE(skills.load(joined({{1, 0}, SKILL})));
    const t_SkillSrcData* skill = skills.find(MulId(0, 3, 10));
    ASSERT_TRUE(skill);
    // The sign matters: the bytes 0, 0x80 must come out as 0x8000 and not as -32768, while the
    // single byte 0xFF is the priority -1.
    EXPECT_EQ(
        std::tie(skill->m_mp, skill->m_angLast, skill->m_length, skill->m_combinationPriority, skill->m_cancel_timing),
        std::tuple(5, 0x8000, 2.0f, -1, 0.5f));
    const t_SkillHitData& hit = skill->m_aHitData.at(0);
    EXPECT_EQ(
        std::tie(hit.m_eDamageType, hit.m_fAtkF, hit.m_eMultiHitType, hit.m_fKnockbackPower, hit.m_missileEffectId),
        std::tuple(e_DamageType::Bomb, 2.0f, e_MultiHitType::Pears, 0.5f, 9u));
    const t_HitBound& bound = hit.m_tHitBound;
    // This angle is signed, unlike the last turn above: the bytes 0, 0xC0 are 0xC000, which is
    // 49152 - 65536 = -16384.
    EXPECT_EQ(std::tie(bound.m_eType, bound.m_angle, bound.m_offset.y, bound.m_thickness, bound.m_aParam.at(0)),
              std::tuple(e_HitBoundType::Sector, -16384, 1.0f, 0.5f, 2.0f));
    EXPECT_EQ(skill->m_aEffectData.at(0).m_mEffect, 6u);

    CWriteVariable writer;
    // Writing the record back must give the same bytes, which also covers the fields that are not
    // compared above.
    ASSERT_TRUE(skill->write(writer));
    EXPECT_EQ(writer.copybuffer(), SKILL);
}

TEST(CombatTables, ReadMonstersPeopleAndShapesAsTheyLieInTheFile) {
    CNpcStatusSrcMgr npcs;
    // Four bytes lead the file, then come monsters, townspeople and shapes in this order, each
    // list behind its own two-byte count.
    ASSERT_TRUE(npcs.load(joined({zeros(4), {1, 0}, MONSTER, {1, 0}, PERSON, {1, 0}, SHAPE})));

    const t_NpcSrcDataOne& monster = *npcs.find(MulId(4, 1, 0));
    EXPECT_EQ(std::tie(monster.m_flag, monster.m_aSpeed[1], monster.m_hateRange, monster.m_atk.m_range, monster.m_def,
                       monster.m_tmDown),
              std::tuple(33, 1.0f, 2.0f, 0.5f, 2.0f, 0.5f));
    const t_AiUseSkill& entry = monster.m_aLandSkill.at(0).m_aUseSkill.at(0);
    EXPECT_EQ(std::tie(entry.m_aSkill.at(0).m_angCorrect, entry.m_eCondition, entry.m_angle, entry.m_rangeMax),
              std::tuple(8192, e_AiSkillCondition::ChildNum, 180, 2.0f));

    const t_NpcTalk& talk = npcs.findTown(MulId(10, 0, 1))->m_aTalk.at(0);
    EXPECT_EQ(std::tie(talk.m_kind, talk.m_idxSetFlag, talk.m_mReward), std::tuple(e_NpcTalkKind::Shop, 0x1004, 6u));
    const t_NpcShapePart& part = npcs.findShape(2)->m_aShapePart.at(0);
    EXPECT_EQ(std::tie(part.m_paramAlive.m_magDmgHd, part.m_paramDestruct.m_aDefWeapon[8], part.m_aBone.at(0)),
              std::tuple(1.0f, 2.0f, 11u));
}

TEST(CombatTables, ReadSpawnGroupsAsTheyLieInTheFile) {
    t_NpcPops group;
    ASSERT_TRUE(group.read(
        joined({{0xE3}, {7, 0, 0, 0}, {1}, {50, 0, 0, 0}, {1}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0}, {4, 5}})));
    // One byte gives both answers: condition() has to leave out the upper bits of 0xE3 to arrive
    // at Damaged, and auto-destruct is read from those bits.
    EXPECT_EQ(group.condition(), e_PopCondition::Damaged);
    EXPECT_TRUE(group.autoDestruct());
    const t_NpcPop& entry = group.m_aPop.at(0);
    EXPECT_EQ(std::tie(group.m_params.at(0), entry.m_mDrop, entry.m_level, entry.m_num, entry.m_repop),
              std::tuple(50u, 2u, 3, 4, 5));
}

TEST(CombatTables, ADamagedFileFailsAndLeavesOnlyItsWholeRecords) {
    test::LogCapture log;
    // The copy lacks its last byte. Its first byte becomes 11, so its id is MulId(0, 3, 11) and
    // the two skills can be looked up apart.
    TableBytes halfASkill(SKILL.begin(), SKILL.end() - 1);
    halfASkill[0] = 11;
    CSkillMgr skills;
    EXPECT_FALSE(skills.load(joined({{2, 0}, SKILL, halfASkill})));
    EXPECT_TRUE(skills.find(MulId(0, 3, 10)));
    EXPECT_FALSE(skills.find(MulId(0, 3, 11)));

    CCombinationAttackMgr chains;
    // Chain 1 is whole; chain 2 announces two entries but brings one, so the read ends inside it.
    EXPECT_FALSE(chains.load(joined({zeros(4), {2, 0}, {1, 0, 0, 0, 1}, {9, 0, 0, 0}, {2, 0, 0, 0, 2}, {9, 0, 0, 0}})));
    EXPECT_THAT(chains.find(1)->m_aCombination, testing::ElementsAre(9u));
    EXPECT_FALSE(chains.find(2));

    CNpcStatusSrcMgr npcs;
    // 41 bytes lie between a shape's id and its part count, and a part without bones takes 159.
    // All 17 parts are there in full, so it is their number that fails the read and not a lack of
    // bytes.
    const TableBytes seventeenParts = joined({{2, 0, 0, 0}, zeros(41), {17}, zeros(17 * 159)});
    EXPECT_FALSE(npcs.load(joined({zeros(4), {1, 0}, MONSTER, {0, 0}, {1, 0}, seventeenParts})));
    EXPECT_TRUE(log.contains("array size error in m_aShapePart"));
    EXPECT_TRUE(npcs.find(MulId(4, 1, 0)));
    EXPECT_FALSE(npcs.findShape(2));
}

TEST(CombatTables, ALaterRecordWinsButNotALaterManager) {
    test::LogCapture log;
    CCombinationAttackMgr chains;
    // Chain 1 comes twice, first empty and then with one entry; the size of 1 shows that the
    // second replaced the first.
    ASSERT_TRUE(chains.load(joined({zeros(4), {2, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, {9, 0, 0, 0}})));
    EXPECT_EQ(chains.find(1)->m_aCombination.size(), 1u);

    // A second manager made while `chains` lives logs the message, and neither its release() nor
    // its end may take the instance away from the first.
    CCombinationAttackMgr{}.release();
    EXPECT_TRUE(log.contains("already exist combination attack manager"));
    EXPECT_EQ(CCombinationAttackMgr::Instance(), &chains);
}

}  // namespace
}  // namespace brisel
