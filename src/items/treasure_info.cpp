/*
 * Keeps a fixed table that ties treasure kinds to the flags that record them and to the ids of
 * their icon, control, mesh and name. A single find is first converted to its kind, and the kind
 * then selects the row. Descriptions and icons also depend on the player's level in that kind,
 * which is read from `COwnData` at each call. Boss and dungeon keys are recognised by number and
 * have no row, so looking up their row gives null and their ids come out as 0.
 */
#include "items/treasure_info.h"

#include <algorithm>

#include "core/save/own_data.h"
#include "ui/ctrl_base.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

constexpr int BOSS_KEY_FIRST = 160;
constexpr int BOSS_KEY_LAST = 177;
constexpr int DUNGEON_KEY_FIRST = 201;
constexpr uint32_t COMMENT_UPPER = 105;
constexpr int ICON_SLOT_PICTURE = 2;
constexpr int ICON_SLOT_BADGE = 3;
constexpr FiveCC NOT_FOUND_ICON{"qtion"};

// The kinds in the table lie below 256, so the mask leaves them unchanged: `Life` stays 32.
// `KeyBoss`, at 256, would become 0.
uint32_t lowerOf(e_Treasure kind) {
    return static_cast<uint32_t>(kind) & 0xFF;
}

// The index counts from 0, so the text for level 1 is at index 0. The result is empty when there
// is no such text.
std::optional<std::string> commentAt(e_Treasure kind, int levelIndex) {
    return CMessage::item->tryGetValue(MulId::Id(COMMENT_UPPER, levelIndex, static_cast<uint32_t>(kind)));
}

/// The number on a kind's icon; empty for most.
std::string iconCaption(const COwnData& own, e_Treasure kind, int level) {
    switch (kind) {
    case e_Treasure::Life: return std::to_string(level);
    // The level counts all fragments found; the remainder leaves out those that already make up
    // whole hearts.
    case e_Treasure::HeartFragment: return std::to_string(level % COwnData::FRAGMENTS_PER_HEART);
    // The level decides whether a number appears, but the number itself is `own.potion()`. Bombs
    // work the same way.
    case e_Treasure::PotionLevel: return level >= 1 ? std::to_string(own.potion()) : "";
    case e_Treasure::BombLevel: return level >= 1 ? std::to_string(own.bomb()) : "";
    default: return "";
    }
}

}  // namespace

// Mesh and name share one id. `mName` copies `mMesh`, which works because `mMesh` is declared
// before it in the struct.
t_TreasureInfo::t_TreasureInfo(std::string_view sIcon, e_Treasure eKind, e_TreasureId eBegin, e_TreasureId eEnd)
    : mIcon(FiveCC::Id(sIcon)),
      eTreasure(eKind),
      eBeginId(eBegin),
      eEndId(eEnd),
      mCtrl(MulId::Id(250, 250, lowerOf(eKind))),
      mMesh(MulId::Id(5, 0, lowerOf(eKind))),
      mName(mMesh) {}

// Both range ends are mere fillers here; a flag of 0 or more tells `convert` to ignore them.
t_TreasureInfo::t_TreasureInfo(std::string_view sIcon, e_Treasure eKind, int flag)
    : t_TreasureInfo(sIcon, eKind, e_TreasureId::Num, e_TreasureId::Num) {
    idxFlag = flag;
}

std::span<const t_TreasureInfo> CTreasureInfo::all() {
    using Kind = e_Treasure;
    using Id = e_TreasureId;
    // Built on the first call and shared from then on, so spans and row pointers stay valid
    // afterwards. Searches take the first match, so ranges must not overlap and a kind should have
    // one row. `Arrow` and `FairyStone8` to `FairyStone11` have none.
    static const t_TreasureInfo ROWS[] = {
        {"AmltA", Kind::AmuletArmor, Id::ArmorAmulet0, Id::ArmorAmulet7},
        {"AmltF", Kind::AmuletFire, Id::FireAmulet0, Id::FireAmulet7},
        {"AmltW", Kind::AmuletWater, Id::WaterAmulet0, Id::WaterAmulet7},
        {"AmltE", Kind::AmuletEarth, Id::EarthAmulet0, Id::EarthAmulet7},
        {"AmltD", Kind::AmuletDark, Id::DarkAmulet0, Id::DarkAmulet7},
        {"AmltL", Kind::AmuletLight, Id::LightAmulet0, Id::LightAmulet7},
        {"ChrmA", Kind::CharmAttack, Id::AttackCharm0, Id::AttackCharm7},
        {"ChrmF", Kind::CharmFire, Id::FireCharm0, Id::FireCharm7},
        {"ChrmW", Kind::CharmWater, Id::WaterCharm0, Id::WaterCharm7},
        {"ChrmE", Kind::CharmEarth, Id::EarthCharm0, Id::EarthCharm7},
        {"ChrmD", Kind::CharmDark, Id::DarkCharm0, Id::DarkCharm7},
        {"ChrmL", Kind::CharmLight, Id::LightCharm0, Id::LightCharm7},
        {"pwrng", Kind::PowerRing, Id::PowerRing0, Id::PowerRing3},
        {"pot", Kind::PotionLevel, Id::Potion0, Id::Potion3},
        {"Empty", Kind::EmptyBottle, Id::Bottle0, Id::Bottle3},
        {"bomb", Kind::BombLevel, Id::Bomb0, Id::Bomb3},
        {"bmbag", Kind::BombBag, Id::BombBag0, Id::BombBag3},
        {"hmmer", Kind::Hammer, Id::Hammer0, Id::Hammer3},
        {"bow", Kind::Bow, Id::Bow0, Id::Bow3},
        {"cadle", Kind::Candle, Id::Candle0, Id::Candle3},
        {"hook", Kind::Hook, Id::Hook0, Id::Hook3},
        {"heart", Kind::Life, Id::HeartPot0, Id::HeartPot15},
        {"htfrg", Kind::HeartFragment, Id::HeartFragmentTop, Id::HeartFragmentLast},
        {"key02", Kind::KeyNesa, t_Flag::Kind_Story | 20},
        {"key03", Kind::KeyZuvavozur, t_Flag::Kind_Story | 48},
        {"tapes", Kind::Tapestry, t_Flag::Kind_Story | 72},
        {"rufus", Kind::RufusStaff, t_Flag::Kind_Story | 63},
        {"fruit", Kind::Fruit, t_Flag::Kind_Story | 64},
        {"fstn0", Kind::FairyStone0, 0},
        {"fstn1", Kind::FairyStone1, 1},
        {"fstn2", Kind::FairyStone2, 2},
        {"fstn3", Kind::FairyStone3, 3},
        {"fstn4", Kind::FairyStone4, 4},
        {"fstn5", Kind::FairyStone5, 5},
        {"fstn6", Kind::FairyStone6, 6},
        {"fstn7", Kind::FairyStone7, 7},
    };
    return ROWS;
}

