// Building a dungeon floor: one area for each room and each road.
#include "core/system/main_system.h"
#include "map/area/area.h"
#include "map/area/area_info.h"
#include "map/generator/map_generator.h"
#include "map/map.h"
#include "mapobjects/doors/change_area_block.h"

namespace brisel {
namespace {

/// Monsters need an area of at least this width and height.
constexpr int LEAST_SPAWN_SIZE = 4;

/// Calls `visit(cell, column, row, area)` once for each area of each cell, leaving out the first row and column.
template <class Visit>
void forEachAreaCell(const CellArray& cells, Visit visit) {
    for (int row = 1; row < cells.height(); ++row) {
        for (int column = 1; column < cells.width(); ++column) {
            const t_Grid& cell = cells.at(column, row);
            for (int i = 0; i < cell.m_nArea; ++i) visit(cell, column, row, cell.getArea(i));
        }
    }
}

/// Monsters appear two cells inside an area's rectangle, where a road that bends along its edges has only walls.
bool hasFloorToSpawnOn(const CellArray& cells, const GridRect& rect) {
    constexpr int MARGIN = LEAST_SPAWN_SIZE / 2;
    for (int y = rect.m_ly + MARGIN; y <= rect.m_hy - MARGIN; ++y) {
        for (int x = rect.m_lx + MARGIN; x <= rect.m_hx - MARGIN; ++x) {
            if (cells.get(x, y).m_type == CellCodes::GRID_TYPE_FLOOR) return true;
        }
    }
    return false;
}

}  // namespace

int CMap::create(uint8_t noDungeon, uint8_t level) {
    // A build that broke off leaves the state at loading: refusing for that would leave no way to build a map again.
    if (isBuilding()) {
        log::error("map is loading now!!");
        return BUILD_REFUSED;
    }
    bool isLastLevel = false;
    const t_FloorData* floorData = nullptr;
    const t_Floor* floor = getFloor(isLastLevel, floorData, MulId(noDungeon, level, 0), nullptr);
    if (!floor) return BUILD_LACKS_DATA;
    beginBuild();
    m_mId = MulId(noDungeon, level, 0);
    m_level = level;
    m_noDugeon = noDungeon;

    m_generator = std::make_shared<CMapGenerator>(m_random, true);
    const int generated = floor->m_bAuto ? m_generator->create(floor->m_width, floor->m_height, isLastLevel)
                                         : m_generator->create(*floor, isLastLevel);
    m_oftGx = 0;
    m_oftGy = 0;
    if (generated != CMapGenerator::DONE) {
        log::error("can't generate floor:{}", m_mId);
        breakBuild();
    } else if (CMainSystem::Instance() && CMainSystem::Instance()->isEventLoad()) {
        breakBuild();
    } else {
        m_build = startRoutine(coCreateMesh(floorData, floor->m_bAuto ? nullptr : floor));
    }
    return BUILD_STARTED;
}

Routine CMap::coCreateMesh(const t_FloorData* floorData, const t_Floor* fixed) {
    m_grids = m_generator->sharedGrids();
    m_nArea = m_generator->areaNum();
    releaseAreaMesh(e_MapState::Dungeon);
    destroyAreas();
    for (int i = 0; i < m_nArea; ++i) {
        m_aArea.emplace_back(&Node::create(fmt::format("area{}", i)).addComponent<CArea>());
        m_dgAreaMesh.emplace_back(&Node::create(fmt::format("am{}", i)).addComponent<CAreaMesh>());
        m_dgAreaMesh.back()->load(*floorData, i);
        co_await waitForMesh(m_dgAreaMesh.back());
        if (!isBuilding()) co_return;
    }
    forEachAreaCell(*m_grids, [this](const t_Grid& cell, int column, int row, int area) {
        prescanGrid(cell, Grid().position(), column, row, *m_dgAreaMesh[area]);
    });
    // The pre-scan may have started to load buildings.
    for (size_t i = 0; i < m_dgAreaMesh.size(); ++i) co_await waitForMesh(m_dgAreaMesh[i]);
    if (!isBuilding()) co_return;

    buildDungeonMeshes();
    for (int i = 0; i < m_nArea; ++i) {
        const MulId id(m_noDugeon, m_level, i);
        const t_PopData* pop = dungeonPopData(i, fixed);
        m_aArea[i]->initialize(e_MapState::Dungeon, *m_dgAreaMesh[i], i, id, {}, pop,
                               pop ? getFloorSaveData(id, *pop) : nullptr);
        m_aArea[i]->setActive(false);
    }
    m_iNowArea = -1;
    finishBuild(e_MapState::Dungeon, *floorData);
}

void CMap::buildDungeonMeshes() {
    std::deque<CAreaInfo> infos;
    for (uint8_t i = 0; i < m_nArea; ++i) infos.emplace_back(&m_dgAreaMesh[i]->node(), i, Vec3(), *m_dgAreaMesh[i]);
    forEachAreaCell(*m_grids, [&](const t_Grid& cell, int column, int row, int area) {
        if (cell.floor() == t_Room::FLOOR_TYPE_NONE) return;
        infos[area].countPolygonNum(*m_grids, column, row);
        infos[area].widenRect(column, row);
    });
    for (int i = 0; i < m_nArea; ++i) infos[i].initialize(MulId(m_noDugeon, m_level, i));

    PassageTable passages;
    forEachAreaCell(*m_grids, [&](const t_Grid& cell, int column, int row, int area) {
        const Vec3 front = CAreaInfo::inFrontOf(infos[area].add(*m_grids, column, row, passages), cell.dir());
        // An area keeps only its last way out, so one with both stairs, or a warp after them, would leave stairs
        // where the last floor had them. The room comes first among the areas, before a road behind up stairs.
        if (cell.m_type == t_Room::GRID_TYPE_UPSTAIRS) setUpstairs(front, cell.dir(), cell.getArea(0));
        if (cell.m_type == t_Room::GRID_TYPE_DOWNSTAIRS) setDownstairs(front, cell.dir(), cell.getArea(0));
    });
    for (const auto& [cell, trigger] : passages) {
        trigger->setActive(false);
        m_aCAB.push_back(trigger);
    }
    for (uint32_t i = 0; i < m_nArea; ++i) m_dgAreaMesh[i]->build(infos[i], i);
}

const t_PopData* CMap::dungeonPopData(int area, const t_Floor* fixed) {
    const bool isRoad = area >= m_generator->topRoad();
    const t_PopData* pop = isRoad ? nullptr : m_generator->rooms()[area].m_popdata;
    if (isRoad && fixed) {
        if (fixed->m_mPop != 0) pop = findPopData(fixed->m_mPop);
    } else if (!pop) {
        pop = drawPopData();
    }

    const GridRect& rect = m_dgAreaMesh[area]->gridRect();
    // Such a road has no cell for its monsters to appear on.
    if (isRoad && !hasFloorToSpawnOn(*m_grids, rect)) return findPopData(t_PopData::DEFAULT_ID);
    if (pop && rect.width() >= LEAST_SPAWN_SIZE && rect.height() >= LEAST_SPAWN_SIZE) return pop;
    if (!isRoad) log::error("this room is too narrow!:{}({},{})", area, rect.width(), rect.height());
    return findPopData(t_PopData::DEFAULT_ID);
}

}  // namespace brisel
