// How much a hit hurts.

#include "characters/actor/char.h"
#include "characters/status/char_status.h"
#include "combat/abnormal_state.h"
#include "combat/skill_data.h"
#include "engine/maths/random.h"

namespace brisel {
namespace {

/// Added to every defence, so that the first points of it count for little.
constexpr float DEFENCE_OFFSET = 50.0f;
// With a defence of 14 the quotient is 64 / (14 + 50) = 1, so the power passes unchanged; a lower
// defence amplifies the hit and a higher one weakens it.
constexpr float ATTACK_SCALE = 64.0f;
constexpr float FIXED_SCALE = 6.15f;
// The floor that finishDamage() puts under a total, so even a result of zero or less costs one
// point.
constexpr float LEAST_DAMAGE = 1.0f;

/// Between the attack of that attribute and the share of it that its attack rate gives.
float rollAttack(const CCharStatus& sheet, int iPart, e_AttributeKind eAttribute) {
    // The rate is looked up at the same offset as the attack, so both rows of e_CharStatus must
    // list the attributes in the same order. An attack of 100 with a rate of 0.8 and a random
    // value of 0.5 gives 80 + 0.5 * 20 = 90.
    const float most = sheet.get(iPart, e_CharStatus::AtkNone + eAttribute);
    const float least = most * sheet.get(iPart, e_CharStatus::AtkRateNone + eAttribute);
    return least + engine::randomValue() * (most - least);
}

/// Hit data come from files.
e_AttributeKind knownAttribute(e_AttributeKind eAttribute) {
    // The result is used as an index into damages[]. The unsigned cast turns a negative value into
    // a large one, so a single comparison catches both ends.
    return static_cast<uint8_t>(eAttribute) < ATTRIBUTE_NUM ? eAttribute : e_AttributeKind::None;
}

// The entries of damages[] are not touched here; damaged() calls initialize() before it starts a
// calculation.
void beginDamage(CChar::t_Damage& rDamage, e_AttributeKind eAttribute) {
    rDamage.uFlag = 0;
    rDamage.eAttrKind = eAttribute;
    rDamage.fDamage = 0.0f;
}

/// 0 when both have a sheet, else the formula's result.
int checkSheets(const CChar& struck, const CChar* attacker) {
    // A null attacker passes, since the struck character's sheet is then the only one needed. The
    // formulas dereference the sheets without a further test, so this has to run before them.
    if (!struck.status()) {
        log::error("cDefStatus == NULL");
        return -1;
    }
    if (attacker && !attacker->status()) {
        log::error("cAtkStatus == NULL");
        return -2;
    }
    return 0;
}

}  // namespace

// Works out the hit into m_tDamage, applies it, settles abnormal states and death, and then hands
// over to damageProcess(), which reads the same m_tDamage. A negative result means that the hit
// was dropped before any of the later steps.
int CChar::damaged(CChar* cAttacker, int iPart, const t_SkillHitData& tHitData, Vec3 posHit, Vec3 posAtk) {
    if (!status()) {
        log::error("cStatus == NULL");
        return -2;
    }
    m_tDamage.initialize();
    if (tHitData.m_eDamageType == e_DamageType::HealHP) {
        if (const int result = calcHeal(m_tDamage, iPart, cAttacker, tHitData); result != 0) {
            log::error("calcHeal(HP) is illegal:{}", result);
            return -2;
        }
        setHp(hp() + m_tDamage.fDamage);
    } else if (tHitData.m_eDamageType == e_DamageType::None) {
        // Health stays as it is, but the abnormal effect below is still added and the hit effect
        // still played.
        m_tDamage.uFlag = e_DamageFlag::NoKnockback;
    } else {
        if (const int result = calcDamageByType(iPart, cAttacker, tHitData); result != 0) {
            log::error("calcDamage is illegal:{}", result);
            return -4;
        }
        // The kind shares uFlag with the critical and knockback bits, and kindOf() masks it out
        // again. It has to be added after the calculation, because beginDamage() resets the flags.
        const e_DamageKind kind = onDamaged(iPart, m_tDamage.fDamage, tHitData.m_fDmgHdMag, tHitData.m_fDownMag);
        m_tDamage.uFlag |= static_cast<uint16_t>(kind);
    }

    // Added before the death test, so that onDead() also clears the state which a killing hit
    // brings.
    if (tHitData.m_mAbnormalEffectId != 0) m_cAbnormalStateBuffer->add(tHitData.m_mAbnormalEffectId, 0.0f);
    if (isDead()) {
        onDead(cAttacker);
        if (cAttacker) cAttacker->onDefeat(this);
    }
    damageProcess(cAttacker, tHitData, posHit, posAtk);
    return 0;
}

// Chooses between three formulas: all attributes of the attacker, one given attribute, or a fixed
// amount that ignores the attacker's attack values.
int CChar::calcDamageByType(int iPart, CChar* cAttacker, const t_SkillHitData& tHitData) {
    switch (tHitData.m_eDamageType) {
    case e_DamageType::Attribute:
        // Weapon magnification and defence are those of a sword, whatever the attacker holds.
        return calcDamage(m_tDamage, iPart, cAttacker, tHitData, e_WeaponType::Sword, tHitData.m_eAttrKind, 1.0f);
    case e_DamageType::Hammer:
        return calcDamage(m_tDamage, iPart, tHitData, e_WeaponType::Hammer, e_AttributeKind::None, 1.0f);
    case e_DamageType::Bomb: {
        // The magnification is all that a bomb takes from its owner, so a missing owner or sheet
        // just means a factor of 1.
        const CCharStatus* sheet = cAttacker ? cAttacker->status() : nullptr;
        const float mag = sheet ? sheet->get(0, e_CharStatus::AtkMagBomb) : 1.0f;
        return calcDamage(m_tDamage, iPart, tHitData, e_WeaponType::Bomb, e_AttributeKind::None, mag);
    }
    default: return calcDamage(m_tDamage, iPart, cAttacker, tHitData);
    }
}

// Rolls each attribute that the attacker has and adds them up. Amounts of 80 for None and 12 and
// 30 for two others give 122, and the hit is labelled with the attribute of the 30.
int CChar::calcDamage(t_Damage& rDamage, int iPart, CChar* cAttacker, const t_SkillHitData& tHitData) {
    if (!cAttacker) return calcDamage(rDamage, iPart, tHitData, e_WeaponType::None, tHitData.m_eAttrKind, 1.0f);
    beginDamage(rDamage, e_AttributeKind::None);
    if (const int failure = checkSheets(*this, cAttacker)) return failure;

    const CCharStatus& attack = *cAttacker->status();
    // Rolled once ahead of the loop, so the whole hit is critical or none of it is.
    const float critical = rollCritical(rDamage, iPart, attack);
    float largest = -1.0f;
    for (const e_AttributeKind eAttribute : ALL_ATTRIBUTES) {
        float& shown = rDamage.damages[static_cast<size_t>(eAttribute)];
        // Without this skip, m_fAtkF would deal damage in attributes that the attacker doesn't
        // have, as rollAttribute() adds it whatever the attack.
        if (attack.get(iPart, e_CharStatus::AtkNone + eAttribute) == 0.0f) {
            shown = 0.0f;
            continue;
        }
        const float amount = critical * rollAttribute(iPart, *cAttacker, tHitData, attack.weaponType(), eAttribute);
        if (amount > 0.0f) shown = amount;
        if (eAttribute != e_AttributeKind::None && amount > largest) {
            largest = amount;
            rDamage.eAttrKind = eAttribute;
        }
        rDamage.fDamage += amount;
    }
    // The floor applies to the total alone; the entries in damages[] keep their small values,
    // which showDamageNumbers() raises one by one.
    finishDamage(rDamage, tHitData);
    return 0;
}

int CChar::calcDamage(t_Damage& rDamage, int iPart, CChar* cAttacker, const t_SkillHitData& tHitData, e_WeaponType eWT,
                      e_AttributeKind eAttrKind, float mag) {
    if (!cAttacker) return calcDamage(rDamage, iPart, tHitData, eWT, eAttrKind, mag);
    beginDamage(rDamage, e_AttributeKind::None);
    if (const int failure = checkSheets(*this, cAttacker)) return failure;

    const float critical = rollCritical(rDamage, iPart, *cAttacker->status());
    rDamage.eAttrKind = knownAttribute(eAttrKind);
    rDamage.fDamage = rollAttribute(iPart, *cAttacker, tHitData, eWT, rDamage.eAttrKind) * critical * mag;
    finishDamage(rDamage, tHitData);
    // Stored after finishDamage(), so the number shown includes the floor.
    rDamage.damages[static_cast<size_t>(rDamage.eAttrKind)] = rDamage.fDamage;
    return 0;
}

// Uses m_fAtkF alone: no random roll, no critical and no magic of either side. An m_fAtkF of 1000
// against a defence of 73 gives 1000 * 6.15 / 123 = 50.
int CChar::calcDamage(t_Damage& rDamage, int iPart, const t_SkillHitData& tHitData, e_WeaponType eWT,
                      e_AttributeKind eAttrKind, float mag) {
    beginDamage(rDamage, knownAttribute(eAttrKind));
    if (const int failure = checkSheets(*this, nullptr)) return failure;

    rDamage.fDamage = tHitData.m_fAtkF * mag;
    // A trap's amount ignores defence, so a share of the maximum health, as takeFallDamage() sets
    // it, arrives undiminished.
    if (tHitData.m_eDamageType != e_DamageType::Trap) {
        rDamage.fDamage =
            rDamage.fDamage * FIXED_SCALE / (status()->getDefence(iPart, eAttrKind, eWT) + DEFENCE_OFFSET);
    }
    finishDamage(rDamage, tHitData);
    rDamage.damages[static_cast<size_t>(rDamage.eAttrKind)] = rDamage.fDamage;
    return 0;
}

int CChar::calcHeal(t_Damage& rDamage, int, CChar* cAttacker, const t_SkillHitData& tHitData) {
    beginDamage(rDamage, e_AttributeKind::None);
    rDamage.uFlag = e_DamageFlag::NoKnockback;
    const CCharStatus* healer = cAttacker ? cAttacker->status() : nullptr;
    if (!healer) {
        log::error("pAtkStatus == NULL");
        return -1;
    }
    rDamage.fDamage = rollAttack(*healer, 0, e_AttributeKind::None) * tHitData.m_fAtkK + tHitData.m_fAtkF;
    return 0;
}

float CChar::rollCritical(t_Damage& rDamage, int iPart, const CCharStatus& attack) const {
    const float chance =
        attack.get(iPart, e_CharStatus::CriticalRate) - m_cMEB.calc(0.0f, e_MagicEffect::AntiCriticalRate);
    // The first test is needed for a chance of 0: a random value of exactly 0 is not greater than
    // it and would count as critical.
    if (chance <= 0.0f || engine::randomValue() > chance) return 1.0f;
    rDamage.uFlag |= e_DamageFlag::Critical;
    // The sheet holds the extra share, so 0.5 makes the hit 1.5 times as strong.
    return attack.get(iPart, e_CharStatus::Critical) + 1.0f;
}

// Both characters must have a sheet. With a weapon factor of 1, a power of 100 and a defence of
// 50, the raw amount is 100 * 64 / 100 = 64, before magic on both sides changes it.
float CChar::rollAttribute(int iPart, const CChar& attacker, const t_SkillHitData& tHitData, e_WeaponType eWT,
                           e_AttributeKind eAttrKind) const {
    const CCharStatus& attack = *attacker.status();
    const float weapon = attack.get(iPart, CCharStatus::getWeaponAtkMag(eWT));
    const float power = rollAttack(attack, iPart, eAttrKind) * tHitData.m_fAtkK + tHitData.m_fAtkF;
    const float raw = weapon * power * ATTACK_SCALE / (status()->getDefence(iPart, eAttrKind, eWT) + DEFENCE_OFFSET);
    return attacker.magic().calc(raw, e_MagicEffect::DamageMag) * m_cMEB.calc(1.0f, e_MagicEffect::DamagedMag);
}

void CChar::finishDamage(t_Damage& rDamage, const t_SkillHitData& tHitData) const {
    rDamage.fDamage = std::max(LEAST_DAMAGE, rDamage.fDamage);
    // A power of 0 has to be flagged here, because knockAway() raises any power to
    // WEAKEST_KNOCKBACK and would still push.
    if (isSuperArmor() || tHitData.m_fKnockbackPower == 0.0f) rDamage.uFlag |= e_DamageFlag::NoKnockback;
}

e_DamageKind CChar::onDamaged(int iPart, float fDamage, float magDmgHd, float magDown) {
    CCharStatus* sheet = status();
    if (!sheet) {
        log::error("pStatus == NULL");
        return e_DamageKind::None;
    }
    // Read before the sheet takes the hit, so the answer is the one that held when it struck.
    const bool hasSuperArmor = sheet->get(0, e_CharStatus::SuperArmor) > 0.0f;
    // During a stun a hit still costs health but adds nothing towards the next fall or flinch.
    const float down = isStun() ? 0.0f : sheet->get(iPart, e_CharStatus::DownMag) * magDown;
    const float hold = isStun() ? 0.0f : sheet->get(iPart, e_CharStatus::DmgHdMag) * magDmgHd;
    const e_DamageKind kind = sheet->damaged(iPart, fDamage, down, hold);
    // Super armour hides whatever kind the sheet reports, so react() starts no reaction skill;
    // damaged() finds a death through isDead() instead.
    return hasSuperArmor ? e_DamageKind::None : kind;
}

int CChar::onDead(CChar*) {
    m_cAbnormalStateBuffer->clear();
    return 0;
}

}  // namespace brisel
