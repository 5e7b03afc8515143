// The geometry of an area: floors, collision, water and walls.
#include "map/area/area_info.h"

#include "core/maths/dir.h"
#include "engine/render/renderer.h"
#include "map/map.h"

namespace brisel {
namespace {

// The bounds start inside out, the low ends far above the high ones, so that the first cell
// included can set both.
constexpr GridRect EMPTY_AREA_RECT{65536, 65536, -65536, -65536};
constexpr int DUNGEON_WATER_LEVEL = -1;

/// The scenery of the cell types from `GRID_TYPE_FIXED_TOP` on.
constexpr std::array<std::string_view, 12> aFixedObjects = {"stat0", "stat1", "stat2", "stat3", "wood0", "wood1",
                                                            "wood2", "wood3", "rock0", "rock1", "rock2", "rock3"};

// Corner 1 lies along x, corner 2 along z and corner 3 along both. The corner levels, the texture
// coordinates and the index tables of addQuad follow this order.
constexpr std::array<Vec3, 4> vtxFloor = {Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(0, 0, 2), Vec3(2, 0, 2)};

using Quad = std::array<Vec3, 4>;

// Each quad brings four vertices of its own, so its indices start at the old vertex count: the
// second quad of a mesh gets 4, 6, 5, 5, 6, 7. Both tables wind a level quad the same way, and the
// choice of diagonal changes the surface only when the corners are not in one plane.
void addQuad(engine::MeshData& mesh, const Quad& corners, bool otherDiagonal) {
    constexpr std::array<uint32_t, 6> FROM_1_TO_2 = {0, 2, 1, 1, 2, 3};
    constexpr std::array<uint32_t, 6> FROM_0_TO_3 = {0, 2, 3, 0, 3, 1};
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), corners.begin(), corners.end());
    for (const uint32_t corner : otherDiagonal ? FROM_0_TO_3 : FROM_1_TO_2) mesh.indices.push_back(first + corner);
}

int quadCount(const engine::MeshData& mesh) {
    return static_cast<int>(mesh.positions.size() / 4);
}

void reserveQuads(engine::MeshData& mesh, int quads) {
    // A negative count has to become 0 before the cast, which would turn it into a huge size.
    mesh.positions.reserve(4 * static_cast<size_t>(std::max(quads, 0)));
    mesh.indices.reserve(6 * static_cast<size_t>(std::max(quads, 0)));
}

// Adds up the turns at corners 0 and 3, so a bent quad gets one normal for its four corners. A
// level cell of vtxFloor gives (0, 4, 0) twice, hence straight up.
Vec3 quadNormal(const Quad& p) {
    return engine::normalized(cross(p[1] - p[0], p[0] - p[2]) + cross(p[2] - p[3], p[3] - p[1]));
}

// Counting and building share this test, which keeps the reserved collider quads equal to the
// added ones.
bool hasCollider(const t_Grid& cell) {
    return cell.floor() != t_Room::FLOOR_TYPE_HOLE && !cell.isWater();
}

/// The level up to which a cell hides the side of its neighbour.
int topLevel(const t_Grid& cell) {
    // A wall at level 0 counts as 1, so it shows one level of wall towards floor at level 0 and
    // none towards another such wall.
    return cell.height() + (cell.isWall() || cell.floor() == t_Room::FLOOR_TYPE_SEA ? 1 : 0);
}

const engine::Mesh* meshOfTemplate(const Node& object) {
    const auto* renderer = object.component<engine::Renderer>();
    return renderer ? renderer->mesh.get() : nullptr;
}

}  // namespace

