/*
 * Keeps a player's statuses in three layers and works out damage, regeneration and step timing
 * from them. Values flow one way: affectEquipMagicEffect() makes the equipment layer from the base
 * layer, then affectMagicEffect() makes the totals from the equipment layer. The order matters,
 * since each stage reads what the one before has written, and a change to a lower layer reaches
 * the totals only when the later stages run again. Regeneration and step figures read the totals,
 * while damage works on the current hit points and two gauges.
 */
#include "characters/player/player_status.h"

#include "characters/char_types.h"
#include "combat/combination_attack.h"
#include "combat/magic/magic_effect_buffer.h"
#include "core/save/own_data.h"

namespace brisel {
namespace {

/// The treasures that raise each attribute's defence and attack are numbered from these.
constexpr int FIRST_DEFENCE_TREASURE = 1;
// The attribute's number is added to the first treasure's: attribute 2 reads treasure 3 for
// defence and treasure 9 for attack.
constexpr int FIRST_ATTACK_TREASURE = 7;
constexpr int DEFENCE_PER_LEVEL = 10;
constexpr int ATTACK_PER_LEVEL = 5;

bool isKnownStatus(e_CharStatus eStatus) {
    // Num is the count and not a status, so it is refused too. After a refusal the readers give 0
    // and the writers change nothing.
    if (eStatus < e_CharStatus::Num) return true;
    log::error("char status id is illegal:{}", static_cast<int>(eStatus));
    return false;
}

float readStatus(std::span<const float> values, e_CharStatus eStatus) {
    return isKnownStatus(eStatus) ? values[static_cast<size_t>(eStatus)] : 0.0f;
}

void writeStatus(std::span<float> values, e_CharStatus eStatus, float value) {
    if (isKnownStatus(eStatus)) values[static_cast<size_t>(eStatus)] = value;
}

void addToStatus(std::span<float> values, e_CharStatus eStatus, float value) {
    if (isKnownStatus(eStatus)) values[static_cast<size_t>(eStatus)] += value;
}

/// Each level is worth two more than the one before.
float treasureBonus(int firstTreasure, e_AttributeKind eAttribute, int perLevel) {
    const COwnData* own = COwnData::Instance();
    const int level =
        own ? own->getTreasureLevel(static_cast<e_Treasure>(firstTreasure + static_cast<int>(eAttribute))) : 0;
    // At 10 per level, level 3 gives 30 + 6 = 36, which is 10 + 12 + 14. Level 0, also used when
    // there is no own data, gives 0.
    return static_cast<float>(level * perLevel + level * (level - 1));
}

/// True when the gauge has run out, and so has been refilled.
bool drainGauge(CCharStatus::t_RateHp& gauge, float amount) {
    gauge.now -= amount;
    // A gauge at exactly 0 has not run out yet.
    if (gauge.now >= 0.0f) return false;
    // The maximum itself is scaled at each refill: with a maximum of 100 and a mag of 1.5 the next
    // gauges hold 150 and then 225. Any amount drained below 0 is dropped, not carried over.
    gauge.now = gauge.max = gauge.max * gauge.mag;
    return true;
}

}  // namespace

void CPlayerStatus::clear() {
    // Only the three layers are reset; hit points, gauges and the attack chain keep their values.
    m_aBaseStatus = m_aEquipStatus = m_aStatus = {};
}

float CPlayerStatus::get(int, e_CharStatus eStatus) const {
    return readStatus(m_aStatus, eStatus);
}

float CPlayerStatus::getBase(int, e_CharStatus eStatus) const {
    return readStatus(m_aBaseStatus, eStatus);
}

float CPlayerStatus::getEquip(int, e_CharStatus eStatus) const {
    return readStatus(m_aEquipStatus, eStatus);
}

void CPlayerStatus::set(e_CharStatus eStatus, float fValue) {
    writeStatus(m_aStatus, eStatus, fValue);
}

void CPlayerStatus::setBase(e_CharStatus eStatus, float fValue) {
    writeStatus(m_aBaseStatus, eStatus, fValue);
}

void CPlayerStatus::setEquip(e_CharStatus eStatus, float fValue) {
    writeStatus(m_aEquipStatus, eStatus, fValue);
}

void CPlayerStatus::add(e_CharStatus eStatus, float fValue) {
    addToStatus(m_aStatus, eStatus, fValue);
}

void CPlayerStatus::addBase(e_CharStatus eStatus, float fValue) {
    addToStatus(m_aBaseStatus, eStatus, fValue);
}

void CPlayerStatus::addEquip(e_CharStatus eStatus, float fValue) {
    addToStatus(m_aEquipStatus, eStatus, fValue);
}

void CPlayerStatus::affectEquipMagicEffect(const CMagicEffectBuffer& cBuffer) {
    for (const t_AffectTable& row : s_aAffectTable) {
        const float base = getBase(0, row.eChar);
        setEquip(row.eChar, row.mag ? cBuffer.calc2(base, row.eMagic) : cBuffer.calc(base, row.eMagic));
    }
    // Must follow the loop: setEquip() would overwrite the bonuses, and the attack test inside
    // reads the values that the loop has just made.
    addTreasureBonuses();
}

void CPlayerStatus::addTreasureBonuses() {
    for (const e_AttributeKind eAttribute : ALL_ATTRIBUTES) {
        const e_CharStatus attack = e_CharStatus::AtkNone + eAttribute;
        // A treasure strengthens an attack attribute that is already there but never adds a new
        // one: an attack of 0 stays 0 at any treasure level. Defence has no such condition.
        if (getEquip(0, attack) > 0.0f)
            addEquip(attack, treasureBonus(FIRST_ATTACK_TREASURE, eAttribute, ATTACK_PER_LEVEL));
        addEquip(e_CharStatus::DefNone + eAttribute,
                 treasureBonus(FIRST_DEFENCE_TREASURE, eAttribute, DEFENCE_PER_LEVEL));
    }
}

void CPlayerStatus::affectMagicEffect(const CMagicEffectBuffer& cBuffer) {
    // Each total is worked out from the equipment value and not from the previous total, so
    // repeated calls do not compound the effects.
    for (const t_AffectTable& row : s_aAffectTable) set(row.eChar, cBuffer.calc(getEquip(0, row.eChar), row.eMagic));
}

float CPlayerStatus::getDefence(e_AttributeKind eAttributeKind, e_WeaponType eWeaponType) const {
    return getDefence(0, eAttributeKind, eWeaponType);
}

e_DamageKind CPlayerStatus::damaged(int, float fDamage, float fDown, float fDamageHard) {
    m_fNowHP -= fDamage;
    // Hit points of exactly 0 are still alive: 30 damage on 30 leaves 0, and 31 kills. A fatal
    // blow returns before either gauge is touched.
    if (m_fNowHP < 0.0f) return e_DamageKind::Dead;
    if (drainGauge(m_downHp, fDamage * fDown)) return e_DamageKind::Down;
    // Reached only if the blow did not knock the player down, so a blow that does leaves this
    // gauge as it was.
    return drainGauge(m_dmgHdHp, fDamage * fDamageHard) ? e_DamageKind::Hard : e_DamageKind::None;
}

float CPlayerStatus::recover(float fBase, float fMax, e_CharStatus eRecoverStatus) const {
    // Below 0 means dead to damaged(), so regeneration must not lift the value back. A negative
    // recovery rate, in turn, stops at 0 and cannot kill.
    if (fBase < 0.0f) return fBase;
    return std::max(0.0f, std::min(fBase + get(0, eRecoverStatus) * deltaTime(), fMax));
}

void CPlayerStatus::update() {
    m_fNowHP = recover(m_fNowHP, m_fMaxHP, e_CharStatus::HPRecovery);
}

float CPlayerStatus::stepLength() const {
    // The status is a factor on the default, not a length: 1.2 makes the step a fifth longer.
    return get(0, e_CharStatus::StepLength) * PlayerDefault::StepLength;
}

float CPlayerStatus::stepRisingTime() const {
    return get(0, e_CharStatus::StepRising) * PlayerDefault::StepRisingTime;
}

float CPlayerStatus::stepInvincibleTime(float stepSpeed) const {
    constexpr float INVINCIBLE_SHARE = 0.5f;
    // Length over speed is the step's duration, and half of it is the basis. A length of 3 at
    // speed 6 lasts 0.5 seconds, so a status of 1.2 gives 0.3. It relies on a speed other than 0.
    return stepLength() / stepSpeed * INVINCIBLE_SHARE * get(0, e_CharStatus::StepInvincible);
}

void CPlayerStatus::setAttackId(uint32_t mId) {
    // The exchange stores the new identifier and compares the old one in a single step, so the
    // table is searched only on a change.
    if (std::exchange(m_mCombinationAttack, mId) == mId) return;
    if (const CCombinationAttackMgr* table = CCombinationAttackMgr::Instance()) m_tCombinationAttack = table->find(mId);
}

}  // namespace brisel
