/*
 * Strikes one dummy with another and checks the hit points lost, the recorded damage and the
 * reaction. Each test fills the two status sheets and the hit data, then calls strike(), which
 * scripts the random draws and fails if any is left over. The expected numbers rest on the
 * fixture's values: an attack of 100, a lowest roll of 0.8 and a defence that takes nothing off.
 */
#include "combat/skill_data.h"
#include "dummy.h"
#include "support/scripted_random.h"

namespace brisel::test {
namespace {

using enum e_CharStatus;

/// `m_other` strikes `m_one`, whose defence of 14 lets an attack through as it is.
class Damage : public WithDummies {
protected:
    Damage() {
        for (const e_AttributeKind attribute : ALL_ATTRIBUTES) m_one.sheet.set(DefNone + attribute, 14.0f);
        // These are factors on the defence, so 1 keeps it at 14.
        for (const e_CharStatus weapon : {DefMagSword, DefMagHammer, DefMagBomb}) m_one.sheet.set(weapon, 1.0f);
        m_other.sheet.set(AtkNone, 100.0f);
        m_other.sheet.set(AtkRateNone, 0.8f);
        m_hit.m_eDamageType = e_DamageType::Normal;
        m_hit.m_fAtkK = 1.0f;
    }

    /// The hit points that the hit takes, with exactly these random draws.
    float strike(CChar* attacker, std::deque<float> draws = {}) {
        const ScriptedRandom random(std::move(draws));
        const float before = m_one.hp();
        // The last argument lies behind the victim on the z axis, which is why a knockback slides
        // it towards positive z. The result 0 means that the hit was worked out; failures are
        // negative.
        EXPECT_EQ(m_one.damaged(attacker, 0, m_hit, {}, {0.0f, 5.0f, -1.0f}), 0);
        EXPECT_EQ(random.remaining(), 0u);
        return before - m_one.hp();
    }
    // The kind shares its flag word with others such as Critical, hence the mask.
    e_DamageKind kind() const { return static_cast<e_DamageKind>(m_one.lastDamage().uFlag & e_DamageFlag::KindMask); }

