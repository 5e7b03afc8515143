#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/config/layers.h"
#include "core/maths/grid.h"
#include "core/records/five_cc.h"
#include "core/records/mul_id.h"
#include "map/area/tile_table.h"
#include "map/cell.h"

namespace engine {
class Material;
class Mesh;
struct MeshData;
class Renderer;
}  // namespace engine

namespace brisel {

class CAreaInfo;
class CChangeAreaBlock;
class CMeshResource;
class IMapObject;
struct t_FloorData;
struct t_NpcTown;

/// What the parameters of a town person's cell give after the person's identifier.
enum class e_RegistTownNpc : uint8_t { Region, Motion };

/// A town person that a cell asks for; the area creates it.
struct t_PopTownNpc {
    Vec3 m_pos;
    int m_dir = 0;
    const t_NpcTown* m_npcTown = nullptr;
    uint32_t m_fcMotion = 0;
    uint16_t m_rx = 0;  ///< How many cells the person may wander to either side.
    uint16_t m_ry = 0;
};

/// The top piece of a wall, and the piece that is repeated below it.
using WallPieces = std::array<const engine::Mesh*, 2>;
using WallTable = std::array<WallPieces, 8>;

/// Draws one area and collides for it: it owns the floor, water and wall models and the objects of the cells.
class CAreaMesh : public Component {
public:
    /// The wall model of the world.
    static constexpr MulId mWorldMap{10, 0, 0};

    void destroyed() override;

    /// Starts to load what the place needs.
    void load(const t_FloorData& tFD, int no);
    bool loadBuilding(uint16_t mId);
    /// Prepares the wall and tile tables when it first answers true.
    bool isLoaded();
    /// Something that it needs will never arrive.
    bool hasFailed() const;
    /// Turns what the builder has collected into models.
    bool build(CAreaInfo& ai, MulId mId);
    bool isBuilded() const { return m_isBuilded; }

    MulId id() const { return m_mId; }
    int no() const { return m_no; }
    const GridRect& gridRect() const { return m_rect; }
    /// The least x and z and the greatest x and z that the camera may show.
    const Vec4& getCameraRect() const { return m_rectView; }
    int emptyFloorNum() const { return m_nEmptyFloor; }
    /// Those that still exist.
    std::vector<IMapObject*> mapObjects() const;
    const std::vector<Ref<CChangeAreaBlock>>& changeareablocks() const { return m_aCAB; }
    const std::vector<t_PopTownNpc>& popnpctowns() const { return m_lstPTN; }
    void setAreaColor(const Color& color);

    /// An object that was entered under a key, as doors are.
    Node* search(MulId id) const;
    template <class T>
    T* search(MulId id) const {
        Node* object = search(id);
        T* found = object ? object->component<T>() : nullptr;
        if (object && !found) log::error("{} can't get componet", object->name());
        return found;
    }

    // For the builder.

    /// A part of a building's model.
    Node* reference(uint16_t mId, const std::string& nmObj, bool error);
    bool registTownNpc(int dir, const Vec3& posObj, CellParams param, e_RegistTownNpc kind);
    bool registSittingNpc(int dir, const Vec3& posObj, CellParams param);
    Node* objectTemplates() const { return m_goObjects; }
    Node* fixedObjects() const { return m_goFixedObjects; }
    const WallTable& wallTable() const { return m_aWallMF; }
    const TileTable& tileTable() const { return m_aTileUV; }
    static WallTable createWallMeshFilterTable(Node& goWall, std::string_view prefix);

private:
    /// One of the area's own models.
    struct t_Model {
        Ref<Node> m_go;
        Ref<engine::Renderer> m_render;

        void setColor(const Color& color) const;
    };

    void prepareTables();
    t_Model createModel(std::string name, engine::MeshData mesh, std::shared_ptr<engine::Material> material,
                        e_LayerId layer);
    void buildGround(CAreaInfo& ai);
    void buildWalls(const CAreaInfo& ai);
    bool registPerson(MulId id, t_PopTownNpc person);

    MulId m_mId;
    int m_no = -1;
    std::shared_ptr<CMeshResource> m_mrObjects;
    std::shared_ptr<CMeshResource> m_mrWall;
    std::map<uint16_t, std::shared_ptr<CMeshResource>> m_dcBuilding;
    std::shared_ptr<CTextureResource> m_resTexture;
    int m_texset = 0;
    FiveCC m_fcFloorTex;
    int m_nEmptyFloor = 0;
    Vec4 m_rectView;
    GridRect m_rect;
    bool m_isBuilded = false;

    t_Model m_mdlFloor;
    t_Model m_mdlWater;
    std::vector<t_Model> m_aMdlWall;
    std::vector<Ref<Node>> m_aGO;
    std::vector<Ref<IMapObject>> m_aMO;
    std::vector<Ref<CChangeAreaBlock>> m_aCAB;
    std::unordered_map<uint32_t, Ref<Node>> m_dcSearchable;
    std::vector<t_PopTownNpc> m_lstPTN;

    Ref<Node> m_goObjects;
    Ref<Node> m_goFixedObjects;
    WallTable m_aWallMF{};
    TileTable m_aTileUV{};
    std::shared_ptr<engine::Material> m_mWall;
    std::shared_ptr<engine::Material> m_mWater;
    std::shared_ptr<engine::Material> m_mFloor;
};

}  // namespace brisel