e_Treasure CTreasureInfo::convert(e_TreasureId eId) {
    const int number = static_cast<int>(eId);
    for (const t_TreasureInfo& row : all()) {
        // Without the test for a negative flag, the rows that have `Num` at both ends would claim
        // identifier 156.
        if (row.idxFlag < 0 && eId >= row.eBeginId && eId <= row.eEndId) return row.eTreasure;
        // A fairy stone's flag is a treasure identifier too, so a chest can hold one.
        if (row.idxFlag == number && number < DUNGEON_KEY_FIRST) return row.eTreasure;
    }
    // The rows have to be searched first: heart fragments start at 610 and would otherwise pass
    // for dungeon keys. Of the numbers that no row claims, 165 gives `KeyBoss`, 190 gives `Num`
    // and 205 gives `KeyDungeon`.
    if (number >= BOSS_KEY_FIRST && number <= BOSS_KEY_LAST) return e_Treasure::KeyBoss;
    return number < DUNGEON_KEY_FIRST ? e_Treasure::Num : e_Treasure::KeyDungeon;
}

const t_TreasureInfo* CTreasureInfo::get(e_Treasure eId) {
    const auto found = std::ranges::find(all(), eId, &t_TreasureInfo::eTreasure);
    // Separate calls of `all` give spans over the same static array, so their iterators can be
    // compared and the pointer outlives the call.
    return found != all().end() ? &*found : nullptr;
}

uint32_t CTreasureInfo::getTreasureIconCtrlId(e_Treasure eTreasure) {
    const t_TreasureInfo* row = get(eTreasure);
    return row ? row->mCtrl : 0;
}

uint32_t CTreasureInfo::getTreasureNameId(e_Treasure eTreasure) {
    const t_TreasureInfo* row = get(eTreasure);
    return row ? row->mName : 0;
}

uint32_t CTreasureInfo::getTreasureMeshId(e_Treasure eTreasure) {
    const t_TreasureInfo* row = get(eTreasure);
    return row ? row->mMesh : 0;
}

std::optional<std::string> CTreasureInfo::getTreasureComment(e_Treasure eTreasure, bool ignoreLevel) {
    const COwnData* own = COwnData::Instance();
    if (!own) return "null";
    if (ignoreLevel || eTreasure == e_Treasure::HeartFragment) {
        std::optional<std::string> first = commentAt(eTreasure, 0);
        // With `ignoreLevel` a missing text is returned as an empty optional; heart fragments go
        // on to the search by level instead.
        if (first || ignoreLevel) return first;
    }
    // Level 3 tries indices 2, 1 and 0, so a level without its own text borrows that of a lower
    // one. Level 0 skips the loop and gets the literal text "null".
    for (int levelIndex = own->getTreasureLevel(eTreasure) - 1; levelIndex >= 0; --levelIndex) {
        if (std::optional<std::string> comment = commentAt(eTreasure, levelIndex)) return comment;
    }
    return "null";
}

int CTreasureInfo::setTreasureIcon(e_Treasure eTreasure, CWinCtrlBase& icon) {
    const COwnData* own = COwnData::Instance();
    if (!own) return 0;
    const int level = own->getTreasureLevel(eTreasure);
    const t_TreasureInfo* row = get(eTreasure);
    // Hearts and their fragments are always shown, with a count in place of a badge.
    const bool isCounted = eTreasure == e_Treasure::Life || eTreasure == e_Treasure::HeartFragment;
    const bool isShown = row && (isCounted || level >= 1);
    // The badge starts at level 2 with "LV2"; level 1 shows the picture alone.
    const bool hasBadge = isShown && !isCounted && level >= 2;
    icon.setCaption(iconCaption(*own, eTreasure, level));
    icon.setPartId(ICON_SLOT_PICTURE, isShown ? FiveCC(row->mIcon) : NOT_FOUND_ICON);
    icon.setPartId(ICON_SLOT_BADGE, hasBadge ? FiveCC::Id(fmt::format("LV{}", level)) : 0);
    return level;
}

}  // namespace brisel
