/*
 * Passes the members of the save record to the reader or writer in one fixed order, and judges a
 * record once it has been read. `fields` limits the length of the name and of several lists, while
 * `validate` looks at the values themselves: it repairs menu choices and refuses a record whose
 * numbers can't be used.
 */
#include "core/save/save_data.h"

#include <algorithm>

#include "core/maths/dir.h"

namespace brisel {
namespace {

// A float read from a file can be NaN or infinite, and either would spread through every later
// sum.
bool areFinite(std::initializer_list<float> values) {
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

bool isSoundItem(const t_ItemData& item) {
    return areFinite({item.m_attack, item.m_defence, item.m_critical, item.m_hp}) &&
           std::ranges::all_of(item.m_aPassiveSkill,
                               [](const t_PassiveSkill& skill) { return areFinite({skill.m_rate}); });
}

// The bits outside `KeyMask` are ignored for the test and kept in the stored key. The valid keys
// form two ranges with a gap between them.
bool isSortKey(e_ItemSortKey stored) {
    const auto key = static_cast<e_ItemSortKey>(static_cast<int>(stored) & static_cast<int>(e_ItemSortKey::KeyMask));
    return key <= e_ItemSortKey::Dark || (key >= e_ItemSortKey::Category && key <= e_ItemSortKey::isLock);
}

// Values below 0x100 stand for treasures, and those from there on for sets: 0x102 is set 2.
bool isShortCut(int32_t slot) {
    return slot >= 0 && slot < t_SaveData::SHORTCUT_SET + EQUIP_SET_NUM;
}

}  // namespace

// Reordering the calls or changing the width of a count changes the layout that existing save
// files were written in.
void t_SaveData::fields(CFieldIo& io) {
    constexpr int NAME_MAX_LENGTH = 255;
    // Room for 4096 * 32 = 131072 flags in each list.
    constexpr ListCount FLAG_WORDS = COUNT_16.atMost(4096);
    constexpr ListCount QUEST_STATE_WORDS = COUNT_16.atMost(8192);

    io.string("m_name", m_name, NAME_MAX_LENGTH);
    io.value("m_version", m_version);
    io.value("m_slot", m_slot);
    io.value("m_savetime", m_savetime);
    io.value("m_playtime", m_playtime);
    io.value("m_mMap", m_mMap);
    io.value("m_seed", m_seed);
    io.value("m_area", m_area);
    io.value("m_mapResurrection", m_mapResurrection);
    io.value("m_posResurrection", m_posResurrection);
    io.value("m_money", m_money);
    io.value("m_dirResurrection", m_dirResurrection);
    io.value("m_aKeyNum", m_aKeyNum);
    io.value("m_epGarbage", m_epGarbage);
    io.value("m_iskGarbage", m_iskGarbage);
    io.value("m_iskEquipItem", m_iskEquipItem);
    io.value("m_eMenu", m_eMenu);
    io.value("m_tPlayeSave", m_tPlayeSave);
    io.list("m_flags", m_flags, FLAG_WORDS);
    io.list("m_gflags", m_gflags, FLAG_WORDS);
    io.list("m_sflags", m_sflags, FLAG_WORDS);
    io.list("m_mflags", m_mflags, FLAG_WORDS);
    io.list("m_qflags", m_qflags, FLAG_WORDS);
    io.list("m_queststateflags", m_queststateflags, QUEST_STATE_WORDS);
    io.list("m_aItemData", m_aItemData, COUNT_8);
    io.value("m_idxEIB", m_idxEIB);
    io.value("m_aEquipItem", m_aEquipItem);
    io.list("m_aFloorSaveData", m_aFloorSaveData, COUNT_8.atMost(FLOOR_SAVE_MAX));
    io.list("m_aGimmickSave", m_aGimmickSave, COUNT_16);
    io.value("m_aShortCut", m_aShortCut);
}

bool t_SaveData::validate() {
    if (m_epGarbage >= e_EquipPart::Num) m_epGarbage = e_EquipPart::Weapon;
    if (!isSortKey(m_iskGarbage)) m_iskGarbage = e_ItemSortKey::AcquisitionTime;
    if (!isSortKey(m_iskEquipItem)) m_iskEquipItem = e_ItemSortKey::AcquisitionTime;
    // Relies on `EquipSet` and `Quest` being the first and last of the menus.
    if (m_eMenu < e_Menu::EquipSet || m_eMenu > e_Menu::Quest) m_eMenu = e_Menu::EquipSet;
    // A slot that can't be understood is reset alone; the other slots keep their contents.
    std::ranges::replace_if(m_aShortCut, std::not_fn(isShortCut), 0);

    const Vec2 position = m_tPlayeSave.m_position;
    return m_idxEIB < EQUIP_SET_NUM && m_dirResurrection < Dir::Num &&
           areFinite({position.x, position.y, m_tPlayeSave.m_hp, m_posResurrection.x, m_posResurrection.y}) &&
           std::ranges::all_of(m_aItemData, isSoundItem);
}

}  // namespace brisel
