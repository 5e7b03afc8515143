/*
 * Defines the numbering of attributes and statuses that tables, counts and loops are built on. The
 * attribute order None to Dark is repeated in the Atk, AtkRate and Def runs, so `operator+` can
 * turn the first status of a run and an attribute into the matching status. The two `Num` values
 * supply the counts, and the name lists at the end repeat the enumerators.
 */
#pragma once

#include <cstdint>

#include "core/records/enum_names.h"

namespace brisel {

/// The element of an attack, a defence or an item.
enum class e_AttributeKind : int8_t { None, Fire, Water, Earth, Light, Dark, Num, Top = Fire };

// clang-format off
/// The values of a status sheet.
enum class e_CharStatus : uint8_t {
    MaxHP,
    // `MaxHP` is 0, so the three runs of six start at 1, 7 and 13. Reordering a run or inserting
    // into it breaks the sums of `operator+`.
    AtkNone, AtkFire, AtkWater, AtkEarth, AtkLight, AtkDark,
    AtkRateNone, AtkRateFire, AtkRateWater, AtkRateEarth, AtkRateLight, AtkRateDark,
    DefNone, DefFire, DefWater, DefEarth, DefLight, DefDark,
    // The weapon runs have seven values and do not follow the numbers of the weapon kinds, so
    // `CCharStatus` maps them by table instead of by addition.
    AtkMagNone, AtkMagSword, AtkMagTwoHandedSword, AtkMagSpear, AtkMagHammer, AtkMagDagger, AtkMagBomb,
    DefMagNone, DefMagSword, DefMagTwoHandedSword, DefMagSpear, DefMagHammer, DefMagDagger, DefMagBomb,
    Critical, CriticalRate,
    DownMag, DmgHdMag, DamageMag, DamagedMag, SuperArmor,
    BlockMag, ParryMag, ChargeTime, ParryTime,
    MoveSpeed, StepLength, StepSpeed, StepRising, StepInvincible,
    AttackSpeed, RecastSpeed, HPRecovery,
    MoneyBoost, ItemDropBoost, RareDropBoost,
    Num,
};
// clang-format on

inline constexpr int ATTRIBUTE_NUM = static_cast<int>(e_AttributeKind::Num);
// This is 55 now, and it follows the enum as long as `Num` stays last.
inline constexpr int CHAR_STATUS_NUM = static_cast<int>(e_CharStatus::Num);

/// The status of an attribute in one of the runs of six: `e_CharStatus::DefNone + e_AttributeKind::Fire` is `DefFire`.
constexpr e_CharStatus operator+(e_CharStatus first, e_AttributeKind attribute) {
    // The range is not checked, so `first` has to be the None status of its run: 13 + 1 is 14,
    // `DefFire`, but 18 + 1, from `DefDark`, runs over into `AtkMagNone`.
    return static_cast<e_CharStatus>(static_cast<int>(first) + static_cast<int>(attribute));
}

/// The six attributes in order, for loops.
inline constexpr e_AttributeKind ALL_ATTRIBUTES[] = {e_AttributeKind::None,  e_AttributeKind::Fire,
                                                     e_AttributeKind::Water, e_AttributeKind::Earth,
                                                     e_AttributeKind::Light, e_AttributeKind::Dark};

// `Top` and `Fire` are both 1, so these two names stand for one value.
BRISEL_ENUM_NAMES(e_AttributeKind, None, Fire, Water, Earth, Light, Dark, Num, Top);
BRISEL_ENUM_NAMES(e_CharStatus, MaxHP, AtkNone, AtkFire, AtkWater, AtkEarth, AtkLight, AtkDark, AtkRateNone,
                  AtkRateFire, AtkRateWater, AtkRateEarth, AtkRateLight, AtkRateDark, DefNone, DefFire, DefWater,
                  DefEarth, DefLight, DefDark, AtkMagNone, AtkMagSword, AtkMagTwoHandedSword, AtkMagSpear, AtkMagHammer,
                  AtkMagDagger, AtkMagBomb, DefMagNone, DefMagSword, DefMagTwoHandedSword, DefMagSpear, DefMagHammer,
                  DefMagDagger, DefMagBomb, Critical, CriticalRate, DownMag, DmgHdMag, DamageMag, DamagedMag,
                  SuperArmor, BlockMag, ParryMag, ChargeTime, ParryTime, MoveSpeed, StepLength, StepSpeed, StepRising,
                  StepInvincible, AttackSpeed, RecastSpeed, HPRecovery, MoneyBoost, ItemDropBoost, RareDropBoost, Num);

}  // namespace brisel
