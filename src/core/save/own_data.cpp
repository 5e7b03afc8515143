/*
 * Manages what the player owns and has reached: most of it sits in `m_tSaveData`, the items in
 * `m_cItemBox`, and the equipment sets in boxes built on that item box. The constructor builds the
 * sets, installs the save cipher, registers the object as `m_instance` and calls `clear`, which
 * sets up a new game. The setters check or clamp their values before storing them, and those for
 * money and keys also refresh the status window. Local flags and local gimmick records are held
 * apart from the save data.
 */
#include "core/save/own_data.h"

#include <algorithm>

#include "characters/player/player_status.h"
#include "core/config/brisel_config.h"
#include "core/maths/saturate.h"
#include "core/save/own_data_windows.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_data_one.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr const char* DEFAULT_NAME = "nanasi";
constexpr MulId STARTING_WEAPON{1, 16, 0};
constexpr size_t LOCAL_FLAG_WORDS = 16;
// Potions and bombs share `m_aKeyNum` with the key counters of the dungeons, so no dungeon that
// has keys may use the numbers 253 and 254.
constexpr size_t COUNTER_POTION = 253;
constexpr size_t COUNTER_BOMB = 254;
constexpr int COUNTER_MAX = 255;
constexpr uint16_t LOCAL_GIMMICK_BASE = 0x8000;

/// The counter of the current dungeon's keys; one-room maps have none.
std::optional<size_t> keyCounter(const t_SaveData& record) {
    const CMap* map = CMap::Instance();
    if (!map || map->dungeonNo() >= record.m_aKeyNum.size()) return std::nullopt;
    return map->dungeonNo();
}

void storePosition(t_GimmickSave& record, const Vec3& pos) {
    // The height is not stored: `m_y` holds the z coordinate. Fractions are lost, as both parts
    // become 16-bit whole numbers.
    record.m_x = static_cast<uint16_t>(saturate(pos.x));
    record.m_y = static_cast<uint16_t>(saturate(pos.z));
}

}  // namespace

COwnData::COwnData() : m_name(DEFAULT_NAME), m_aLocalFlags(LOCAL_FLAG_WORDS) {
    // The sets must exist before `clear` runs below, because it resets them and equips the first
    // weapon.
    for (int set = 0; set < EQUIP_SET_NUM; ++set)
        m_aEquipItemBox[set] = std::make_unique<CEquipItemBox>(m_cItemBox, set);
    if (m_instance) log::info("rebuild own data");
    CVariable::crypt(BriselConfig::keys().saveIV, BriselConfig::keys().saveKey);
    m_instance = this;
    clear();
}

COwnData::~COwnData() {
    release();
}

void COwnData::release() {
    // A newer object may have registered itself since; destroying the older one must not
    // unregister it.
    if (m_instance == this) m_instance = nullptr;
}

void COwnData::clear() {
    m_cStatus = std::make_unique<CPlayerStatus>();
    for (const auto& set : m_aEquipItemBox) set->reset();
    m_saveslot = 0;
    m_mMapId = 0;
    m_tSaveData.clear();
    m_cItemBox.clear();
    // Must follow the clearing of the save data, which decides the current set, and of the item
    // box, which would otherwise drop the new weapon.
    if (const std::shared_ptr<CItemDataOne> weapon = m_cItemBox.create(STARTING_WEAPON, 0)) {
        equipitembox().update(EquipItemUIDs{weapon->uid()}, false);
    }
    // A new game has no place and no player yet, whatever the scene may hold.
    gatherBelongings();
    gatherPlayer(nullptr);
    initialize();
}

void COwnData::clearLocalData() {
    m_aLocalGimmickSave.fill({});
    std::ranges::fill(m_aLocalFlags, 0);
}

int COwnData::potion() const {
    return m_tSaveData.m_aKeyNum[COUNTER_POTION];
}

void COwnData::setPotion(int value) {
    m_tSaveData.m_aKeyNum[COUNTER_POTION] = static_cast<uint8_t>(std::clamp(value, 0, maxPotion()));
}

int COwnData::bomb() const {
    return m_tSaveData.m_aKeyNum[COUNTER_BOMB];
}

void COwnData::setBomb(int value) {
    m_tSaveData.m_aKeyNum[COUNTER_BOMB] = static_cast<uint8_t>(std::clamp(value, 0, maxBomb()));
}

int COwnData::keynum() const {
    const std::optional<size_t> counter = keyCounter(m_tSaveData);
    return counter ? m_tSaveData.m_aKeyNum[*counter] : 0;
}

