#pragma once

#include "combat/magic/magic_effect_data.h"
#include "core/records/record.h"
#include "items/item_kinds.h"

namespace brisel {

/// What was rolled when an item was made; the item's record in the save file.
struct t_ItemData : Record<t_ItemData> {
    static constexpr uint8_t FLAG_RANK_MASK = 15;
    static constexpr uint8_t FLAG_LOCK = 128;
    static constexpr size_t PASSIVE_SKILL_MAX = 8;

    uint64_t m_uid = 0;
    MulId m_srcId;
    uint8_t m_flag = 0;
    float m_attack = 0.0f;  ///< this and the next two: where the value lies in the catalogue's range, from 0 to 1
    float m_defence = 0.0f;
    float m_critical = 0.0f;
    float m_hp = 0.0f;
    std::vector<t_PassiveSkill> m_aPassiveSkill;

    void fields(auto& io) {
        io.value("m_uid", m_uid);
        io.value("m_srcId", m_srcId);
        io.value("m_flag", m_flag);
        io.value("m_attack", m_attack);
        io.value("m_defence", m_defence);
        io.value("m_critical", m_critical);
        io.value("m_hp", m_hp);
        io.list("m_aPassiveSkill", m_aPassiveSkill, COUNT_8.atMost(PASSIVE_SKILL_MAX));
    }
};

/// An equipment set's record in the save file.
struct t_EquipItem : Record<t_EquipItem> {
    int8_t m_setNo = 0;
    std::array<uint64_t, EQUIP_PART_NUM> m_aItemUID{};

    void fields(auto& io) {
        io.value("m_setNo", m_setNo);
        io.value("m_aItemUID", m_aItemUID);
    }
};

}  // namespace brisel
