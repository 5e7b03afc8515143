/*
 * Rolls the money, hearts, potions, bombs and item that a monster leaves, from the chances in its
 * drop record. The current player's boosts are read once per drop and affect the money and the
 * item only.
 */
#include "items/catalogue/drop.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/saturate.h"
#include "core/save/own_data.h"
#include "engine/maths/random.h"
#include "items/inventory/item_data_one.h"

namespace brisel {
namespace {

/// The least money that drops is this fraction of the most.
constexpr int GOLD_SPREAD = 16;

// These defaults apply when there is no player or no status; a money factor of 1 leaves the rolled
// sum unchanged.
struct DropBoosts {
    float item = 1.0f;
    float rare = 0.0f;
    float money = 1.0f;
};

DropBoosts playerBoosts() {
    const CPlayer* player = currentPlayer();
    const CPlayerStatus* status = player ? player->status() : nullptr;
    if (!status) return {};
    return {status->get(0, e_CharStatus::ItemDropBoost), status->get(0, e_CharStatus::RareDropBoost),
            status->get(0, e_CharStatus::MoneyBoost)};
}

}  // namespace

void CDrop::drop(int level, t_DropResult& res) const {
    const DropBoosts boosts = playerBoosts();
    const COwnData* own = COwnData::Instance();
    res.nGold = rollGold(level, boosts.money);
    res.nHeart = calc(m_tDrop.m_nHeart, m_tDrop.m_rateHeart);
    // Potions and bombs drop only for a player who can carry at least one, and then at most one of
    // each.
    res.nPotion = own && own->maxPotion() >= 1 ? calc(m_tDrop.m_ratePotion) : 0;
    res.nBomb = own && own->maxBomb() >= 1 ? calc(m_tDrop.m_rateBomb) : 0;
    res.ido = CItemDataOne::create(m_tDrop.m_item, boosts.item, boosts.rare);
}

int CDrop::rollGold(int level, float boost) const {
    if (!calc(m_tDrop.m_rateGold)) return 0;
    // Summed in 64 bits so that a high level can't overflow before the clamp. With m_nGold 20,
    // m_kGold 5 and level 12 the most is 80, and the roll runs from 80 / 16 = 5 to 80; below 16
    // the lower end is 0.
    const int64_t most = m_tDrop.m_nGold + int64_t{level} * m_tDrop.m_kGold;
    int gold = static_cast<int>(std::clamp<int64_t>(most, 0, INT32_MAX));
    if (gold >= 1) gold = engine::randomRange(gold / GOLD_SPREAD, gold);
    return saturate(static_cast<float>(gold) * boost);
}

// Every try draws its own random number, so 3 tries give 0 to 3; an n of 0 gives 0.
int CDrop::calc(int n, float rate) {
    int successes = 0;
    for (int i = 0; i < n; ++i) successes += calc(rate);
    return successes;
}

int CDrop::calc(float rate) {
    return rate >= engine::randomValue() ? 1 : 0;
}

}  // namespace brisel
