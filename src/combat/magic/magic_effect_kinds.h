/*
 * Names the kinds of modifier and the four places where one can enter the formula. The kinds serve
 * directly as array indexes in CMagicEffectBuffer and CMagicEffectSrcMgr, so they have to run from
 * 0 without gaps, with Num last.
 */
#pragma once

#include <cstdint>

#include "core/records/enum_names.h"

namespace brisel {

// clang-format off
/// What a modifier changes.
enum class e_MagicEffect : uint8_t {
    None, MaxHP,
    // The attack and defence groups keep the same order of elements: AtkNone is 2 and DefNone is
    // 8, so each defence kind lies 6 above its attack kind.
    AtkNone, AtkFire, AtkWater, AtkEarth, AtkLight, AtkDark,
    DefNone, DefFire, DefWater, DefEarth, DefLight, DefDark,
    AtkMagSword, AtkMagTwoHandedSword, AtkMagSpear, AtkMagHammer, AtkMagDagger, AtkMagBomb,
    DefMagSword, DefMagTwoHandedSword, DefMagSpear, DefMagHammer, DefMagDagger, DefMagBomb,
    HPDrain, MoveSpeed, StepSpeed, StepLength, StepRising, StepInvincible, AttackSpeed, RecastSpeed,
    HPRecovery, DamageMag, DamagedMag, SuperArmor, CriticalRate, AntiCriticalRate, Critical,
    PushPower, AntiStan, ChargeTime, ParryTime, BlockMag, ParryMag,
    MoneyBoost, ItemDropBoost, RareDropBoost,
    Num,
};
// clang-format on

/// Where a modifier enters the formula: K terms multiply, F terms add.
enum class e_MagicEffectTerm : uint8_t { K0, F0, K1, F1 };

// Counts the None slot too, so every kind below Num is a valid index.
inline constexpr int MAGIC_EFFECT_NUM = static_cast<int>(e_MagicEffect::Num);

// Repeats the enumerators, so a new kind has to be entered here as well.
BRISEL_ENUM_NAMES(e_MagicEffect, None, MaxHP, AtkNone, AtkFire, AtkWater, AtkEarth, AtkLight, AtkDark, DefNone, DefFire,
                  DefWater, DefEarth, DefLight, DefDark, AtkMagSword, AtkMagTwoHandedSword, AtkMagSpear, AtkMagHammer,
                  AtkMagDagger, AtkMagBomb, DefMagSword, DefMagTwoHandedSword, DefMagSpear, DefMagHammer, DefMagDagger,
                  DefMagBomb, HPDrain, MoveSpeed, StepSpeed, StepLength, StepRising, StepInvincible, AttackSpeed,
                  RecastSpeed, HPRecovery, DamageMag, DamagedMag, SuperArmor, CriticalRate, AntiCriticalRate, Critical,
                  PushPower, AntiStan, ChargeTime, ParryTime, BlockMag, ParryMag, MoneyBoost, ItemDropBoost,
                  RareDropBoost, Num);
// K0 and F0 act on the base, then K1 and F1 on that result: in calc(), base 100 with k0 0.5, f0
// 10, k1 0.1 and f1 5 gives 5 + 1.1 * 160 = 181.
BRISEL_ENUM_NAMES(e_MagicEffectTerm, K0, F0, K1, F1);

}  // namespace brisel
