#pragma once

#include <cstdint>

#include "characters/status/status_kinds.h"
#include "core/records/enum_names.h"

namespace brisel {

/// What an item is. The `...Top` and `...Last` names mark the ends of a group (the last is exclusive).
enum class e_ItemCategory : int32_t {
    None = 0,
    HeavyArmor = 1,
    LightArmor,
    Robe,
    ArmorLast,
    Helm = 8,
    Hat,
    Ciclet,
    HeadLast,
    Hook = 12,
    Bomb,
    Candle,
    Bow,
    Sword = 16,
    TwoHandedSword,
    Spear,
    Hammer,
    Dagger,
    WeaponLast,
    Shield = 24,
    Num,
    ArmorTop = HeavyArmor,
    HeadTop = Helm,
    ItemTop = Hook,
    ItemLast = Sword,
    WeaponTop = Sword,
};

/// The four slots of an equipment set; `Num` also stands for "no part".
enum class e_EquipPart : uint8_t { Weapon, Shield, Armor, Head, Num };

enum class e_WeaponType : int32_t { None, Bomb, Hook, Bow, Sword, TwoHandedSword, Spear, Hammer, Dagger, Num };

inline constexpr int EQUIP_PART_NUM = static_cast<int>(e_EquipPart::Num);
inline constexpr int EQUIP_SET_NUM = 9;
inline constexpr int ITEM_RANK_NUM = 5;

BRISEL_ENUM_NAMES(e_ItemCategory, None, HeavyArmor, LightArmor, Robe, ArmorLast, Helm, Hat, Ciclet, HeadLast, Hook,
                  Bomb, Candle, Bow, Sword, TwoHandedSword, Spear, Hammer, Dagger, WeaponLast, Shield, Num, ArmorTop,
                  HeadTop, ItemTop, ItemLast, WeaponTop);
BRISEL_ENUM_NAMES(e_EquipPart, Weapon, Shield, Armor, Head, Num);
BRISEL_ENUM_NAMES(e_WeaponType, None, Bomb, Hook, Bow, Sword, TwoHandedSword, Spear, Hammer, Dagger, Num);

}  // namespace brisel