// The lookup tables hold plain pointers and name views into the templates, which have to outlive
// their use here. The chest is looked up before the fixed objects are indexed, because a later
// child of the same name replaces an earlier one.
CAreaInfo::CAreaInfo(Node* root, uint8_t noArea, const Vec3& offset, CAreaMesh& am)
    : m_root(root), m_am(am), m_noArea(noArea), m_offset(offset), m_rect(EMPTY_AREA_RECT) {
    indexTemplates(am.objectTemplates());
    if (const auto chest = m_dcObjects.find("trbox"); chest != m_dcObjects.end() && CMap::Instance()) {
        CMap::Instance()->setTreasure4drop(chest->second);
    }
    indexTemplates(am.fixedObjects());
    if (!am.fixedObjects()) return;
    for (const Node* child : am.fixedObjects()->children()) {
        const auto name = std::ranges::find(aFixedObjects, child->name());
        // The slot is the cell type less GRID_TYPE_FIXED_TOP, so "wood0" fills slot 4. A slot
        // without a model stays null, which addFixedObject checks.
        if (name != aFixedObjects.end()) m_aFixedObjectsMF[name - aFixedObjects.begin()] = meshOfTemplate(*child);
    }
}

void CAreaInfo::indexTemplates(const Node* model) {
    if (!model) return;
    for (Node* child : model->children()) {
        m_dcObjects[child->name()] = child;
        if (const engine::Mesh* mesh = meshOfTemplate(*child)) m_dcObjectsMF[child->name()] = mesh;
    }
}

void CAreaInfo::countPolygonNum(const CellArray& grids, int ix, int iy) {
    const t_Grid& cell = grids.at(ix, iy);
    if (cell.floor() == t_Room::FLOOR_TYPE_NONE) return;
    m_nFloor += 2;
    if (cell.isWater()) m_nWater += 2;
    if (hasCollider(cell)) ++m_nCollide;
}

void CAreaInfo::initialize(MulId mMap) {
    m_mMap = mMap;
    m_bAutoMesh = true;
    m_hWater = DUNGEON_WATER_LEVEL;
    reserve();
}

void CAreaInfo::initialize(const CellArray& grids, int ox, int oy, int w, int h, MulId mMap, int nWaterGrid,
                           int nNoCollideGrid) {
    m_mMap = mMap;
    m_bAutoMesh = false;
    m_nFloor = w * h;
    m_nWater = nWaterGrid;
    // The caller's count has to cover holes and water alike: 4 by 3 cells with 2 of them leave 10
    // colliders, and an eleventh makes addFloor log.
    m_nCollide = w * h - nNoCollideGrid;
    reserve();
    for (int iy = oy; iy < oy + h; ++iy) {
        for (int ix = ox; ix < ox + w; ++ix) {
            // Indices are those of the whole grid, not of the rectangle: with ox 10 and w 3 they
            // run from 10 to 12, and m_offset still belongs to cell (0, 0).
            addFloor(grids.at(ix, iy), m_offset.x + Grid::SIZE * ix, m_offset.z + Grid::SIZE * iy);
        }
    }
}

void CAreaInfo::reserve() {
    reserveQuads(m_floor, m_nFloor);
    // Reads the capacity that reserveQuads has just given the positions, so it has to follow that
    // call.
    m_floor.normals.reserve(m_floor.positions.capacity());
    m_floor.uvs.reserve(m_floor.positions.capacity());
    reserveQuads(m_collider, m_nCollide);
    reserveQuads(m_water, m_nWater);
}

// Takes the low corner of the cell in x and z, not its centre. Too small a reserve is only logged;
// the quad is added all the same.
void CAreaInfo::addFloor(const t_Grid& cell, float x, float z) {
    Quad corners;
    for (int k = 0; k < 4; ++k) corners[k] = vtxFloor[k] + Vec3(x, Grid::SIZE * cell.cornerLevel(k), z);
    const bool otherDiagonal = (cell.m_height & t_Grid::OTHER_DIAGONAL) != 0;

    addQuad(m_floor, corners, otherDiagonal);
    m_floor.normals.insert(m_floor.normals.end(), 4, cell.recalcNormalmap() ? quadNormal(corners) : engine::VEC3_UP);
    const auto& uvs = m_am.tileTable()[cell.floor()][cell.floorVariant()];
    m_floor.uvs.insert(m_floor.uvs.end(), uvs.begin(), uvs.end());

    if (hasCollider(cell)) {
        if (quadCount(m_collider) >= m_nCollide) log::info("error!!");
        addQuad(m_collider, corners, otherDiagonal);
    }
    if (cell.isWater()) addWater(cell, x, z);
}