    t_SkillHitData m_hit;
};

TEST_F(Damage, AnAttackRollsEachAttributeThatTheAttackerHas) {
    m_hit.m_fAtkK = 2.0f;
    m_hit.m_fAtkF = 10.0f;
    // A draw of 0.5 lies halfway between the rate 0.8 and 1: 100 * 2 * 0.9 + 10 = 190.
    EXPECT_FLOAT_EQ(strike(&m_other, {0.5f}), 190.0f);
    EXPECT_EQ(m_one.lastDamage().eAttrKind, e_AttributeKind::None);

    m_other.sheet.set(AtkFire, 20.0f);
    m_other.sheet.set(AtkWater, 45.0f);
    m_one.sheet.set(DefWater, 78.0f);
    // The plain part rolls lowest: 200 * 0.8 + 10 = 170. Fire gives 20 * 2 + 10 = 50, and water 45
    // * 2 + 10 = 100, which the defence of 78 halves.
    EXPECT_FLOAT_EQ(strike(&m_other, {0.0f, 1.0f, 1.0f}), 270.0f);
    EXPECT_THAT(m_one.lastDamage().damages, testing::ElementsAre(170.0f, 50.0f, 50.0f, 0.0f, 0.0f, 0.0f));
    // The plain part of 170 is the largest, yet an element is named as soon as one does damage.
    EXPECT_EQ(m_one.lastDamage().eAttrKind, e_AttributeKind::Fire) << "the earlier attribute wins a tie";
}

TEST_F(Damage, ACriticalHitIsDrawnFirst) {
    m_other.sheet.set(CriticalRate, 0.25f);
    m_other.sheet.set(Critical, 0.5f);
    // The first draw decides on the critical hit and a draw equal to the rate still counts: 0.26
    // misses, 0.25 gives 100 * 1.5.
    EXPECT_FLOAT_EQ(strike(&m_other, {0.26f, 1.0f}), 100.0f);
    EXPECT_FLOAT_EQ(strike(&m_other, {0.25f, 1.0f}), 150.0f);
    EXPECT_TRUE(m_one.lastDamage().uFlag & e_DamageFlag::Critical);
}

TEST_F(Damage, EachTypeHasItsFormula) {
    using enum e_DamageType;
    m_hit.m_fAtkF = 640.0f;
    m_hit.m_fAtkK = 0.5f;
    m_hit.m_eAttrKind = e_AttributeKind::Fire;
    m_other.sheet.set(AtkMagBomb, 2.0f);
    m_other.sheet.set(AtkMagSword, 0.25f);
    m_other.sheet.set(AtkFire, 40.0f);
    const struct {
        e_DamageType type;
        CChar* attacker;
        std::deque<float> draws;
        float expected;
    } cases[] = {
        {Attribute, &m_other, {1.0f}, 165.0f}, {Attribute, nullptr, {}, 61.5f},     {Normal, nullptr, {}, 61.5f},
        {Hammer, &m_other, {}, 61.5f},         {Bomb, &m_other, {}, 123.0f},        {Bomb, nullptr, {}, 61.5f},
        {Trap, nullptr, {}, 640.0f},           {HealHP, &m_other, {0.0f}, -680.0f}, {None, &m_other, {}, 0.0f},
    };
    for (const auto& one : cases) {
        // Together the hits take more than 1000, so without refilling the dummy would die on the
        // way.
        m_one.setHp(1000.0f);
        m_hit.m_eDamageType = one.type;
        EXPECT_NEAR(strike(one.attacker, one.draws), one.expected, 1e-3f) << nameOf(one.type);
    }
}

TEST_F(Damage, EveryBlowTakesAtLeastOneAndZeroIsStillAlive) {
    m_one.sheet.set(DefNone, 1e6f);
    m_one.setHp(1.0f);
    // The blow takes the last hit point and leaves 0; only the next one, which goes below 0,
    // kills.
    EXPECT_EQ(strike(&m_other, {0.0f}), 1.0f);
    EXPECT_EQ(m_one.deaths, 0);
    strike(nullptr);
    EXPECT_EQ(m_one.deaths, 1);
    EXPECT_EQ(kind(), e_DamageKind::Dead);
}

TEST_F(Damage, GaugesGiveReactionsUnlessStunnedOrArmoured) {
    m_one.sheet.initializeDmgHd(0.15f, 0.0f);
    m_one.sheet.initializeDown(0.25f, 0.0f);
    m_hit.m_fDmgHdMag = m_hit.m_fDownMag = 1.0f;
    // Each strike takes 100 of 1000 hit points, a tenth. The sums 0.1, 0.2 and 0.3 pass the limit
    // of 0.15 at the second strike and that of 0.25 at the third.
    for (const e_DamageKind expected : {e_DamageKind::None, e_DamageKind::Hard, e_DamageKind::Down}) {
        strike(&m_other, {1.0f});
        EXPECT_EQ(kind(), expected);
    }

    // Now a single strike would be enough to knock the dummy down, so None can only come from the
    // armour, and further below from the stun.
    m_hit.m_fDownMag = 10.0f;
    m_one.sheet.set(SuperArmor, 1.0f);
    strike(&m_other, {1.0f});
    EXPECT_EQ(kind(), e_DamageKind::None);
    m_one.sheet.set(SuperArmor, 0.0f);
    m_one.setStun(1.0f);
    strike(&m_other, {1.0f});
    EXPECT_EQ(kind(), e_DamageKind::None);
}

TEST_F(Damage, KnockbackSlidesAwayByItsPower) {
    strike(nullptr);
    EXPECT_FALSE(m_one.isKnockback());

    // A power of 0.01 still slides by 0.1, the shortest slide.
    for (const auto& [power, slide] : {std::pair{3.0f, 3.0f}, {0.01f, 0.1f}}) {
        m_one.setPosition({});
        m_hit.m_fKnockbackPower = power;
        strike(nullptr);
        EXPECT_TRUE(m_one.isKnockback() && m_one.isNoMove());
        m_one.run(45);
        EXPECT_LT(distance(m_one.position(), Vec3(0.0f, 0.0f, slide)), 1e-4f);
        EXPECT_EQ(m_one.moveType(), e_MoveType::Stop);
    }
}

TEST_F(Damage, AMissingSheetChangesNothing) {
    m_other.hasSheet = false;
    EXPECT_EQ(m_one.damaged(&m_other, 0, m_hit, {}, {}), -4);
    // The same dummy without a sheet is now the one struck, which gives another code than a
    // missing attacker's sheet.
    EXPECT_EQ(m_other.damaged(&m_one, 0, m_hit, {}, {}), -2);
    m_hit.m_eDamageType = e_DamageType::HealHP;
    EXPECT_EQ(m_one.damaged(nullptr, 0, m_hit, {}, {}), -2);
    EXPECT_EQ(m_one.hp(), 1000.0f);
    // In the order of the calls: the first and the third log the cause and then the failed
    // calculation, the second only the cause.
    EXPECT_THAT(m_log.problems(),
                testing::ElementsAre("cAtkStatus == NULL", "calcDamage is illegal:-2", "cStatus == NULL",
                                     "pAtkStatus == NULL", "calcHeal(HP) is illegal:-1"));
}

}  // namespace
}  // namespace brisel::test
