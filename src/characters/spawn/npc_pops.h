#pragma once

#include <vector>

#include "core/records/record.h"

namespace brisel {

/// What wakes a spawn group. `Destruct` is no condition but a bit beside it: waking wipes the active groups away.
enum class e_PopCondition : uint8_t { Always, Time, WipeOut, Damaged, Killed, Destruct = 128 };
BRISEL_ENUM_NAMES(e_PopCondition, Always, Time, WipeOut, Damaged, Killed, Destruct);

/// One monster entry of a spawn group.
struct t_NpcPop : Record<t_NpcPop> {
    MulId m_mId;
    MulId m_mDrop;
    uint16_t m_level = 0;
    uint8_t m_num = 0;    ///< 0: a single monster at the map's fixed position number `m_repop`.
    uint8_t m_repop = 0;  ///< Seconds until a lost monster comes back; 0 is never.

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mDrop", m_mDrop);
        io.value("m_level", m_level);
        io.value("m_num", m_num);
        io.value("m_repop", m_repop);
    }
};

/// A spawn group: monsters that appear together.
struct t_NpcPops : Record<t_NpcPops> {
    e_PopCondition m_eCondition = e_PopCondition::Always;  ///< With or without the `Destruct` bit.
    MulId m_mBGM;                                          ///< 0: the map's own music.
    std::vector<uint32_t> m_params;
    std::vector<t_NpcPop> m_aPop;

    e_PopCondition condition() const { return static_cast<e_PopCondition>(static_cast<int>(m_eCondition) & 0x1F); }
    bool autoDestruct() const { return m_eCondition >= e_PopCondition::Destruct; }

    void fields(auto& io) {
        io.value("m_eCondition", m_eCondition);
        io.value("m_mBGM", m_mBGM);
        io.list("m_params", m_params, COUNT_8);
        io.list("m_aPop", m_aPop, COUNT_8);
    }
};

}  // namespace brisel
