// What all builds share, and the two kinds of map that are put together from room templates.
#include "map/area/area.h"
#include "map/area/area_info.h"
#include "map/generator/map_generator.h"
#include "map/map.h"
#include "story/scene/scene_chunks.h"

namespace brisel {

void CMap::beginBuild() {
    m_build.stop();
    m_resLoad = 0;
    m_eMapState = e_MapState::Loading;
    m_isSeedRestored = false;
}

int CMap::refuseBuild(int code) {
    // Broken off, not left at 0: a refused build would read as one under way, its waiters would wait for ever, and
    // the dungeon and world builds after it would be refused.
    breakBuild();
    return code;
}

void CMap::finishBuild(e_MapState state, const t_FloorData& floorData) {
    m_eMapState = state;
    setBackground(false, 0);
    m_mBgm = floorData.m_mBgm;
    playBgm();
}

/// Breaks the build off when the mesh will never be loaded.
Routine CMap::waitForMesh(Ref<CAreaMesh> mesh) {
    while (isBuilding() && !(mesh && mesh->isLoaded())) {
        if (!mesh || mesh->hasFailed()) {
            log::error("can't load area mesh:{}", m_mId);
            breakBuild();
        } else {
            co_await nextFrame();
        }
    }
}

/// `offset` is the centre of cell (0, 0).
void CMap::prescanGrid(const t_Grid& cell, const Vec3& offset, int ix, int iy, CAreaMesh& am) {
    if (cell.m_param.empty()) return;
    if (cell.m_type >= t_Room::GRID_TYPE_POSITION_TOP && cell.m_type <= t_Room::GRID_TYPE_POSITION_LAST) {
        const Vec3 position(offset.x + Grid::SIZE * ix, Grid::SIZE * cell.height(), offset.z + Grid::SIZE * iy);
        registPosition(cell.m_type, cell.m_param[0], position, cell.dir(), static_cast<int>(cell.m_area));
    } else if (cell.m_type == t_Room::GRID_TYPE_DUNGEON || cell.m_type == t_Room::GRID_TYPE_BUILDING) {
        am.loadBuilding(cell.m_param[0]);
    }
}

/// The last of several sets is never drawn, which is why the default one is listed last.
const t_PopData* CMap::drawPopData() {
    const auto sets = getPopData(0);
    return sets.empty() ? nullptr : sets[m_random.Range(0, static_cast<int>(sets.size()) - 1)];
}

int CMap::createOneRoomMap(MulId mId) {
    // Cleared first: clearing resets the dungeon number, and a room counted as dungeon 0 would use that one's keys.
    clear();
    beginBuild();
    m_mId = mId;
    m_noDugeon = ONE_ROOM;
    if (mId.Upper() != ONE_ROOM) {
        log::error("this id is not room!!{}", mId);
        return refuseBuild(BUILD_REFUSED);
    }
    const t_FloorData* floorData = getFloorData(mId);
    if (!floorData) return refuseBuild(BUILD_LACKS_DATA);

    t_ChunkMapCreate room;
    room.m_mMapId = mId;
    startChunkMap({&room, 1}, *floorData, e_MapState::OneRoom);
    return BUILD_STARTED;
}

int CMap::createEventMap(MulId mFloorId, std::span<const t_ChunkMapCreate> chunks) {
    clear();
    beginBuild();
    if (!chunks.empty()) m_mId = chunks.front().m_mMapId;
    const t_FloorData* floorData = tryFindFloorData(mFloorId);
    if (!floorData) {
        log::error("can't find floor data:{}", mFloorId);
        return refuseBuild(BUILD_LACKS_DATA);
    }
    startChunkMap(chunks, *floorData, e_MapState::EventScene);
    return BUILD_STARTED;
}

void CMap::startChunkMap(std::span<const t_ChunkMapCreate> chunks, const t_FloorData& floorData, e_MapState state) {
    CMapGenerator generator(m_random, true);
    int nWaterGrid = 0;
    int nNoCollide = 0;
    if (generator.create(nWaterGrid, nNoCollide, chunks) != CMapGenerator::DONE) {
        breakBuild();
        return;
    }
    m_grids = generator.sharedGrids();
    m_build = startRoutine(coCreateMap(&floorData, state, nWaterGrid, nNoCollide));
}

Routine CMap::coCreateMap(const t_FloorData* floorData, e_MapState state, int nWaterGrid, int nNoCollide) {
    // World blocks are moved back by their border, so that a scene stands where it would in the world.
    m_oftGx = m_oftGy = floorData->m_mAssetId == CAreaMesh::mWorldMap ? -1 : 0;
    const Vec3 offset(Grid::SIZE * m_oftGx, 0.0f, Grid::SIZE * m_oftGy);
    const GridRect inner{1, 1, width() - 2, height() - 2};

    releaseAreaMesh(e_MapState::EventScene);
    m_evAreaMesh = &Node::create("areamesh").addComponent<CAreaMesh>();
    m_evAreaMesh->load(*floorData, -1);
    for (int row = inner.m_ly; row <= inner.m_hy; ++row) {
        for (int column = inner.m_lx; column <= inner.m_hx; ++column) {
            prescanGrid(m_grids->at(column, row), offset + Grid().position(), column, row, *m_evAreaMesh);
        }
    }
    co_await waitForMesh(m_evAreaMesh);
    if (!isBuilding()) co_return;

    Node& root = Node::create("map");
    CAreaInfo info(&root, 0, offset, *m_evAreaMesh);
    info.setRect({0, 0, inner.m_hx, inner.m_hy});
    info.initialize(*m_grids, inner.m_lx, inner.m_ly, inner.m_hx, inner.m_hy, m_mId, nWaterGrid, nNoCollide);
    info.addAll(*m_grids, inner);
    m_evAreaMesh->build(info, 0);
    setEntrance(info.entrancePos(), info.entranceDir());

    CArea& area = root.addComponent<CArea>();
    area.initialize(state, *m_evAreaMesh, 0, 0, offset, nullptr, nullptr);
    m_nArea = 1;
    m_aArea = {&area};
    updateArea(0);
    finishBuild(state, *floorData);
}

}  // namespace brisel
