// What the areas remember of their monsters, and when those come back.
#include "core/save/floor_save_data.h"
#include "map/area/area.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr float REPOP_EXPIRED = -1.0f;

bool fitsPopData(const t_FloorSaveData& saved, const t_PopData& pd) {
    return std::ranges::equal(saved.m_aPopSaveData, pd.m_aPops,
                              [](const t_PopSaveData& record, const t_NpcPops& group) {
                                  return record.m_aNpcKilledNum.size() == group.m_aPop.size();
                              });
}

}  // namespace

std::shared_ptr<t_FloorSaveData> CMap::createSaveData(MulId id, const t_PopData& pd) {
    auto saved = std::make_shared<t_FloorSaveData>();
    saved->m_id = id;
    for (const t_NpcPops& group : pd.m_aPops) {
        saved->m_aPopSaveData.emplace_back().m_aNpcKilledNum.resize(group.m_aPop.size());
    }
    return saved;
}

std::shared_ptr<t_FloorSaveData> CMap::getFloorSaveData(MulId id, const t_PopData& pd) {
    SavedFloor& entry = m_dcFloorSaveData[id];
    if (entry && fitsPopData(*entry, pd)) return entry;
    if (entry) log::error("floor save data is illegal:{}", id);
    return entry = createSaveData(id, pd);
}

/// The fresh entry goes into the table under the old one's identifier and stamp: kept by the area alone, the fights
/// after the monsters came back would be forgotten at the next build of the map and left out of the save.
std::shared_ptr<t_FloorSaveData> CMap::renewFloorSaveData(const t_FloorSaveData& expired, const t_PopData& pd) {
    SavedFloor fresh = createSaveData(expired.m_id, pd);
    fresh->m_fsdIndex = expired.m_fsdIndex;
    return m_dcFloorSaveData[fresh->m_id] = fresh;
}

/// The rooms of a floor that is laid out anew have nothing to do with the fights in its last layout.
void CMap::forgetFloorSaveData(MulId floor) {
    for (auto entry = m_dcFloorSaveData.begin(); entry != m_dcFloorSaveData.end();) {
        const MulId area = entry->first;
        const bool isOnFloor = area.Upper() == floor.Upper() && area.Middle() == floor.Middle();
        entry = isOnFloor ? m_dcFloorSaveData.erase(entry) : std::next(entry);
    }
}

void CMap::stampVisit(const CArea& area) {
    if (t_FloorSaveData* saved = area.floorsavedata()) saved->m_fsdIndex = ++m_fsdIndex;
}

/// An entry that runs out leaves the table; an area that still holds it renews it when it is next entered.
void CMap::countDownRepop(float secondsSpent) {
    for (auto entry = m_dcFloorSaveData.begin(); entry != m_dcFloorSaveData.end();) {
        float& left = entry->second->m_tmRepop;
        const bool runsOut = left > 0.0f && (left -= secondsSpent) <= 0.0f;
        if (runsOut) left = REPOP_EXPIRED;
        entry = runsOut ? m_dcFloorSaveData.erase(entry) : std::next(entry);
    }
}

std::vector<CMap::SavedFloor> CMap::lastVisitedFloors() const {
    std::vector<SavedFloor> kept;
    for (const auto& [id, saved] : m_dcFloorSaveData) {
        if (saved->m_fsdIndex != 0) kept.push_back(saved);
    }
    while (kept.size() > FLOOR_SAVE_DATA_NUM) {
        kept.erase(std::ranges::min_element(kept, {}, &t_FloorSaveData::m_fsdIndex));
    }
    return kept;
}

void CMap::replaceFloorSaveData(const std::vector<SavedFloor>& entries) {
    m_dcFloorSaveData.clear();
    uint64_t latest = 0;
    for (const SavedFloor& saved : entries) {
        m_dcFloorSaveData[saved->m_id] = saved;
        latest = std::max(latest, saved->m_fsdIndex);
    }
    m_fsdIndex = latest + 1;
}

void CMap::optimizeFloorSaveData() {
    replaceFloorSaveData(lastVisitedFloors());
}

std::vector<t_FloorSaveData> CMap::enumrateFloorSaveData() const {
    std::vector<t_FloorSaveData> copies;
    for (const SavedFloor& saved : lastVisitedFloors()) copies.push_back(*saved);
    return copies;
}

void CMap::setFloorSaveData(const std::vector<t_FloorSaveData>& entries) {
    std::vector<SavedFloor> shared;
    for (const t_FloorSaveData& saved : entries) shared.push_back(std::make_shared<t_FloorSaveData>(saved));
    replaceFloorSaveData(shared);
}

}  // namespace brisel
