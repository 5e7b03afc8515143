#pragma once

#include <cstdint>

namespace brisel {

/// The parts of a 16-bit flag identifier: bit 15 negates, bits 12 to 14 give the kind, the rest the index.
/// Never hold one in a signed 16-bit value: a negative identifier tests as true.
struct t_Flag {
    static constexpr uint16_t None = 0xFFFF;
    static constexpr uint16_t Not = 0x8000;
    static constexpr uint16_t KindMask = 0x7000;
    static constexpr uint16_t Kind_Normal = 0x0000;
    static constexpr uint16_t Kind_Story = 0x1000;
    static constexpr uint16_t Kind_Gimmick = 0x2000;
    static constexpr uint16_t Kind_Local = 0x3000;  ///< not saved
    static constexpr uint16_t Kind_Quest = 0x4000;
    static constexpr uint16_t Kind_QuestCleared = 0x5000;  ///< kept as a quest state, not as a bit
    static constexpr uint16_t IndexMask = 0x0FFF;
};

/// The first four are stored; `Doing` is derived from the quest's flag.
enum class e_QuestState : int32_t { None, New, Accepted, Cleared, Doing };

}  // namespace brisel
