// The map manager's life and its floor data.
#include "map/map.h"

#include "core/save/floor_save_data.h"
#include "core/save/own_data.h"
#include "engine/maths/random.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/generator/map_generator.h"
#include "map/mini_map.h"
#include "mapobjects/doors/change_area_block.h"
#include "resources/packages/asset_bundle.h"

namespace brisel {
namespace {

constexpr int PATH_SEARCH_LIMIT = 512;

// The upper part 250 equals `WORLD`, so these are world blocks. `isTown` compares the whole value,
// so a dungeon's or room's identifier never matches.
constexpr std::array<MulId, 5> TOWN_BLOCKS = {MulId(250, 8, 6), MulId(250, 10, 2), MulId(250, 5, 3), MulId(250, 3, 6),
                                              MulId(250, 6, 10)};

// The key of a whole dungeon, without level or area: dungeon 7 is (`ONE_ROOM`,
// `GRID_TYPE_DUNGEON`, 7).
constexpr MulId dungeonId(uint32_t number) {
    return {CMap::ONE_ROOM, t_Room::GRID_TYPE_DUNGEON, number};
}

// Null means that there is no such record. Whether that deserves a message is left to the caller.
template <class T>
const T* findRecord(const std::unordered_map<uint32_t, const T*>& table, MulId id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

template <class T>
void destroyNodeOf(const Ref<T>& component) {
    if (component) component->node().destroyNow();
}

uint32_t drawFloorSeed() {
    const int upper = engine::randomRange(0, 65536);
    const int lower = engine::randomRange(0, 65536);
    return MulId::Id(upper, lower);
}

}  // namespace

// The cells begin as an empty array, not as null, because `width` and `Item` use `m_grids` without
// a check. `clear` keeps to the same rule.
CMap::CMap() : m_grids(CMapGenerator::alloc(0, 0)), m_astarNodeMgr(PATH_SEARCH_LIMIT, false) {}

// Defined here because the header only declares `CMiniMap`, and a `unique_ptr` needs the complete
// type to delete it.
CMap::~CMap() = default;

void CMap::created() {
    engine::onSceneLoaded(*this, [this] { onSceneLoaded(); });
    if (m_instance) log::error("already exist map!");
    m_instance = this;
}

void CMap::destroyed() {
    clear();
    m_miniMap.reset();
    // A later map may have taken over the instance in `created`, and then it must stay.
    if (m_instance == this) m_instance = nullptr;
}

void CMap::onSceneLoaded() {
    release();
    releaseAreaMesh(e_MapState::None);
    initializeLight();
}

void CMap::destroyAreas() {
    // The exchange empties the member first, so nothing that runs during the destruction finds a
    // half-destroyed list.
    for (const auto& area : std::exchange(m_aArea, {})) destroyNodeOf(area);
    for (const auto& trigger : std::exchange(m_aCAB, {})) destroyNodeOf(trigger);
}

void CMap::release() {
    // The build stops before the areas go, or it could go on filling them. Its result must be set
    // too: `isBuilding` then turns false, and an area change or warp that waits for the build
    // wakes up.
    if (m_build.isRunning()) {
        m_build.stop();
        breakBuild();
    }
    destroyAreas();
    for (const Ref<Node>& chest : std::exchange(m_lstTreasure4Drop, {})) {
        if (chest) chest->destroyNow();
    }
    m_goTreasure4Drop.reset();
    m_nArea = 0;
    m_noDugeon = 0;
    m_level = 0;
    m_player.reset();
    m_aOldAreaChar.clear();
    m_iNowArea = -1;
    m_iOldArea = -1;
    m_angChangeArea = 0;
    m_oftGx = 0;
    m_oftGy = 0;
}

void CMap::clear() {
    m_dcPosition.clear();
    m_grids = CMapGenerator::alloc(0, 0);
    release();
}

void CMap::releaseAreaMesh(e_MapState next) {
    destroyNodeOf(m_evAreaMesh);
    for (const auto& mesh : std::exchange(m_dgAreaMesh, {})) destroyNodeOf(mesh);
    if (next != e_MapState::WorldMap) {
        for (const auto& [block, mesh] : std::exchange(m_wmAreaMesh, {})) destroyNodeOf(mesh);
    }
    // The nodes are cleared even when the world meshes stay.
    m_astarNodeMgr.clear();
}

MulId CMap::id() const {
    MulId id = m_mId;
    if (m_eMapState == e_MapState::Dungeon) id.setLower(m_iNowArea);
    return id;
}

bool CMap::isTown(MulId id) {
    return std::ranges::find(TOWN_BLOCKS, id.m_value, &MulId::m_value) != TOWN_BLOCKS.end();
}

void CMap::setSeed(uint32_t seed) {
    // `getFloor` takes the seed only while the flag is up, which tells a restored seed from the
    // one that the previous floor left in `m_seed`.
    m_seed = seed;
    m_isSeedRestored = true;
}

void CMap::setUpstairs(const Vec3& pos, uint8_t dir, uint8_t area) {
    m_posUpStairs = pos;
    m_dirUpStairs = dir;
    m_areaUpStairs = area;
}

void CMap::setDownstairs(const Vec3& pos, uint8_t dir, uint8_t area) {
    m_posDownStairs = pos;
    m_dirDownStairs = dir;
    m_areaDownStairs = area;
}

void CMap::setEntrance(const Vec3& pos, uint8_t dir) {
    m_posEntrance = pos;
    m_dirEntrance = dir;
}

bool CMap::initialize(const std::vector<CAssetBundle*>& aAB) {
    if (aAB.empty()) return true;
    for (const CSerializableScript& file : aAB.front()->scripts("this object is not CSrializableScript."))
        load(file.m_buffer);
    return true;
}

bool CMap::load(std::span<const uint8_t> buffer) {
    // The tables point into this header's arrays, so these must not change after `read`. A deque
    // leaves its earlier elements in place when it grows. A record with a known identifier
    // replaces the older one in its table.
    t_FloorHeader& file = m_files.emplace_back();
    file.read(buffer);
    for (const t_FloorData& data : file.m_aFloorData) m_dcFloorData[data.m_mId] = &data;
    for (const t_Floor& floor : file.m_aFloor) m_dcFloor[floor.m_mId] = &floor;
    for (const t_PopData& pop : file.m_aPopData) m_dcPopData[pop.m_mId] = &pop;
    for (const t_Room& room : file.m_aRoom) {
        // A room of 10 by 8 needs at least 80 cells. A shorter one stays out of the table, so
        // `findRoom` answers null for it.
        if (room.m_grid.size() >= static_cast<size_t>(room.m_width * room.m_height)) {
            m_dcRoom[room.m_mId] = &room;
        } else {
            log::error("room has too few cells:{}", room.m_mId);
        }
    }
    indexPopDataByLevel(file.m_aPopData);

    // The old mini map goes first; assignment alone would build the new one while the old still
    // exists.
    m_miniMap.reset();
    m_miniMap = std::make_unique<CMiniMap>(*this);
    return true;
}

void CMap::indexPopDataByLevel(std::span<const t_PopData> aPopData) {
    m_aaPopData.clear();
    for (const t_PopData& pop : aPopData) {
        // Both limits are inclusive: a set for levels 3 to 5 needs six rows and enters rows 3, 4
        // and 5. The maximum keeps a later set with a lower limit from cutting rows off.
        m_aaPopData.resize(std::max<size_t>(m_aaPopData.size(), pop.m_maxLevel + 1));
        for (int level = pop.m_minLevel; level <= pop.m_maxLevel; ++level) m_aaPopData[level].push_back(&pop);
    }
    for (size_t level = 0; level < m_aaPopData.size(); ++level) {
        if (m_aaPopData[level].empty()) log::error("can't find pop data at {} level", level);
    }
}

const t_FloorData* CMap::getFloorData(MulId id) const {
    const t_FloorData* data = findRecord(m_dcFloorData, id);
    if (!data) data = findRecord(m_dcFloorData, isWorldBlock(id) ? t_FloorData::worldmap : dungeonId(id.Upper()));
    if (!data) log::error("can't find floor data:{}", id);
    return data;
}

const t_FloorData* CMap::tryFindFloorData(MulId id) const {
    return findRecord(m_dcFloorData, id);
}

const t_Floor* CMap::getFloor(bool& isLastLevel, const t_FloorData*& floorData, MulId id, BrRandom* random) {
    isLastLevel = false;
    floorData = nullptr;
    const MulId key = dungeonId(id.Upper());
    const t_FloorData* dungeon = findRecord(m_dcFloorData, key);
    if (!dungeon) {
        log::error("can't find floor data:{}({}F)", key, m_level);
        return nullptr;
    }
    const size_t level = id.Middle();
    // Levels count from 0: of five floors, level 4 is the last and level 5 is refused below.
    // Adding to `level` avoids the wrap of `size() - 1` on an empty list.
    isLastLevel = level + 1 == dungeon->m_aFloorID.size();
    if (level >= dungeon->m_aFloorID.size()) {
        log::error("floor level is illegal:{}({}F)", key, m_level);
        return nullptr;
    }
    const t_Floor* floor = findRecord(m_dcFloor, dungeon->m_aFloorID[level]);
    if (!floor) {
        log::error("can't find floor data:{}({}F)-{}", key, m_level, dungeon->m_aFloorID[level]);
        return nullptr;
    }

    // A caller with its own generator leaves the flag alone, since the exchange is then not
    // evaluated. The map's own build uses it up even on a floor with a fixed seed, so it can't
    // reach a later floor.
    const bool continuesSavedFloor = !random && std::exchange(m_isSeedRestored, false);
    const uint32_t seed = floor->m_seed != 0 ? floor->m_seed : continuesSavedFloor ? m_seed : drawFloorSeed();
    if (!random) m_seed = seed;
    // A newly drawn seed gives another layout, to which the remembered monsters don't belong.
    // Fixed and restored seeds repeat the layout and keep them.
    if (!random && floor->m_seed == 0 && !continuesSavedFloor) forgetFloorSaveData(id);
    (random ? *random : m_random).initialize(seed);
    floorData = dungeon;
    return floor;
}

const t_Room* CMap::tryFindRoom(MulId id) const {
    return findRecord(m_dcRoom, id);
}

const t_Room* CMap::findRoom(MulId id) const {
    const t_Room* room = tryFindRoom(id);
    if (!room) log::error("can't find room:{}", id);
    return room;
}

const t_PopData* CMap::findPopData(MulId id) const {
    const COwnData* own = COwnData::Instance();
    std::vector<uint32_t> tried;
    // A set without a link leads to the default set. If that one fails too and has no link, it
    // leads to itself, is found among the tried ones and ends the search with null.
    while (std::ranges::find(tried, id.m_value) == tried.end()) {
        const t_PopData* pop = findRecord(m_dcPopData, id);
        if (!pop) {
            log::error("can't find pop data:{}", id);
            return nullptr;
        }
        // Without own data no flag can be checked, so only a set without flags passes.
        if (own ? own->checkFlags(pop->m_idxFlags, 0) : pop->m_idxFlags.empty()) return pop;
        tried.push_back(id);
        id = pop->m_mLinkData != 0 ? pop->m_mLinkData : t_PopData::DEFAULT_ID;
    }
    log::error("pop data links back to itself:{}", id);
    return nullptr;
}

std::span<const t_PopData* const> CMap::getPopData(int level) const {
    if (m_aaPopData.empty()) return {};
    // Levels beyond the table use its nearest row: with ten rows, level 12 gets row 9. The row may
    // be empty, and the span holds only until the next `load` rebuilds the table.
    return m_aaPopData[std::clamp(level, 0, static_cast<int>(m_aaPopData.size()) - 1)];
}

}  // namespace brisel
