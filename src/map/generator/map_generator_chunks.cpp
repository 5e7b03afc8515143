// Maps put together from room templates: one-room maps and the stages of event scenes.
#include "map/generator/map_generator.h"

#include "core/maths/dir.h"
#include "map/floor_data.h"
#include "map/map.h"
#include "story/scene/scene_chunks.h"

namespace brisel {

// Goes over the chunks twice, because the array can be allocated only when all templates are found
// and their extent is known. An empty list gives an array of 2 by 2 cells and DONE.
int CMapGenerator::create(int& nWaterGrid, int& nNoCollide, std::span<const t_ChunkMapCreate> aCMC) {
    nWaterGrid = 0;
    nNoCollide = 0;
    const CMap* map = CMap::Instance();
    if (!map) {
        return NO_MAP;
    }

    // World blocks bring their own border; other rooms get one of empty cells.
    const bool ofWorldBlocks = !aCMC.empty() && CMap::isWorldBlock(aCMC.front().m_mMapId);
    // Decided by the first chunk for all of them. A room 10 cells wide at m_x = 0 gives a width of
    // 12 and fills columns 1 to 10; with margin 0 both spare columns lie on the east side.
    const int margin = ofWorldBlocks ? 0 : 1;
    std::vector<const t_Room*> rooms;
    int right = 0;
    int top = 0;
    for (const t_ChunkMapCreate& chunk : aCMC) {
        const t_Room* room = rooms.emplace_back(map->findRoom(chunk.m_mMapId));
        if (!room) {
            log::error("can't find room!:{}", MulId(chunk.m_mMapId));
            return BAD_DATA;
        }
        if (ofWorldBlocks && !room->isBlockSized()) {
            // Placement goes on after this message: the extent counts BLOCK_CELLS whatever the
            // template's size, and placeChunk clips what reaches past the array.
            log::error("room size is illegal");
        }
        right = std::max(right, chunk.m_x + (ofWorldBlocks ? t_Room::BLOCK_CELLS : room->m_width));
        top = std::max(top, chunk.m_y + (ofWorldBlocks ? t_Room::BLOCK_CELLS : room->m_height));
    }

    if (!setSize(right + 2, top + 2)) return BAD_DATA;
    m_grids = alloc(m_width, m_height);
    for (size_t i = 0; i < aCMC.size(); ++i) {
        nWaterGrid += rooms[i]->m_nWaterGrid;
        nNoCollide += rooms[i]->m_nNoColliderGrid;
        if (!placeChunk(aCMC[i], *rooms[i], margin)) {
            return BAD_DATA;
        }
    }
    return DONE;
}

// Copies the template with area 0 in all cells, then opens the doors asked for. The doors come
// second because they replace wall cells of the copy.
bool CMapGenerator::placeChunk(const t_ChunkMapCreate& chunk, const t_Room& room, int margin) {
    const int x0 = chunk.m_x + margin;
    const int y0 = chunk.m_y + margin;
    if (!m_grids->contains(x0, y0)) {
        log::error("room is outside the floor:{}", MulId(chunk.m_mMapId));
        return false;
    }
    for (int y = 0; y < std::min<int>(room.m_height, m_height - y0); ++y) {
        for (int x = 0; x < std::min<int>(room.m_width, m_width - x0); ++x) {
            m_grids->at(x0 + x, y0 + y).set(room.cell(x, y), 0);
        }
    }

    for (uint8_t side = 0; side < Dir::Num; ++side) {
        if ((chunk.m_flgDoor & (1u << side)) == 0) {
            continue;
        }
        const t_RoomDoor& door = room.m_aDoors[side];
        // Base 1 makes the result a template coordinate, in which 0 is the wall: m_min = 3 and
        // m_max = 5 give 3, 4 or 5. The draw happens even if both limits are equal.
        const int along = getDoorPos(1, door);
        const int x = side == Dir::East ? room.m_width - 1 : side == Dir::West ? 0 : along;
        const int y = side == Dir::North ? room.m_height - 1 : side == Dir::South ? 0 : along;
        setBlock(x0 + x, y0 + y, door.m_type, 0, side, door.m_param);
    }
    return true;
}

}  // namespace brisel
