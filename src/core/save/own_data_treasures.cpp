/*
 * Works out treasure levels from the flags, and from the levels the limits for potions and bombs
 * and the player's base values. The levels live in `m_aTreasureLevel` and are not part of the save
 * record, so `calcTreasureLevel` has to run after a load and after a treasure flag changes. It
 * compares the levels before and after the recount to decide what to refill and refresh.
 */
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "core/save/own_data_windows.h"
#include "items/inventory/equip_item_box.h"
#include "items/treasure_info.h"

namespace brisel {
namespace {

constexpr int INVENTORY_CAPACITY = 100;
constexpr int STARTING_HEARTS = 3;
constexpr float HP_PER_HEART = 100.0f;
constexpr int BOMBS_PER_BAG = 4;
constexpr int ATTACK_PER_CHARM = 5;
constexpr int DEFENCE_PER_AMULET = 10;

/// Owning the first raises the level of the second by one.
constexpr std::pair<e_Treasure, e_Treasure> TOOL_SUPPLIES[] = {{e_Treasure::Bow, e_Treasure::Arrow},
                                                               {e_Treasure::EmptyBottle, e_Treasure::PotionLevel},
                                                               {e_Treasure::BombBag, e_Treasure::BombLevel}};

// Relies on the treasures of one family standing in the same order as the attribute kinds.
e_Treasure ofAttribute(e_Treasure plain, e_AttributeKind attribute) {
    return static_cast<e_Treasure>(static_cast<int>(plain) + static_cast<int>(attribute));
}

/// Each further charm or amulet is worth two more than the one before.
float risingBonus(int level, int first) {
    // Three charms with a first value of 5 give 15 + 6 = 21, which is 5 + 7 + 9. Level 0 gives 0.
    return static_cast<float>(first * level + level * (level - 1));
}

}  // namespace

void COwnData::calcTreasureLevel(bool updateEquipItemBox) {
    // Read before the recount, which overwrites the levels these are computed from.
    const int potionsBefore = maxPotion();
    const int bombsBefore = maxBomb();
    const int heartsBefore = getTreasureLevel(e_Treasure::Life);
    const auto levelsBefore = m_aTreasureLevel;
    countTreasures();
    m_cItemBox.initialize(0, INVENTORY_CAPACITY);

    if (updateEquipItemBox && m_aTreasureLevel != levelsBefore) {
        // Filled before the shortcut bar is refreshed, which shows their numbers.
        if (maxPotion() != potionsBefore) setPotion(maxPotion());
        if (maxBomb() != bombsBefore) setBomb(maxBomb());
        applyTreasureLevels();
    }
    CPlayer* player = currentPlayer();
    // Fills his health whenever the number of hearts changes, whatever the argument says.
    // Fragments short of a full heart change nothing.
    if (player && getTreasureLevel(e_Treasure::Life) != heartsBefore) player->setHp(player->maxhp());
}

void COwnData::countTreasures() {
    m_aTreasureLevel = {};
    for (const t_TreasureInfo& row : CTreasureInfo::all()) {
        m_aTreasureLevel[static_cast<size_t>(row.eTreasure)] =
            row.idxFlag >= 0 ? checkFlag(row.idxFlag)
                             : countFlagRange(static_cast<int>(row.eBeginId), static_cast<int>(row.eEndId));
    }
    // Has to follow the loop above, whose assignments would wipe out the extra level. A bow with
    // two arrow flags set gives arrow level 3.
    for (const auto& [tool, supply] : TOOL_SUPPLIES) {
        if (storedLevel(tool) >= 1) ++m_aTreasureLevel[static_cast<size_t>(supply)];
    }
}

void COwnData::applyTreasureLevels() {
    // The sets come first, so that the player's `updateEquip` finds them up to date.
    for (const auto& set : m_aEquipItemBox) set->update();
    if (CPlayer* player = currentPlayer()) player->updateEquip();
    refreshShortCutWindow();
}

int COwnData::storedLevel(e_Treasure eTreasure) const {
    return eTreasure < e_Treasure::Num ? m_aTreasureLevel[static_cast<size_t>(eTreasure)] : 0;
}

int COwnData::getTreasureLevel(e_Treasure eTreasure) const {
    if (eTreasure != e_Treasure::Life) return storedLevel(eTreasure);
    // The division drops incomplete hearts: one `Life` and seven fragments give 1 + 1 + 3 = 5.
    return storedLevel(e_Treasure::Life) + storedLevel(e_Treasure::HeartFragment) / FRAGMENTS_PER_HEART +
           STARTING_HEARTS;
}

int COwnData::maxPotion() const {
    return storedLevel(e_Treasure::EmptyBottle);
}

int COwnData::maxBomb() const {
    return BOMBS_PER_BAG * storedLevel(e_Treasure::BombBag);
}

float COwnData::hpBase() const {
    return static_cast<float>(getTreasureLevel(e_Treasure::Life)) * HP_PER_HEART;
}

float COwnData::atkBase(e_AttributeKind eAttribute) const {
    return risingBonus(storedLevel(ofAttribute(e_Treasure::CharmAttack, eAttribute)), ATTACK_PER_CHARM);
}

float COwnData::defBase(e_AttributeKind eAttribute) const {
    return risingBonus(storedLevel(ofAttribute(e_Treasure::AmuletArmor, eAttribute)), DEFENCE_PER_AMULET);
}

}  // namespace brisel
