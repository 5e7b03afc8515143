// Building a block of the world together with its eight neighbours.
#include "core/system/main_system.h"
#include "map/area/area.h"
#include "map/area/area_info.h"
#include "map/generator/map_generator.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr int BLOCK = t_Room::BLOCK_CELLS;
/// Three blocks and the border of the outer ones.
constexpr int NEIGHBOURHOOD_CELLS = 3 * BLOCK + 2;
/// The first column and row of the centre block.
constexpr int CENTRE_START = BLOCK + 1;

MulId worldBlockId(Grid block) {
    return MulId::Id(CMap::WORLD, block.x & 0xFF, block.y & 0xFFFF);
}

std::array<Grid, 9> neighbourhood(Grid centre) {
    std::array<Grid, 9> blocks;
    for (int i = 0; i < 9; ++i) blocks[i] = Grid(centre.x - 1 + i % 3, centre.y - 1 + i / 3);
    return blocks;
}

/// The world position of the corner of the cell array.
Vec3 neighbourhoodOffset(Grid centre) {
    return Grid::SIZE * Vec3(BLOCK * centre.x - CENTRE_START, 0, BLOCK * centre.y - CENTRE_START);
}

/// A block's own cells within the cell array.
GridRect cellsOfBlock(Grid block, Grid centre) {
    const int column = CENTRE_START + BLOCK * (block.x - centre.x);
    const int row = CENTRE_START + BLOCK * (block.y - centre.y);
    return {column, row, column + BLOCK - 1, row + BLOCK - 1};
}

}  // namespace

int CMap::createWorldMap(int bx, int by) {
    // Not refused after a build that broke off, which leaves the state at loading (see `create`).
    if (isBuilding()) return BUILD_REFUSED;
    m_generator.reset();
    beginBuild();
    m_build = startRoutine(coCreateWorldMap(Grid(bx, by)));
    return BUILD_STARTED;
}

Routine CMap::coCreateWorldMap(Grid centre) {
    m_mId = worldBlockId(centre);
    m_noDugeon = WORLD;
    const t_FloorData* floorData = getFloorData(m_mId);
    if (!floorData || !hasNeighbourhood(centre)) {
        breakBuild();
        co_return;
    }
    // The area of the block that the player is leaving lives on in the other slot.
    if (m_aArea.size() != WORLD_SLOTS) {
        destroyAreas();
        m_aArea.resize(WORLD_SLOTS);
        m_iNowArea = 1;
    }
    const int slot = m_iNowArea == 0 ? 1 : 0;

    releaseAreaMesh(e_MapState::WorldMap);
    dropDistantBlocks(centre);
    m_grids = CMapGenerator::alloc(NEIGHBOURHOOD_CELLS, NEIGHBOURHOOD_CELLS);
    m_oftGx = BLOCK * centre.x - CENTRE_START;
    m_oftGy = BLOCK * centre.y - CENTRE_START;
    // All cells are there before the first wait, since the player goes on standing on them meanwhile.
    const std::array<Grid, 9> blocks = neighbourhood(centre);
    for (const Grid block : blocks) copyBlock(block, centre, slot, *floorData);
    for (const Grid block : blocks) co_await waitForMesh(blockMesh(block));
    if (!isBuilding()) co_return;
    if (CMainSystem::Instance() && CMainSystem::Instance()->isEventLoad()) {
        m_oftGx += 2;
        m_oftGy += 2;
        breakBuild();
        co_return;
    }

    markSeams();
    for (const Grid block : blocks) {
        if (!blockMesh(block)->isBuilded()) buildBlock(block, centre, slot);
    }
    createWorldArea(centre, slot);
    if (!m_aArea[1]) setArea(0);
    m_resLoad = slot;
    finishBuild(e_MapState::WorldMap, *floorData);
}

