/*
 * Makes new items by chance. A reward settles the rank first and then picks one of its candidates,
 * and hands both to the other `create`, which rolls three value fractions and the passive skills.
 * The results are gathered in a plain `t_ItemData`, from which the finished item derives
 * everything else. Null stands for no win as well as for a failed roll.
 */
#include <algorithm>

#include "combat/magic/magic_effect_src_mgr.h"
#include "core/records/uid.h"
#include "engine/maths/random.h"
#include "items/catalogue/item_src_mgr.h"
#include "items/inventory/item_data_one.h"

namespace brisel {
namespace {

/// Each rank covers this much of the catalogue's ranges.
constexpr float RANK_SHARE = 0.2f;
// With the floor below, the chance per try is 0.1 at rank 0, 0.5 at rank 2 and 1 at rank 4.
constexpr float SKILL_CHANCE_PER_RANK = 0.25f;
constexpr float SKILL_CHANCE_LEAST = 0.1f;
/// A slot stays empty after this many failed draws.
constexpr int SKILL_DRAWS_MOST = 255;

// The first value alone decides, and the test relies on the attack kinds lying side by side in the
// enum.
bool isAttackModifier(const t_MagicEffectSrc& source) {
    if (source.m_aValue.empty()) return false;
    const e_MagicEffect kind = source.m_aValue.front().m_kind;
    return kind >= e_MagicEffect::AtkNone && kind <= e_MagicEffect::AtkDark;
}

/// The fixed skills and the successful tries for random ones.
size_t rollSkillCount(const CItemSrcDataOne& item, int rank) {
    const float chance = std::max(SKILL_CHANCE_LEAST, SKILL_CHANCE_PER_RANK * static_cast<float>(rank));
    const size_t quota = item.passiveSkillNum();
    size_t count = item.passiveSkills().size();
    // The quota includes the fixed skills. With a quota of 3 and one fixed skill there are up to
    // three tries, and the loop ends early once two have succeeded.
    for (size_t tries = 0; tries < quota; ++tries) {
        if (engine::randomValue() <= chance) ++count;
        if (count >= quota) break;
    }
    // The save record holds no more than eight skills, and refuses to write an item that has more.
    return std::min(count, t_ItemData::PASSIVE_SKILL_MAX);
}

/// Collects an item's skills: no candidate twice, and no random attack modifier on top of another.
class SkillRoll {
public:
    explicit SkillRoll(std::vector<const t_MagicEffectSrc*> candidates) : m_candidates(std::move(candidates)) {}

    void take(const t_MagicEffectSrc& source) {
        t_PassiveSkill& skill = m_skills.emplace_back();
        skill.m_mId = source.m_mId;
        skill.m_rate = engine::randomValue();
        // Fixed skills set this too, and so bar attack modifiers from the random slots.
        m_hasAttackModifier |= isAttackModifier(source);
    }

    void takeRandom() {
        for (int draws = 0; draws < SKILL_DRAWS_MOST; ++draws) {
            const int position = engine::randomRange(0, static_cast<int>(m_candidates.size()));
            // Taking the pointer out marks the candidate as spent, so drawing its position again
            // is a failed draw. A refused attack modifier is spent as well; it could not be taken
            // later, because the flag never returns to false.
            const t_MagicEffectSrc* drawn = std::exchange(m_candidates[position], nullptr);
            if (!drawn || (m_hasAttackModifier && isAttackModifier(*drawn))) continue;
            take(*drawn);
            return;
        }
    }

    const std::vector<t_PassiveSkill>& skills() const { return m_skills; }

private:
    std::vector<const t_MagicEffectSrc*> m_candidates;
    std::vector<t_PassiveSkill> m_skills;
    bool m_hasAttackModifier = false;
};

// Stores fractions, not final values. Rank 3 rolls each of them between 0.6 and 0.8.
t_ItemData rollValues(const CItemSrcDataOne& item, int rank) {
    const float least = RANK_SHARE * static_cast<float>(rank);
    const float most = least + RANK_SHARE;
    t_ItemData data;
    data.m_uid = UID::create();
    data.m_srcId = item.id();
    // The lock flag lives in this same field, so code that changes one must preserve the other.
    data.m_flag = static_cast<uint8_t>(rank);
    data.m_attack = engine::randomRange(least, most);
    data.m_defence = engine::randomRange(least, most);
    data.m_critical = engine::randomRange(least, most);
    return data;
}

}  // namespace

std::shared_ptr<CItemDataOne> CItemDataOne::create(const CItemSrcDataOne& cISDO, int rank) {
    const CMagicEffectSrcMgr* magic = CMagicEffectSrcMgr::Instance();
    if (!magic) return nullptr;
    if (rank < 0) rank = engine::randomRange(0, ITEM_RANK_NUM);
    rank = std::min(rank, ITEM_RANK_NUM - 1);

    t_ItemData data = rollValues(cISDO, rank);
    const size_t count = rollSkillCount(cISDO, rank);
    std::vector<const t_MagicEffectSrc*> candidates = magic->get(cISDO.passiveSkillRarity(), cISDO.category());
    // This also ensures that `takeRandom` has a list to draw from, as it runs only when `count` is
    // at least 1.
    if (candidates.size() < count) {
        log::error("can't add random passive skill.");
        return nullptr;
    }

    SkillRoll roll(std::move(candidates));
    // The fixed skills go first, so that their attack modifiers are known before the random draws.
    for (const t_MagicEffectSrc* fixed : cISDO.passiveSkills()) roll.take(*fixed);
    for (size_t slot = cISDO.passiveSkills().size(); slot < count; ++slot) roll.takeRandom();
    data.m_aPassiveSkill = roll.skills();
    return std::make_shared<CItemDataOne>(data);
}

std::shared_ptr<CItemDataOne> CItemDataOne::create(const t_RewardItem& ri, float dropMag, float rareMag) {
    const CItemSrcMgr* catalogue = CItemSrcMgr::Instance();
    if (ri.m_aId.empty() || !catalogue) return nullptr;
    const CItemSrcMgr::RankRates chances = catalogue->getRankRates(ri.m_idxRate);
    // Ranks are tried from the highest down, each with its own draw, and the first win ends the
    // loop. A table chance of 0.1 with `dropMag` 2 and `rareMag` 0.5 gives a limit of 1.5 * 0.2 =
    // 0.3.
    for (int rank = ITEM_RANK_NUM - 1; rank >= 0; --rank) {
        if (engine::randomValue() <= (rareMag + 1.0f) * (chances[rank] * dropMag)) {
            const int picked = engine::randomRange(0, static_cast<int>(ri.m_aId.size()));
            const CItemSrcDataOne* item = catalogue->find(ri.m_aId[picked]);
            return item ? create(*item, rank) : nullptr;
        }
    }
    return nullptr;
}

}  // namespace brisel
