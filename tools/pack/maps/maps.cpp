/*
 * Builds the floor data record from spawn sets, places, rooms, floors and the world. One `Atlas`
 * passes through all the steps and carries the packer, the legends and the unfinished record.
 * Legends and spawn sets are loaded first, and floors come after rooms because they need both
 * rooms and spawn sets. The record is handed to its package at the very end, when the default
 * spawn set has been put last.
 */
#include "pack/maps/maps.h"

#include <algorithm>

#include "map/area/tile_table.h"
#include "map/map.h"
#include "pack/combat/spawns.h"

namespace pack::maps {
namespace {

using brisel::MulId;
using brisel::t_FloorData;
using brisel::t_PopData;

// What the save file has visit marks for.
constexpr uint32_t MOST_DUNGEONS = 19;
constexpr size_t MOST_LEVELS = 16;

void checkPlace(const t_FloorData& place, const Source& source) {
    if (place.m_texset >= brisel::TEXTURE_SETS) source.fail("there are only {} texture sets", brisel::TEXTURE_SETS);
    if (place.m_texset > 0 && place.m_fcFloorTex == 0) source.fail("this texture set needs fcFloorTex");
    // The rules below hold only for dungeons, which are recognised by the upper and middle parts
    // of the id. Other places are done here.
    if (place.m_mId.Upper() != brisel::CMap::ONE_ROOM || place.m_mId.Middle() != t_Room::GRID_TYPE_DUNGEON) return;
    if (place.m_mId.Lower() < 1 || place.m_mId.Lower() > MOST_DUNGEONS)
        source.fail("dungeons are numbered 1 to {}", MOST_DUNGEONS);
    if (place.m_aFloorID.empty() || place.m_aFloorID.size() > MOST_LEVELS)
        source.fail("a dungeon has 1 to {} floors", MOST_LEVELS);
}

void addPlaces(Atlas& atlas) {
    Packer& packer = atlas.packer;
    for (const auto& [key, source] : atlas.section("places")) {
        // A place that fails its import or its check is not added, since the `push_back` comes
        // last.
        packer.attempt([&] {
            t_FloorData place;
            place.m_mId = packer.declare("place", key);
            packer.importInto(place, source, {{"mBgm", "music"}, {"mAssetId", "package"}, {"aFloorID", "floor"}});
            checkPlace(place, source);
            atlas.file.m_aFloorData.push_back(std::move(place));
        });
    }
}

const Kind MAPS("maps", [](Packer& packer) {
    Atlas atlas{packer, {}, {}};
    for (const auto& [name, legend] : atlas.section("legends")) atlas.legends[name.text()] = legend;
    atlas.file.m_aPopData = importSpawns(packer);
    addPlaces(atlas);
    addRooms(atlas);
    addFloors(atlas);
    packer.attempt([&] { addWorld(atlas); });

    // If there is no default set yet, one is added with nothing but its id filled in. The
    // partition then moves the default set behind the others, wherever it stood, and keeps the
    // order of the rest.
    if (!atlas.hasSpawns(t_PopData::DEFAULT_ID)) atlas.file.m_aPopData.emplace_back().m_mId = t_PopData::DEFAULT_ID;
    // As the last set of level 0, the empty one is drawn only when there is no other.
    std::ranges::stable_partition(atlas.file.m_aPopData,
                                  [](const t_PopData& set) { return set.m_mId != t_PopData::DEFAULT_ID; });
    packer.package(brisel::CMap::PACKAGE).addRecord("floors", atlas.file);
});

}  // namespace

bool Atlas::hasSpawns(MulId id) const {
    return std::ranges::any_of(file.m_aPopData, [id](const t_PopData& set) { return set.m_mId == id; });
}

t_PopData Atlas::fixedSpawns(MulId id) {
    t_PopData set;
    set.m_mId = id;
    set.m_minLevel = 1;  // Above its greatest level, so that no level lists it.
    return set;
}

void Atlas::referFrom(const Symbol& symbol) const {
    const std::vector<uint16_t>& params = symbol.params;
    // An id fills two parameters, in the order in which `readCellParams` splits it. With `first`
    // at 1, the parameters 7, 2560, 3 give the id made of 2560 and 3. When there are too few
    // parameters, nothing is recorded and nothing fails.
    const auto referToId = [&](const std::string& sort, size_t first) {
        if (params.size() > first + 1) packer.refer(sort, MulId::Id(params[first], params[first + 1]), symbol.where);
    };
    switch (symbol.type) {
    case t_Room::GRID_TYPE_NPC:
    case t_Room::GRID_TYPE_NPC_MOTION: return referToId("person", 0);
    case t_Room::GRID_TYPE_OBJECT: return referToId("person", 1);
    case t_Room::GRID_TYPE_TREASURE_REWARD: return referToId("reward", 1);
    case t_Room::GRID_TYPE_DUNGEON:
    case t_Room::GRID_TYPE_BUILDING:
        if (!params.empty()) packer.refer("package", MulId(10, 100, params[0]), symbol.where);
        // Only a cell with exactly four parameters names a place. The symbol's type is the middle
        // part of that id, so a dungeon cell refers to a dungeon and a building cell to a
        // building.
        if (params.size() == 4) packer.refer("place", MulId(255, symbol.type, params[3]), symbol.where);
        return;
    default: return;
    }
}

}  // namespace pack::maps