void CAreaInfo::addWater(const t_Grid& cell, float x, float z) {
    // Without a level fixed by initialize, the first water cell decides it. The surface is one
    // flat mesh, so a cell at another level is logged and still drawn at the shared height.
    if (!m_hWater) m_hWater = cell.height();
    if (*m_hWater != cell.height()) log::error("water height is illegal");
    if (quadCount(m_water) >= m_nWater) log::error("error");

    Quad corners;
    for (int k = 0; k < 4; ++k) corners[k] = vtxFloor[k] + Vec3(x, 0.0f, z);
    addQuad(m_water, corners, false);
    m_water.normals.insert(m_water.normals.end(), 4, engine::VEC3_UP);
}

float CAreaInfo::setWaterMesh(engine::MeshData& mesh) {
    // Leaves the caller's mesh untouched when there is no water. It also guards the level below,
    // which is set as soon as one water quad exists.
    if (m_water.positions.empty()) return 0.0f;
    mesh = std::move(m_water);
    return Grid::SIZE * *m_hWater + StairsSize;
}

// Compares the cell's top with that of its four neighbours. A wall at level 0 beside floor at
// level -2 needs 1 - (-2) = 3 levels on that side. Neighbours of another area or without a type
// need none, and four zeros answer nullopt.
std::optional<CAreaInfo::WallHeights> CAreaInfo::wallHeights(int x, int y, const CellArray& grids) const {
    const int top = topLevel(grids.at(x, y));
    WallHeights dhs{};
    for (int dir = 0; dir < Dir::Num; ++dir) {
        const t_Grid next = grids.get(x + Dir::dx[dir], y + Dir::dy[dir]);
        if (!next.isArea(m_noArea) || next.m_type == t_Room::GRID_TYPE_NONE) continue;
        // A slope faces downhill, so one that faces away reaches up to this cell.
        const bool leadsUpHere = next.m_type == t_Room::GRID_TYPE_SLOPE && next.dir() == dir;
        const int nextTop = std::max(topLevel(next), next.height() + (leadsUpHere ? 1 : 0));
        dhs[dir] = std::max(top - nextTop, 0);
    }
    return dhs == WallHeights{} ? std::nullopt : std::optional(dhs);
}

void CAreaInfo::addWalls(const CellArray& grids, int ix, int iy, const Vec3& pos, int set) {
    const auto dhs = wallHeights(ix, iy, grids);
    if (!dhs) return;
    const WallPieces& pieces = m_am.wallTable()[set];
    // Piece 0 is required, since addWall falls back on it wherever piece 1 is missing.
    if (pieces[0]) {
        addWall(pos, *dhs, pieces);
    } else {
        log::error("can't find meshfilter:wal{}0", set);
    }
}

void CAreaInfo::addWall(const Vec3& pos, const WallHeights& dhs, const WallPieces& mfs) {
    for (int dir = 0; dir < Dir::Num; ++dir) {
        for (int k = 0; k < dhs[dir]; ++k) {
            // Builds from the top down: a height of 3 puts piece 0 at pos and piece 1 one and two
            // cell sizes below.
            addWall(pos - Vec3(0.0f, Grid::SIZE * k, 0.0f), dir, k > 0 && mfs[1] ? *mfs[1] : *mfs[0]);
        }
    }
}

void CAreaInfo::addWall(const Vec3& pos, int dir, const engine::Mesh& mesh) {
    // Only the mesh pointer is kept, so the mesh has to live until the walls are merged.
    m_lstCI.push_back({&mesh, engine::composeMatrix(pos, Dir::rotation[dir], engine::VEC3_ONE)});
}

Vec3 CAreaInfo::inFrontOf(const Vec3& pos, int dir) {
    return pos + Grid::SIZE * Dir::delta[dir];
}

std::string CAreaInfo::ToString() const {
    return fmt::format("area:{}", m_noArea);
}

}  // namespace brisel
