/*
 * Loads the models and the tile texture of an area and turns a filled CAreaInfo into nodes that
 * draw it and collide for it. load and loadBuilding request the resources; isLoaded is then
 * polled, and its first success prepares the tables and materials that the builder and the models
 * need. After that, build makes floor, collision, water and walls and adopts the objects of the
 * cells. Colouring has an effect only once build has finished, and destroyed gives the resources
 * back.
 */
#include "map/area/area_mesh.h"

#include "core/system/main_system_base.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/water.h"
#include "map/area/area_info.h"
#include "map/floor_data.h"
#include "mapobjects/doors/change_area_block.h"
#include "mapobjects/map_object.h"
#include "resources/models/mesh_mgr.h"
#include "resources/textures/texture_resource_mgr.h"

namespace brisel {
namespace {

constexpr MulId OBJECT_TEMPLATES{10, 1, 0};
constexpr MulId TILE_TEXTURE{100, 100, 0};
constexpr std::string_view FLOOR_SHADER = "Custom/CubeObject";
constexpr std::string_view FADING_FLOOR_SHADER = "Custom/CubeObjectAlpha";
/// A wall model stays below this many vertices.
constexpr size_t WALL_VERTEX_LIMIT = 65536;

constexpr MulId buildingModel(uint16_t number) {
    return {10, 100, number};
}

// Null without a mesh manager. isReady then stays false and isLost turns true, so a waiting caller
// learns of the failure through hasFailed.
std::shared_ptr<CMeshResource> referenceMapModel(MulId id) {
    return CMeshMgr::Instance() ? CMeshMgr::Instance()->reference(id, true) : nullptr;
}

bool isReady(const CResourceBase* resource) {
    return resource && resource->isLoaded();
}

// Not the opposite of isReady: while a resource is loading both are false, and the caller goes on
// waiting.
bool isLost(const CResourceBase* resource) {
    return !resource || (!resource->isLoaded() && resource->state() != CResourceBase::e_State::LOADING);
}

const engine::Renderer* findPiece(Node& model, const std::string& name) {
    const Node* piece = model.find(name);
    return piece ? piece->component<engine::Renderer>() : nullptr;
}

/// The place of a point's cell on a curve that fills the map square by square.
uint32_t zOrder(const Vec3& point) {
    const Grid cell(point);
    uint32_t order = 0;
    // Interleaves the low eight bits, x on the even places and y on the odd ones: cell (3, 1)
    // gives binary 0111, which is 7. Higher bits are dropped, so cells 256 apart share a place;
    // that affects only the sorting.
    for (int bit = 0; bit < 8; ++bit) order |= ((cell.x >> bit & 1) | (cell.y >> bit & 1) << 1) << 2 * bit;
    return order;
}

/// Pieces that stand together follow each other, so that any view of them is a few runs of triangles.
engine::MeshData mergePieces(std::vector<CAreaInfo::MeshInstance> pieces) {
    // The translation column of the transform tells the cell. The sort is stable, so pieces of one
    // cell keep the order in which they were added.
    std::ranges::stable_sort(pieces, {}, [](const auto& piece) { return zOrder(Vec3(piece.transform[3])); });
    engine::MeshData merged;
    for (const CAreaInfo::MeshInstance& piece : pieces) merged.append(*piece.mesh, piece.transform);
    return merged;
}

/// Water that is drawn as the settings ask, also when they change.
class CAreaWater : public engine::Water {
public:
    void started() override { setMode(CMainSystemBase::watermode()); }
    void lateTick() override {
        // The setting is compared on each late tick, and setMode runs again only when it differs.
        if (mode() != CMainSystemBase::watermode()) started();
    }
};

}  // namespace

// Only requests; nothing can be used before isLoaded answers true. The texture set and floor
// texture are kept because prepareTables needs them after the texture has arrived.
void CAreaMesh::load(const t_FloorData& tFD, int no) {
    m_no = no;
    m_texset = tFD.m_texset;
    m_fcFloorTex = tFD.m_fcFloorTex;
    if (CTextureResourceMgr::Instance()) m_resTexture = CTextureResourceMgr::Instance()->reference(TILE_TEXTURE);
    m_mrObjects = referenceMapModel(OBJECT_TEMPLATES);
    m_mrWall = referenceMapModel(tFD.m_mAssetId);
    m_mWater = engine::Material::create("Custom/Water");
    m_isBuilded = false;
}

// Call this before waiting on isLoaded, which checks each building entered here. Several cells may
// name one model, so a known number is not requested again. True means requested, not loaded.
bool CAreaMesh::loadBuilding(uint16_t mId) {
    if (m_dcBuilding.contains(mId)) return true;
    if (!CMeshMgr::Instance()) return false;
    m_dcBuilding[mId] = referenceMapModel(buildingModel(mId));
    return true;
}

bool CAreaMesh::isLoaded() {
    const auto buildingIsReady = [](const auto& entry) { return isReady(entry.second.get()); };
    if (!isReady(m_resTexture.get()) || !isReady(m_mrObjects.get()) || !isReady(m_mrWall.get()) ||
        !std::ranges::all_of(m_dcBuilding, buildingIsReady)) {
        return false;
    }
    // The wall root doubles as the mark that the tables exist. Without this test each poll would
    // clone the materials anew.
    if (!m_goFixedObjects) prepareTables();
    return true;
}

bool CAreaMesh::hasFailed() const {
    // A texture whose package failed stays in the loading state, with nobody loading it.
    const CTextureResourceMgr* textures = CTextureResourceMgr::Instance();
    const bool textureIsStuck = !isReady(m_resTexture.get()) && !(textures && textures->isLoading());
    return textureIsStuck || isLost(m_mrObjects.get()) || isLost(m_mrWall.get()) ||
           std::ranges::any_of(m_dcBuilding, [](const auto& entry) { return isLost(entry.second.get()); });
}

// Reads the roots and the texture without checks, so isLoaded must have found all of them ready.
void CAreaMesh::prepareTables() {
    m_goObjects = m_mrObjects->root();
    m_goFixedObjects = m_mrWall->root();
    m_aWallMF = createWallMeshFilterTable(*m_goFixedObjects, "wal");
    m_aTileUV = createMapTileTable(tilePrefixes(m_texset), *m_resTexture, m_fcFloorTex);

    // Each area has its own materials, since two of them fade differently at the same time.
    const engine::Renderer* firstPiece = findPiece(*m_goFixedObjects, "wal00");
    m_mWall = firstPiece && firstPiece->material() ? firstPiece->material()->clone()
                                                   : engine::Material::create("Custom/Cubes");
    m_mWall->setColor("_Color", engine::COLOR_WHITE);
    m_mFloor = m_resTexture->get()->clone();
    m_mFloor->setShader(engine::Shader::find(FLOOR_SHADER));
}

// Names join prefix, set and piece: "wal", 2 and 1 give "wal21". A piece that is missing leaves
// null in its slot. The table holds plain pointers, so the model must outlive it; for the area's
// own table m_mrWall holds that model.
WallTable CAreaMesh::createWallMeshFilterTable(Node& goWall, std::string_view prefix) {
    WallTable table{};
    for (size_t set = 0; set < table.size(); ++set) {
        for (size_t piece = 0; piece < table[set].size(); ++piece) {
            const engine::Renderer* renderer = findPiece(goWall, fmt::format("{}{}{}", prefix, set, piece));
            if (renderer) table[set][piece] = renderer->mesh.get();
        }
    }
    return table;
}

Node* CAreaMesh::reference(uint16_t mId, const std::string& nmObj, bool error) {
    const auto building = m_dcBuilding.find(mId);
    // isLoaded covers everything the area needs, so even a finished building is not handed out
    // while another resource is still on its way.
    if (building != m_dcBuilding.end() && isLoaded()) return building->second->reference(nmObj, error);
    log::error("can't referece building:{}", buildingModel(mId));
    return nullptr;
}

// Returns false before changing anything while resources are missing. The builder's lists are
// copied, so the builder may go away afterwards, as the local one in CMap::coCreateMap does.
bool CAreaMesh::build(CAreaInfo& ai, MulId mId) {
    if (!isLoaded()) return false;
    m_mId = mId;
    m_nEmptyFloor = ai.emptyFloorNum();
    m_rect = ai.rect();
    // The two upper limits differ: for a rectangle from 0 to 9 both ways, the view ends at 10
    // cells on x but at 8 on z, each times Grid::SIZE.
    m_rectView = Grid::SIZE * Vec4(m_rect.m_lx, m_rect.m_ly, m_rect.m_hx + 1, m_rect.m_hy - 1);
    buildGround(ai);
    buildWalls(ai);

    m_aGO = ai.gameObjects();
    m_aMO = ai.mapObjects();
    m_aCAB = ai.changeareablocks();
    m_dcSearchable = ai.searchable();
    for (const Ref<Node>& object : m_aGO) {
        if (object) object->setParent(&node());
    }
    // Set last, because setAreaColor takes it as the sign that the models exist.
    m_isBuilded = true;
    return true;
}

CAreaMesh::t_Model CAreaMesh::createModel(std::string name, engine::MeshData mesh,
                                          std::shared_ptr<engine::Material> material, e_LayerId layer) {
    Node& object = Node::create(std::move(name), &node());
    object.setLayer(layer);
    auto& renderer = object.addComponent<engine::Renderer>();
    renderer.mesh = std::make_shared<engine::Mesh>(std::move(mesh));
    renderer.setMaterial(std::move(material));
    return {&object, &renderer};
}

void CAreaMesh::buildGround(CAreaInfo& ai) {
    engine::MeshData floor;
    ai.setFloorMesh(floor);
    m_mdlFloor = createModel("floor", std::move(floor), m_mFloor, e_LayerId::Ground);
    // High ground casts its shadow with its cliffs.
    m_mdlFloor.m_render->shadowCasting = engine::ShadowCasting::Off;

    // Collision has a mesh and a node of its own, apart from the drawn floor, so that it can lie
    // on a different layer.
    const auto ground = std::make_shared<engine::Mesh>();
    ai.setColliderMesh(*ground);
    ground->changed();
    Node& collision = Node::create("collision", &node());
    collision.setLayer(e_LayerId::GroundCollision);
    collision.addComponent<engine::MeshCollider>().setMesh(ground);

    // Without water m_mdlWater stays empty, which t_Model::setColor tolerates.
    if (ai.waterNum() < 1) return;
    engine::MeshData water;
    const float surface = ai.setWaterMesh(water);
    m_mdlWater = createModel("water", std::move(water), m_mWater, e_LayerId::Ground);
    m_mdlWater.m_render->shadowCasting = engine::ShadowCasting::Off;
    m_mdlWater.m_render->receivesShadows = false;
    m_mdlWater.m_go->addComponent<CAreaWater>();
    m_mdlWater.m_go->setPosition({0.0f, surface, 0.0f});
}

// Fills models greedily in the builder's order: with 65000 vertices gathered, a piece of 500 still
// fits, but 600 more would make 66100 and start the next model. Sorting by cell happens only
// within a model.
void CAreaMesh::buildWalls(const CAreaInfo& ai) {
    std::vector<CAreaInfo::MeshInstance> gathered;
    size_t vertices = 0;
    // The exchange empties `gathered` for the next model, and the count so far gives the names
    // wall0, wall1 and so on.
    const auto finishModel = [&] {
        m_aMdlWall.push_back(createModel(fmt::format("wall{}", m_aMdlWall.size()),
                                         mergePieces(std::exchange(gathered, {})), m_mWall, e_LayerId::Object));
        vertices = 0;
    };
    for (const CAreaInfo::MeshInstance& piece : ai.walls()) {
        if (vertices + piece.mesh->positions.size() >= WALL_VERTEX_LIMIT) finishModel();
        gathered.push_back(piece);
        vertices += piece.mesh->positions.size();
    }
    // Writes out the rest. It also runs when there are no walls, which leaves one empty model.
    finishModel();
}

// The renderer is null for water that was never made and for cell objects that have none.
void CAreaMesh::t_Model::setColor(const Color& color) const {
    if (m_render && m_render->material()) m_render->material()->setColor("_Color", color);
}

void CAreaMesh::setAreaColor(const Color& color) {
    if (!m_isBuilded) return;
    // Only the floor fades, and the comparison is exact: alpha 1.0 takes the plain shader, 0.99
    // the fading one.
    m_mFloor->setShader(engine::Shader::find(color.a == 1.0f ? FLOOR_SHADER : FADING_FLOOR_SHADER));
    m_mdlFloor.setColor(color);

    const Color solid = color.withAlpha(1.0f);
    m_mdlWater.setColor(solid);
    for (const t_Model& wall : m_aMdlWall) wall.setColor(solid);
    for (const Ref<Node>& object : m_aGO) {
        // Colours just the one renderer that componentInTree gives for the object.
        if (object) t_Model{object, object->componentInTree<engine::Renderer>()}.setColor(solid);
    }
}

std::vector<IMapObject*> CAreaMesh::mapObjects() const {
    std::vector<IMapObject*> objects;
    std::ranges::copy_if(m_aMO, std::back_inserter(objects),
                         [](const Ref<IMapObject>& object) { return object.get(); });
    return objects;
}

// Only an unknown key is logged. A known key whose object has since been destroyed gives null
// silently.
Node* CAreaMesh::search(MulId id) const {
    const auto found = m_dcSearchable.find(id);
    if (found != m_dcSearchable.end()) return found->second;
    log::error("can't search game object:{}", id);
    return nullptr;
}

/// The models and most objects are children and go with the node.
void CAreaMesh::destroyed() {
    // The exchange empties the member first, so code that runs during destroyNow finds no
    // half-destroyed list here. The objects go before the models they were copied from are
    // released.
    for (const Ref<Node>& object : std::exchange(m_aGO, {})) {
        if (object) object->destroyNow();
    }
    for (const Ref<CChangeAreaBlock>& trigger : std::exchange(m_aCAB, {})) {
        if (trigger) trigger->release();
    }
    if (m_mrObjects) m_mrObjects->release();
    if (m_mrWall) m_mrWall->release();
    for (const auto& [number, building] : m_dcBuilding) {
        if (building) building->release();
    }
}

}  // namespace brisel
