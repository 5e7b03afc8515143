/*
 * Gathers the live state into the save record `m_tSaveData`, writes the record to an enciphered
 * file, and takes the same way back. Saving collects belongings, place and player, in that order,
 * before anything is written. Loading fills and checks a separate record, and only then replaces
 * the old one and rebuilds the live state through `initialize`. `restore` is a step of its own
 * that turns the place in the record into a warp, so the record has to be loaded or cleared before
 * it runs.
 */
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/abnormal_state.h"
#include "core/save/own_data.h"
#include "core/save/system_save_data.h"
#include "core/system/main_system.h"
#include "engine/platform/files.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_data_one.h"
#include "map/map.h"
#include "story/quest_mgr.h"

namespace brisel {
namespace {

constexpr uint32_t SAVE_BUFFER_SIZE = 2048;
constexpr float HP_WITHOUT_PLAYER = 300.0f;
/// The floor description 255.48.0 says where a new game begins.
constexpr uint8_t START_PLACE_TYPE = 48;

// In any other map state `buildSavedata` leaves the place in the record alone, so the save still
// names the last real place.
bool isPlace(e_MapState state) {
    return state == e_MapState::Dungeon || state == e_MapState::WorldMap || state == e_MapState::OneRoom;
}

/// What went wrong, or nothing.
std::optional<std::string> writeSaveFile(const std::string& path, const t_SaveData& record) {
    // Serialises, enciphers and writes in turn, stopping at the first failure. Nothing touches the
    // disk until the first two have succeeded, so a refused record can't harm the existing file.
    CWriteVariable writer(SAVE_BUFFER_SIZE);
    if (!record.write(writer)) return "the record was refused";
    const std::vector<uint8_t> enciphered = writer.encrypt();
    if (enciphered.empty()) return "it could not be enciphered";
    return engine::writeFile(path, enciphered);
}

}  // namespace

// Both checks come before the gathering, so a negative result leaves the record untouched. A
// missing player is only a warning, because the belongings and the place can be gathered without
// him.
int COwnData::buildSavedata() {
    const CMap* map = CMap::Instance();
    if (!map) {
        log::error("CMap == null");
        return -1;
    }
    if (!CCharMgr::Instance()) {
        log::error("CCharMgr == null");
        return -2;
    }
    const CPlayer* player = currentPlayer();
    if (!player) log::warning("player == null");
    gatherBelongings();
    if (isPlace(map->mapState())) gatherPlace(*map, player);
    gatherPlayer(player);
    return 0;
}

void COwnData::gatherBelongings() {
    m_tSaveData.m_name = m_name;
    // Emptied first, or the items of the previous save would be stored a second time.
    m_tSaveData.m_aItemData.clear();
    for (const auto& item : m_cItemBox.dcItemData()) m_tSaveData.m_aItemData.push_back(*item);
    for (int set = 0; set < EQUIP_SET_NUM; ++set) m_aEquipItemBox[set]->get(m_tSaveData.m_aEquipItem[set]);
}

void COwnData::gatherPlace(const CMap& map, const CPlayer* player) {
    m_tSaveData.m_aFloorSaveData = map.enumrateFloorSaveData();
    m_tSaveData.m_mMap = map.id();
    m_tSaveData.m_seed = map.seed();
    // The area counts only in a dungeon; elsewhere 0 replaces what an earlier dungeon left behind.
    m_tSaveData.m_area = map.mapState() == e_MapState::Dungeon ? static_cast<uint8_t>(map.area()) : 0;
    // Saving in a town on the world map also makes this spot the resurrection place, facing south.
    if (player && map.mapState() == e_MapState::WorldMap && CMap::isTown(map.id())) {
        setResurrectionInfo(map.id(), player->position(), Dir::South);
    }
}

void COwnData::gatherPlayer(const CPlayer* player) {
    t_PlayerSave& record = m_tSaveData.m_tPlayeSave;
    if (!player) {
        // Equals `hpBase` for the three starting hearts. Position and angle keep their earlier
        // values.
        record.m_hp = HP_WITHOUT_PLAYER;
        record.m_aASO.clear();
        return;
    }
    // Where his last walk left him. While he walks, `position` is the point the walk is heading for, not yet tested:
    // a chest saves on the step that touches it, and Continue found that point inside the chest and sent him to the
    // stairs.
    record.m_position = {player->positionOld().x, player->positionOld().z};
    record.m_angBody = player->angle();
    record.m_hp = player->hp();
    record.m_aASO = player->abnormalstatebuffer().get();
}

// The order matters: the items go in before the sets, which name them by identifier, and the flags
// are already in the record when the treasure levels and the quests are worked out from them.
void COwnData::initialize() {
    m_name = m_tSaveData.m_name;
    clearLocalData();
    m_cItemBox.clear();
    for (const t_ItemData& item : m_tSaveData.m_aItemData) m_cItemBox.insert(item);
    // With true, a changed bottle or bag level would overwrite the loaded numbers of potions and
    // bombs with full ones.
    calcTreasureLevel(false);
    for (int set = 0; set < EQUIP_SET_NUM; ++set) {
        CEquipItemBox& box = *m_aEquipItemBox[set];
        // A set whose record is refused must not go on naming the items of the game before.
        if (box.update(m_tSaveData.m_aEquipItem[set]) < 0) box.update(EquipItemUIDs{}, true);
    }
    if (CMap* map = CMap::Instance()) map->setFloorSaveData(m_tSaveData.m_aFloorSaveData);
    if (CQuestMgr* quests = CQuestMgr::Instance()) quests->update();
}

int COwnData::save() {
    buildSavedata();
    const std::optional<std::string> failure = writeSaveFile(saveFilePath(), m_tSaveData);
    if (failure) {
        log::error("can't save the game:{}", *failure);
        return -1;
    }
    const CMainSystem* system = CMainSystem::Instance();
    if (system && system->systemsavedata()) system->systemsavedata()->save();
    return 0;
}

int COwnData::load() {
    if (!isExistSaveFile()) return -1;
    std::optional<engine::Bytes> bytes = engine::readFile(saveFilePath());
    if (!bytes) return -2;
    CReadVariable reader(std::move(*bytes));
    // Read into a local record, because reading can fail half way and `validate` changes values;
    // the game in progress stays whole until the move below.
    t_SaveData record;
    if (!reader.decrypt() || !record.read(reader)) return -1;
    if (!record.validate()) {
        log::error("the save file holds impossible values:{}", saveFilePath());
        return -1;
    }
    m_tSaveData = std::move(record);
    initialize();
    return 0;
}

bool COwnData::isExistSaveFile() const {
    return engine::fileExists(saveFilePath());
}

std::string COwnData::saveFilePath() const {
    return fmt::format("{}/save{}.bin", engine::dataFolder(), m_saveslot);
}

bool COwnData::restore() {
    CMap* map = CMap::Instance();
    CMainSystem* system = CMainSystem::Instance();
    if (!map || !system) return false;

    MulId target = m_tSaveData.m_mMap;
    const t_PlayerSave& player = m_tSaveData.m_tPlayeSave;
    // The record keeps a flat position, so its `y` is the world's z.
    Vec3 position(player.m_position.x, 0.0f, player.m_position.y);
    int angle = player.m_angBody;
    if (target == 0) {
        uint8_t dir = 0;
        // Fills in `position` and `dir` as well as returning the map. The direction is then
        // reduced to a valid index for `Dir::angle`.
        target = map->getWarpoutPosition(position, dir, START_PLACE_TYPE, 0);
        dir %= Dir::Num;
        angle = Dir::angle[dir];
        setResurrectionInfo(target, position, dir);
    }
    // Place, angle, area and seed are handed to the map before the warp is asked for.
    map->setWarpPos(position);
    map->setWarpAng(angle);
    map->setWarpArea(m_tSaveData.m_area);
    map->setSeed(m_tSaveData.m_seed);
    system->warp(target, false);
    return true;
}

}  // namespace brisel