bool CMap::hasNeighbourhood(Grid centre) const {
    if (!std::ranges::all_of(neighbourhood(centre), [this](Grid block) { return findRoom(worldBlockId(block)); })) {
        return false;
    }
    const t_Room& room = *findRoom(worldBlockId(centre));
    for (const int side : {room.m_width, room.m_height}) {
        if (side != t_Room::BLOCK_TEMPLATE_CELLS) log::error("map data size is illegal:{}(16 + 1 + 1)", side);
    }
    return true;
}

void CMap::dropDistantBlocks(Grid centre) {
    for (const auto& [block, mesh] : m_wmAreaMesh) {
        const bool isNear = std::abs(block.first - centre.x) <= 1 && std::abs(block.second - centre.y) <= 1;
        if (mesh && !isNear) mesh->node().destroyNow();
    }
    std::erase_if(m_wmAreaMesh, [](const auto& entry) { return !entry.second; });
}

void CMap::copyBlock(Grid block, Grid centre, int slot, const t_FloorData& floorData) {
    Ref<CAreaMesh>& mesh = blockMesh(block);
    if (!mesh) {
        mesh = &Node::create(fmt::format("am{}-{}", block.x, block.y)).addComponent<CAreaMesh>();
        mesh->load(floorData, -1);
    }

    // Of a template's border only what lies on the rim of the whole array is copied.
    const t_Room& room = *findRoom(worldBlockId(block));
    const GridRect own = cellsOfBlock(block, centre);
    const int lastColumn = std::min(block.x > centre.x ? BLOCK + 1 : BLOCK, room.m_width - 1);
    const int lastRow = std::min(block.y > centre.y ? BLOCK + 1 : BLOCK, room.m_height - 1);
    const Vec3 firstCentre = Grid::grid2pos(BLOCK * block.x - 1, BLOCK * block.y - 1);
    for (int row = block.y < centre.y ? 0 : 1; row <= lastRow; ++row) {
        for (int column = block.x < centre.x ? 0 : 1; column <= lastColumn; ++column) {
            t_Grid& cell = m_grids->at(own.m_lx - 1 + column, own.m_ly - 1 + row);
            cell.set(room.cell(column, row), slot);
            if (mesh->isBuilded()) CAreaInfo::setType(cell);
            prescanGrid(cell, firstCentre, column, row, *mesh);
        }
    }
}

/// The ring just outside the centre block, without its corners.
void CMap::markSeams() {
    for (int along = CENTRE_START; along < CENTRE_START + BLOCK; ++along) {
        for (const int across : {CENTRE_START - 1, CENTRE_START + BLOCK}) {
            m_grids->at(along, across).setMapJoint(true);
            m_grids->at(across, along).setMapJoint(true);
        }
    }
}

void CMap::buildBlock(Grid block, Grid centre, int slot) {
    CAreaMesh& mesh = *blockMesh(block);
    const t_Room& room = *findRoom(worldBlockId(block));
    const GridRect own = cellsOfBlock(block, centre);
    CAreaInfo info(&mesh.node(), static_cast<uint8_t>(slot), neighbourhoodOffset(centre), mesh);
    info.setRect({own.m_lx + m_oftGx, own.m_ly + m_oftGy, own.m_hx + m_oftGx, own.m_hy + m_oftGy});
    info.initialize(*m_grids, own.m_lx, own.m_ly, BLOCK, BLOCK, room.m_mId, room.m_nWaterGrid, room.m_nNoColliderGrid);
    info.addAll(*m_grids, own);
    mesh.build(info, room.m_mId);
}

void CMap::createWorldArea(Grid centre, int slot) {
    if (m_aArea[slot]) m_aArea[slot]->node().destroyNow();
    m_aArea[slot] = &Node::create(fmt::format("ar{}-{}", centre.x, centre.y)).addComponent<CArea>();
    const t_PopData* pop = findPopData(m_mId);
    if (!pop) {
        log::warning("can't find pop data:{}", m_mId);
        pop = drawPopData();
    }
    m_aArea[slot]->initialize(e_MapState::WorldMap, *blockMesh(centre), slot, m_mId, neighbourhoodOffset(centre), pop,
                              pop ? getFloorSaveData(pop->m_mId, *pop) : nullptr);
}

}  // namespace brisel
