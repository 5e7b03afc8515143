#pragma once

#include <cstdint>

namespace brisel {

/// How an equipment list is sorted; `DescSort` is a bit on top of the key.
enum class e_ItemSortKey : uint8_t {
    AcquisitionTime,
    Rarity,
    Total,
    Physics,
    Fire,
    Water,
    Earth,
    Light,
    Dark,
    Category = 64,
    Rank,
    isEquip,
    isLock,
    KeyMask = 127,
    DescSort = 128,
};

/// The tabs of the pause menu.
enum class e_Menu : int8_t { EquipSet, JueryBox, Inventory, Map, Quest };

}  // namespace brisel
