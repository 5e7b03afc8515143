/*
 * Numbers permanent treasures in two ways: by kind, and by single find, whose number is also that
 * of its flag. Finds of one kind need consecutive numbers, because the treasure table stores just
 * the first and last of them. Both sets of numbers serve beyond this header, as flags or as parts
 * of ids, so an inserted entry shifts the meaning of those after it up to the next explicit value.
 */
#pragma once

#include <cstdint>

#include "core/records/enum_names.h"

namespace brisel {

// clang-format off
/// The kinds of permanent finds. A kind's level is the number of its treasures found.
enum class e_Treasure : uint16_t {
    None,
    AmuletArmor, AmuletFire, AmuletWater, AmuletEarth, AmuletLight, AmuletDark,
    CharmAttack, CharmFire, CharmWater, CharmEarth, CharmLight, CharmDark,
    PowerRing, PotionLevel, EmptyBottle, BombLevel, BombBag, Candle, Hook, Arrow, Bow, Hammer,
    // The explicit values leave gaps between groups: `Hammer` is 22 and `Life` is 32, so a kind
    // added after `Hammer` moves nothing else.
    Life = 32, HeartFragment,
    FairyStone0 = 48, FairyStone1, FairyStone2, FairyStone3, FairyStone4, FairyStone5,
    FairyStone6, FairyStone7, FairyStone8, FairyStone9, FairyStone10, FairyStone11,
    KeyNesa = 64, KeyZuvavozur, Tapestry, RufusStaff, Fruit,
    // These values, 256 and 257, need more than eight bits; code that keeps just the low byte
    // turns them into 0 and 1.
    KeyBoss = 256, KeyDungeon,
    Num,
};

/// The single treasures; each is the number of the flag that records its find.
enum class e_TreasureId : uint16_t {
    // The first stone is number 0, so 0 is a real find and cannot stand for "none".
    FairyStone0, FairyStone1, FairyStone2, FairyStone3, FairyStone4, FairyStone5, FairyStone6, FairyStone7,
    // The heart pots take 8 to 23, directly after the eight stones.
    HeartPot0, HeartPot1, HeartPot2, HeartPot3, HeartPot4, HeartPot5, HeartPot6, HeartPot7,
    HeartPot8, HeartPot9, HeartPot10, HeartPot11, HeartPot12, HeartPot13, HeartPot14, HeartPot15,
    PowerRing0, PowerRing1, PowerRing2, PowerRing3,
    Candle0, Candle1, Candle2, Candle3,
    Hook0, Hook1, Hook2, Hook3,
    BombBag0, BombBag1, BombBag2, BombBag3,
    Bomb0, Bomb1, Bomb2, Bomb3,
    Bottle0, Bottle1, Bottle2, Bottle3,
    Potion0, Potion1, Potion2, Potion3,
    AttackCharm0, AttackCharm1, AttackCharm2, AttackCharm3, AttackCharm4, AttackCharm5, AttackCharm6, AttackCharm7,
    FireCharm0, FireCharm1, FireCharm2, FireCharm3, FireCharm4, FireCharm5, FireCharm6, FireCharm7,
    WaterCharm0, WaterCharm1, WaterCharm2, WaterCharm3, WaterCharm4, WaterCharm5, WaterCharm6, WaterCharm7,
    EarthCharm0, EarthCharm1, EarthCharm2, EarthCharm3, EarthCharm4, EarthCharm5, EarthCharm6, EarthCharm7,
    LightCharm0, LightCharm1, LightCharm2, LightCharm3, LightCharm4, LightCharm5, LightCharm6, LightCharm7,
    DarkCharm0, DarkCharm1, DarkCharm2, DarkCharm3, DarkCharm4, DarkCharm5, DarkCharm6, DarkCharm7,
    ArmorAmulet0, ArmorAmulet1, ArmorAmulet2, ArmorAmulet3, ArmorAmulet4, ArmorAmulet5, ArmorAmulet6, ArmorAmulet7,
    FireAmulet0, FireAmulet1, FireAmulet2, FireAmulet3, FireAmulet4, FireAmulet5, FireAmulet6, FireAmulet7,
    WaterAmulet0, WaterAmulet1, WaterAmulet2, WaterAmulet3, WaterAmulet4, WaterAmulet5, WaterAmulet6, WaterAmulet7,
    EarthAmulet0, EarthAmulet1, EarthAmulet2, EarthAmulet3, EarthAmulet4, EarthAmulet5, EarthAmulet6, EarthAmulet7,
    LightAmulet0, LightAmulet1, LightAmulet2, LightAmulet3, LightAmulet4, LightAmulet5, LightAmulet6, LightAmulet7,
    DarkAmulet0, DarkAmulet1, DarkAmulet2, DarkAmulet3, DarkAmulet4, DarkAmulet5, DarkAmulet6, DarkAmulet7,
    Hammer0, Hammer1, Hammer2, Hammer3,
    Bow0, Bow1, Bow2, Bow3,
    Num,
    // The 36 fragments, 610 to 645 with both ends included, lie beyond `Num`. A number above `Num`
    // can therefore still be a valid find.
    HeartFragmentTop = 610,
    HeartFragmentLast = 645,
};
// clang-format on

static_assert(static_cast<int>(e_TreasureId::Num) == 156);

// This is 258, one past the highest kind and not the count of kinds, because the gaps are
// included. An array of this size can be indexed by any kind below `Num`.
inline constexpr int TREASURE_NUM = static_cast<int>(e_Treasure::Num);

// The names are listed by hand, so a kind added to the enum has to be added here too.
BRISEL_ENUM_NAMES(e_Treasure, None, AmuletArmor, AmuletFire, AmuletWater, AmuletEarth, AmuletLight, AmuletDark,
                  CharmAttack, CharmFire, CharmWater, CharmEarth, CharmLight, CharmDark, PowerRing, PotionLevel,
                  EmptyBottle, BombLevel, BombBag, Candle, Hook, Arrow, Bow, Hammer, Life, HeartFragment, FairyStone0,
                  FairyStone1, FairyStone2, FairyStone3, FairyStone4, FairyStone5, FairyStone6, FairyStone7,
                  FairyStone8, FairyStone9, FairyStone10, FairyStone11, KeyNesa, KeyZuvavozur, Tapestry, RufusStaff,
                  Fruit, KeyBoss, KeyDungeon, Num);

}  // namespace brisel
