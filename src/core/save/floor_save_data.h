#pragma once

#include "core/records/record.h"

namespace brisel {

enum class e_PopState : int8_t { Sleep, Active, Destruct };
BRISEL_ENUM_NAMES(e_PopState, Sleep, Active, Destruct);

/// How far one spawn group has been fought down.
struct t_PopSaveData : Record<t_PopSaveData> {
    e_PopState m_state = e_PopState::Sleep;
    std::vector<uint8_t> m_aNpcKilledNum;  ///< one count per entry of the group

    void fields(auto& io) {
        io.value("m_state", m_state);
        io.list("m_aNpcKilledNum", m_aNpcKilledNum, COUNT_8);
    }
};

/// What is remembered of a visited area.
struct t_FloorSaveData : Record<t_FloorSaveData> {
    MulId m_id;               ///< the area in a dungeon, the spawn table on the world map
    float m_tmRepop = 0.0f;   ///< seconds until defeated monsters come back; 0 when none are pending
    uint64_t m_fsdIndex = 0;  ///< order of the visit; 0 when not visited
    std::vector<t_PopSaveData> m_aPopSaveData;

    void fields(auto& io) {
        io.value("m_id", m_id);
        io.value("m_tmRepop", m_tmRepop);
        io.value("m_fsdIndex", m_fsdIndex);
        io.list("m_aPopSaveData", m_aPopSaveData, COUNT_8);
    }
};

}  // namespace brisel