void COwnData::setKeynum(int value) {
    // An illegal number is refused and the old one kept, unlike potions and bombs, which are
    // clamped. Where the map has no key counter, the call does nothing.
    if (value < 0 || value > COUNTER_MAX) {
        log::error("key num is illegal");
    } else if (const std::optional<size_t> counter = keyCounter(m_tSaveData)) {
        m_tSaveData.m_aKeyNum[*counter] = static_cast<uint8_t>(value);
        refreshStatusWindow();
    }
}

void COwnData::setMoney(int value) {
    if (value == m_tSaveData.m_money) return;
    m_tSaveData.m_money = value;
    refreshStatusWindow();
}

void COwnData::addMoney(int64_t amount) {
    // The sum is formed in 64 bits and then clamped: 2147483000 + 1000 stops at 2147483647 instead
    // of wrapping to a debt.
    setMoney(static_cast<int>(std::clamp<int64_t>(money() + amount, INT32_MIN, INT32_MAX)));
}

void COwnData::setEquipset(int value) {
    // A negative number passes and is stored; `equipitembox` turns it into set 0 at the next use.
    if (value >= EQUIP_SET_NUM) {
        log::error("equipset error:{}", value);
        return;
    }
    m_tSaveData.m_idxEIB = value;
}

CEquipItemBox& COwnData::equipitembox() {
    m_tSaveData.m_idxEIB = std::max(m_tSaveData.m_idxEIB, 0);
    return *m_aEquipItemBox[m_tSaveData.m_idxEIB];
}

CEquipItemBox* COwnData::getEquipItemBox(int iSelected) {
    // A negative number asks for the current set, one that is too large gives null.
    if (iSelected < 0) return &equipitembox();
    return iSelected < EQUIP_SET_NUM ? m_aEquipItemBox[iSelected].get() : nullptr;
}

bool COwnData::verifyItemBoxCapacity() {
    if (m_cItemBox.blank() >= 0) return true;
    openWindowsForSelling(m_tSaveData.m_epGarbage);
    return false;
}

t_ShortCutInfo COwnData::getShortCutInfo(int index) const {
    if (index < 0 || index >= t_SaveData::SHORTCUT_NUM) return {};
    const int32_t slot = m_tSaveData.m_aShortCut[index];
    // One number holds either kind of shortcut: with the `SHORTCUT_SET` bit the low byte is an
    // equipment set, without it the number is an `e_Treasure`.
    if (slot & t_SaveData::SHORTCUT_SET) return t_ShortCutInfo(slot & 0xFF);
    return t_ShortCutInfo(static_cast<e_Treasure>(slot));
}

void COwnData::setShortCutInfo(const t_ShortCutInfo& tSCI, int idx) {
    if (idx < 0 || idx >= t_SaveData::SHORTCUT_NUM) return;
    // A treasure takes precedence over a set. With neither, `e_Treasure::None` is stored, which
    // empties the slot.
    const bool isSet = tSCI.m_eTreasure == e_Treasure::None && tSCI.m_idxEquipset >= 0;
    m_tSaveData.m_aShortCut[idx] =
        isSet ? t_SaveData::SHORTCUT_SET + tSCI.m_idxEquipset : static_cast<int32_t>(tSCI.m_eTreasure);
}

t_GimmickSave* COwnData::getGimmickSave(uint16_t param) {
    if (param <= LOCAL_GIMMICK_BASE) {
        std::vector<t_GimmickSave>& saved = m_tSaveData.m_aGimmickSave;
        // The list grows on demand, which may move its records: a pointer from an earlier call
        // must not be used after this one.
        if (param >= saved.size()) saved.resize(param + 1);
        return &saved[param];
    }
    // Numbers above the base address the local records: 0x8001 gives record 1.
    const size_t number = param - LOCAL_GIMMICK_BASE;
    if (number < m_aLocalGimmickSave.size()) return &m_aLocalGimmickSave[number];
    log::error("local gimmick no is illegal!!:{}{}", number, LOCAL_GIMMICK_BASE);
    return nullptr;
}

Vec3 COwnData::getGimmickPosition(const Vec3& pos, uint16_t param) {
    t_GimmickSave* record = getGimmickSave(param);
    if (!record) return pos;
    // The first request records the position and returns it unchanged; later ones return the
    // stored x and z in whole numbers, with the caller's height.
    if (!record->isUnset()) return {record->m_x, pos.y, record->m_y};
    storePosition(*record, pos);
    return pos;
}

void COwnData::setGimmickPosition(const Vec3& pos, uint16_t param) {
    if (t_GimmickSave* record = getGimmickSave(param)) storePosition(*record, pos);
}

void COwnData::setResurrectionInfo(uint32_t mMap, const Vec3& pos, uint8_t dir) {
    m_tSaveData.m_mapResurrection = mMap;
    m_tSaveData.m_posResurrection = {pos.x, pos.z};
    m_tSaveData.m_dirResurrection = dir;
}

}  // namespace brisel
