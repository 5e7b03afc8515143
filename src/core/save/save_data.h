#pragma once

#include "combat/abnormal_state_data.h"
#include "core/records/record.h"
#include "core/save/flag.h"
#include "core/save/floor_save_data.h"
#include "core/save/menu_state.h"
#include "items/inventory/item_data.h"

namespace brisel {

/// The player character in the save file.
struct t_PlayerSave : Record<t_PlayerSave> {
    Vec2 m_position{0.0f};  ///< world x and z
    int32_t m_angBody = 0;
    float m_hp = 0.0f;
    std::vector<t_AbnormalStateOne> m_aASO;

    void fields(auto& io) {
        io.value("m_position", m_position);
        io.value("m_angBody", m_angBody);
        io.value("m_hp", m_hp);
        io.list("m_aASO", m_aASO, COUNT_16);
    }
};

/// Where a movable map object was left.
struct t_GimmickSave : Record<t_GimmickSave> {
    static constexpr uint16_t UNSET = 0xFFFF;

    uint16_t m_x = UNSET;
    uint16_t m_y = UNSET;

    bool isUnset() const { return m_x == UNSET && m_y == UNSET; }

    void fields(auto& io) {
        io.value("m_x", m_x);
        io.value("m_y", m_y);
    }
};

/// The whole save file, before it is enciphered.
struct t_SaveData : Record<t_SaveData> {
    /// Set while the current area has no spawn groups left.
    static constexpr uint16_t WIPE_OUT = t_Flag::Kind_Local;
    static constexpr int SHORTCUT_NUM = 5;
    /// In a shortcut slot: the low byte is an equipment set, not the whole an `e_Treasure`.
    static constexpr int32_t SHORTCUT_SET = 0x100;
    static constexpr size_t FLOOR_SAVE_MAX = 32;

    std::string m_name;
    uint32_t m_version = 0;
    uint8_t m_slot = 0;
    uint32_t m_savetime = 0;
    uint32_t m_playtime = 0;
    MulId m_mMap;  ///< 0 in a new game
    uint32_t m_seed = 0;
    uint8_t m_area = 0;
    MulId m_mapResurrection;
    Vec2 m_posResurrection{0.0f};
    int32_t m_money = 0;
    uint8_t m_dirResurrection = 0;
    std::array<uint8_t, 255> m_aKeyNum{};  ///< keys by dungeon number; the last two count potions and bombs
    e_EquipPart m_epGarbage = e_EquipPart::Weapon;
    e_ItemSortKey m_iskGarbage = e_ItemSortKey::AcquisitionTime;
    e_ItemSortKey m_iskEquipItem = e_ItemSortKey::AcquisitionTime;
    e_Menu m_eMenu = e_Menu::EquipSet;
    t_PlayerSave m_tPlayeSave;
    std::vector<int32_t> m_flags;
    std::vector<int32_t> m_gflags;
    std::vector<int32_t> m_sflags;
    std::vector<int32_t> m_mflags;  ///< visited maps
    std::vector<int32_t> m_qflags;
    std::vector<int32_t> m_queststateflags;  ///< two bits per quest
    std::vector<t_ItemData> m_aItemData;
    int32_t m_idxEIB = 0;  ///< the current equipment set
    std::array<t_EquipItem, EQUIP_SET_NUM> m_aEquipItem{};
    std::vector<t_FloorSaveData> m_aFloorSaveData;
    std::vector<t_GimmickSave> m_aGimmickSave;
    std::array<int32_t, SHORTCUT_NUM> m_aShortCut{};

    void fields(CFieldIo& io);

    /// After reading: false for values that no game can go on from. Remembered choices of the menus that make no
    /// sense go back to their defaults.
    bool validate();
};

}  // namespace brisel
