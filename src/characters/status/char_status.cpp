/*
 * Holds the lookup tables and the arithmetic that status sheets share. An attribute or a weapon
 * kind picks a status from a table, and `getDefence` multiplies two statuses found that way, read
 * through the virtual `get` of the concrete sheet. `s_aAffectTable` pairs statuses with the magic
 * effects that change them. The other methods size the gauges and turn values into numbers for
 * display.
 */
#include "characters/status/char_status.h"

#include <algorithm>

#include "core/maths/saturate.h"

namespace brisel {
namespace {

using Status = e_CharStatus;
using Magic = e_MagicEffect;

constexpr bool SHARE_ONLY = true;

}  // namespace

// Indexed by `e_AttributeKind`, so the order must stay None to Dark: Water is 2 and gives
// `AtkWater`.
const std::array<e_CharStatus, ATTRIBUTE_NUM> CCharStatus::s_aAttackMaxStatus = {
    Status::AtkNone, Status::AtkFire, Status::AtkWater, Status::AtkEarth, Status::AtkLight, Status::AtkDark};

const std::array<e_CharStatus, ATTRIBUTE_NUM> CCharStatus::s_aDefenceStatus = {
    Status::DefNone, Status::DefFire, Status::DefWater, Status::DefEarth, Status::DefLight, Status::DefDark};

// Indexed by the number of the weapon kind, whose order differs from that of the statuses: the
// bomb is 1 here but comes last there. Kinds 0, 2 and 3 share `AtkMagNone`.
const std::array<e_CharStatus, 9> CCharStatus::s_aWeaponAtkMagStatus = {
    Status::AtkMagNone,           Status::AtkMagBomb,  Status::AtkMagNone,   Status::AtkMagNone,  Status::AtkMagSword,
    Status::AtkMagTwoHandedSword, Status::AtkMagSpear, Status::AtkMagHammer, Status::AtkMagDagger};

const std::array<e_CharStatus, 9> CCharStatus::s_aWeaponDefMagStatus = {
    Status::DefMagNone,           Status::DefMagBomb,  Status::DefMagNone,   Status::DefMagNone,  Status::DefMagSword,
    Status::DefMagTwoHandedSword, Status::DefMagSpear, Status::DefMagHammer, Status::DefMagDagger};

// A new row needs the size raised here and in the header. A size above the number of rows would
// leave zeroed rows at the end, which name `MaxHP`. Statuses without a row, such as `BlockMag` or
// `ChargeTime`, are paired with no effect.
const std::array<t_AffectTable, 38> CCharStatus::s_aAffectTable = {{
    {Status::MaxHP, Magic::MaxHP},
    {Status::CriticalRate, Magic::CriticalRate},
    {Status::MoveSpeed, Magic::MoveSpeed},
    {Status::StepSpeed, Magic::StepSpeed},
    {Status::StepLength, Magic::StepLength},
    {Status::StepRising, Magic::StepRising},
    {Status::StepInvincible, Magic::StepInvincible},
    {Status::HPRecovery, Magic::HPRecovery},
    {Status::AtkFire, Magic::AtkFire, SHARE_ONLY},
    {Status::AtkWater, Magic::AtkWater, SHARE_ONLY},
    {Status::AtkEarth, Magic::AtkEarth, SHARE_ONLY},
    {Status::AtkLight, Magic::AtkLight, SHARE_ONLY},
    {Status::AtkDark, Magic::AtkDark, SHARE_ONLY},
    {Status::AtkNone, Magic::AtkNone},
    {Status::DefFire, Magic::DefFire, SHARE_ONLY},
    {Status::DefWater, Magic::DefWater, SHARE_ONLY},
    {Status::DefEarth, Magic::DefEarth, SHARE_ONLY},
    {Status::DefLight, Magic::DefLight, SHARE_ONLY},
    {Status::DefDark, Magic::DefDark, SHARE_ONLY},
    {Status::DefNone, Magic::DefNone},
    {Status::AtkMagSword, Magic::AtkMagSword},
    {Status::AtkMagTwoHandedSword, Magic::AtkMagTwoHandedSword},
    {Status::AtkMagSpear, Magic::AtkMagSpear},
    {Status::AtkMagHammer, Magic::AtkMagHammer},
    {Status::AtkMagDagger, Magic::AtkMagDagger},
    {Status::AtkMagBomb, Magic::AtkMagBomb},
    {Status::DefMagSword, Magic::DefMagSword},
    {Status::DefMagTwoHandedSword, Magic::DefMagTwoHandedSword},
    {Status::DefMagSpear, Magic::DefMagSpear},
    {Status::DefMagHammer, Magic::DefMagHammer},
    {Status::DefMagDagger, Magic::DefMagDagger},
    {Status::DefMagBomb, Magic::DefMagBomb},
    {Status::DamagedMag, Magic::DamagedMag},
    {Status::DamageMag, Magic::DamageMag},
    {Status::SuperArmor, Magic::SuperArmor},
    {Status::ItemDropBoost, Magic::ItemDropBoost},
    {Status::RareDropBoost, Magic::RareDropBoost, SHARE_ONLY},
    {Status::MoneyBoost, Magic::MoneyBoost},
}};

CCharStatus::t_RateHp CCharStatus::initializeRateHp(float rate, float mag) const {
    // Uses the maximum hit points of this moment, so they have to be set first. With 1000 of them,
    // a rate of 0.2 and a `mag` of 0.5, the gauge starts full at 200 and its factor is 1.5, which
    // makes 300 the next size.
    const float size = m_fMaxHP * rate;
    return {size, size, mag + 1.0f};
}

float CCharStatus::getDefence(int iPart, e_AttributeKind eAtkAttribute, e_WeaponType eWeaponType) const {
    float defence = 1.0f;
    const auto attribute = static_cast<uint8_t>(eAtkAttribute);
    // The cast turns a negative attribute into 128 or more, so it fails this test as `Num` does,
    // and the defence stays 1 before the weapon's factor.
    if (attribute < s_aDefenceStatus.size()) defence = get(iPart, s_aDefenceStatus[attribute]);
    if (eWeaponType > e_WeaponType::None && eWeaponType < e_WeaponType::Num) {
        defence *= get(iPart, getWeaponDefMag(eWeaponType));
    }
    // A defence of 0.8 with a weapon factor of 0.5 would give 0.4, and dividing by that would
    // raise the damage instead of lowering it.
    return std::max(1.0f, defence);
}

e_CharStatus CCharStatus::getWeaponAtkMag(e_WeaponType eWeaponType) {
    const auto index = static_cast<uint32_t>(eWeaponType);
    return index < s_aWeaponAtkMagStatus.size() ? s_aWeaponAtkMagStatus[index] : Status::AtkMagNone;
}

e_CharStatus CCharStatus::getWeaponDefMag(e_WeaponType eWeaponType) {
    const auto index = static_cast<uint32_t>(eWeaponType);
    return index < s_aWeaponDefMagStatus.size() ? s_aWeaponDefMagStatus[index] : Status::DefMagNone;
}

int CCharStatus::getStatusValue(float val) {
    if (val == 0.0f) return 0;
    // 0.3 shows as 1, and so does a negative value; `saturate` converts only numbers from 1 up.
    return val < 1.0f ? 1 : saturate(val);
}

}  // namespace brisel
