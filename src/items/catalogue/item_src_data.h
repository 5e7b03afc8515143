#pragma once

#include "characters/model/char_shape_data.h"
#include "core/records/record.h"
#include "items/item_kinds.h"

namespace brisel {

struct t_Range : Record<t_Range> {
    float m_min = 0.0f;
    float m_max = 0.0f;

    void fields(auto& io) {
        io.value("m_min", m_min);
        io.value("m_max", m_max);
    }
};

/// One kind of item.
struct t_ItemSrcData : Record<t_ItemSrcData> {
    MulId m_mId;  ///< also the message of its name
    MulId m_mCommentId;
    MulId m_iconId;  ///< not used: pictures go by the model
    e_ItemCategory m_category = e_ItemCategory::None;
    uint8_t m_rarity = 0;
    uint16_t m_sellBase = 0;
    MulId m_mAttackId;  ///< 0: the attack chain of its weapon type
    MulId m_mMotionList;
    t_Range m_attack;
    float m_attackRange = 0.0f;  ///< the weakest blow as a share of the attack value
    t_Range m_defence;
    t_Range m_critical;
    float m_criticalRate = 0.0f;  ///< for a shield: what it divides a blocked hit by
    t_Range m_hp;
    t_ModelId m_model;
    uint8_t m_nPassiveSkill = 0;         ///< tries for random passive skills
    uint8_t m_rarityPassiveSkill = 0;    ///< the list that they are drawn from
    std::vector<MulId> m_aPassiveSkill;  ///< skills that every such item has

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mCommentId", m_mCommentId);
        io.value("m_iconId", m_iconId);
        io.value("m_category", m_category, AS_U8);
        io.value("m_rarity", m_rarity);
        io.value("m_sellBase", m_sellBase);
        io.value("m_mAttackId", m_mAttackId);
        io.value("m_mMotionList", m_mMotionList);
        io.value("m_attack", m_attack);
        io.value("m_attackRange", m_attackRange);
        io.value("m_defence", m_defence);
        io.value("m_critical", m_critical);
        io.value("m_criticalRate", m_criticalRate);
        io.value("m_hp", m_hp);
        io.value("m_model", m_model);
        io.value("m_nPassiveSkill", m_nPassiveSkill);
        io.value("m_rarityPassiveSkill", m_rarityPassiveSkill);
        io.list("m_aPassiveSkill", m_aPassiveSkill, COUNT_8.atMost(4));
    }
};

/// The chance of each rank, from 0 up.
struct t_RateTable : Record<t_RateTable> {
    std::array<float, ITEM_RANK_NUM> m_values{};

    void fields(auto& io) { io.value("m_values", m_values); }
};

/// An item to be won: one of some candidates, at a rank drawn from a rate table.
struct t_RewardItem : Record<t_RewardItem> {
    std::vector<MulId> m_aId;
    uint16_t m_idxRate = 0;

    void fields(auto& io) {
        io.list("m_aId", m_aId, COUNT_8.atMost(8));
        io.value("m_idxRate", m_idxRate);
    }
};

struct t_Reward : Record<t_Reward> {
    MulId m_mId;
    MulId m_mMessage;  ///< frames the text; 0 for the default
    uint32_t m_gold = 0;
    t_RewardItem m_item;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mMessage", m_mMessage);
        io.value("m_gold", m_gold);
        io.value("m_item", m_item);
    }
};

/// What a monster may leave behind.
struct t_Drop : Record<t_Drop> {
    MulId m_mId;
    uint16_t m_nGold = 0;
    uint16_t m_kGold = 0;  ///< more money per level of the monster
    float m_rateGold = 0.0f;
    uint8_t m_nHeart = 0;
    float m_rateHeart = 0.0f;
    float m_ratePotion = 0.0f;
    float m_rateBomb = 0.0f;
    t_RewardItem m_item;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_nGold", m_nGold);
        io.value("m_kGold", m_kGold);
        io.value("m_rateGold", m_rateGold);
        io.value("m_nHeart", m_nHeart);
        io.value("m_rateHeart", m_rateHeart);
        io.value("m_ratePotion", m_ratePotion);
        io.value("m_rateBomb", m_rateBomb);
        io.value("m_item", m_item);
    }
};

struct t_Shop : Record<t_Shop> {
    MulId m_mId;
    MulId m_mMessage0;  ///< the greeting
    MulId m_mMessage1;  ///< the farewell; 0 for none
    std::vector<MulId> m_aItems;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mMessage0", m_mMessage0);
        io.value("m_mMessage1", m_mMessage1);
        io.list("m_aItems", m_aItems, COUNT_8);
    }
};

/// An item data file.
struct t_ItemSrcDataHeader : Record<t_ItemSrcDataHeader> {
    uint32_t m_magicId = 0xFEED0010;
    std::vector<t_ItemSrcData> m_aISD;
    std::vector<t_RateTable> m_aRates;
    std::vector<t_Reward> m_aRewards;
    std::vector<t_Drop> m_aDrops;
    std::vector<t_Shop> m_aShops;

    void fields(auto& io) {
        io.value("m_magicId", m_magicId);
        io.list("m_aISD", m_aISD, COUNT_16);
        io.list("m_aRates", m_aRates, COUNT_16);
        io.list("m_aRewards", m_aRewards, COUNT_16);
        io.list("m_aDrops", m_aDrops, COUNT_16);
        io.list("m_aShops", m_aShops, COUNT_16);
    }
};

}  // namespace brisel
