#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"
#include "map/area/area_mesh.h"

namespace brisel {

/// The change-area triggers of one build, by cell. The two areas that meet at a passage share its trigger.
using PassageTable = std::map<int, Ref<CChangeAreaBlock>>;

/// Walks the cells of one area while the map is built: it collects their floor, collision, water and wall geometry
/// and creates their objects, all of which `CAreaMesh::build` then takes over.
class CAreaInfo {
public:
    /// How far a water surface lies above the level of its cell.
    static constexpr float StairsSize = 1.6f;

    /// A wall piece or a piece of scenery that is to be merged into the wall models.
    struct MeshInstance {
        const engine::Mesh* mesh;
        Mat4 transform;
    };
    /// How many levels of wall each side of a cell needs, by direction.
    using WallHeights = std::array<int, 4>;

    /// `offset` is the corner of cell (0, 0) in the world. Without a root, `add` only answers positions.
    CAreaInfo(Node* root, uint8_t noArea, const Vec3& offset, CAreaMesh& am);

    /// For a dungeon area, before `initialize`: counts the quads that one of its cells needs.
    void countPolygonNum(const CellArray& grids, int ix, int iy);
    /// For a dungeon area, whose floors come cell by cell with `add`.
    void initialize(MulId mMap);
    /// For an area that fills a rectangle of cells, whose floors are all added at once.
    void initialize(const CellArray& grids, int ox, int oy, int w, int h, MulId mMap, int nWaterGrid,
                    int nNoCollideGrid);
    /// Adds the walls and the object of one cell, which may change its type. Answers the cell's centre.
    Vec3 add(CellArray& grids, int ix, int iy, PassageTable& dcCAB);
    /// `add` for every cell of an inclusive rectangle, row by row.
    void addAll(CellArray& grids, const GridRect& cells);
    /// For a world block whose mesh is built already: changes a cell's type much as `add` did, and makes nothing.
    static void setType(t_Grid& cell);

    void addFloor(const t_Grid& cell, float x, float z);
    std::optional<WallHeights> wallHeights(int x, int y, const CellArray& grids) const;
    void addWall(const Vec3& pos, const WallHeights& dhs, const WallPieces& mfs);
    void addWall(const Vec3& pos, int dir, const engine::Mesh& mesh);
    /// True when an object now stands on the cell.
    bool createObject(uint8_t type, int dir, const Vec3& pos, CellParams param);

    const GridRect& rect() const { return m_rect; }
    void setRect(const GridRect& rect) { m_rect = rect; }
    void widenRect(int ix, int iy) { m_rect.include(ix, iy); }
    int floorNum() const { return m_nFloor; }
    int waterNum() const { return m_nWater; }
    int emptyFloorNum() const { return m_nEmpty; }
    const Vec3& offset() const { return m_offset; }
    const Vec3& entrancePos() const { return m_posEntrance; }
    uint8_t entranceDir() const { return m_dirEntrance; }
    uint8_t entranceType() const { return m_typeEntrance; }
    /// Where the player is put who comes in by a cell at `pos`: one cell in front of it.
    static Vec3 inFrontOf(const Vec3& pos, int dir);
    std::string ToString() const;

    // For `CAreaMesh::build`. The three meshes are handed over, not copied.

    void setFloorMesh(engine::MeshData& mesh) { mesh = std::move(m_floor); }
    void setColliderMesh(engine::MeshData& mesh) { mesh = std::move(m_collider); }
    /// Answers the height of the surface.
    float setWaterMesh(engine::MeshData& mesh);
    const std::vector<MeshInstance>& walls() const { return m_lstCI; }
    const std::vector<Ref<Node>>& gameObjects() const { return m_lstGO; }
    const std::vector<Ref<IMapObject>>& mapObjects() const { return m_lstMO; }
    const std::vector<Ref<CChangeAreaBlock>>& changeareablocks() const { return m_lstCAB; }
    const std::unordered_map<uint32_t, Ref<Node>>& searchable() const { return m_dcSearchableGO; }

private:
    /// A copy of a template, with the map object on it where there is one.
    struct Made {
        Node* object = nullptr;
        IMapObject* component = nullptr;
    };

    void indexTemplates(const Node* model);
    void reserve();
    void addWater(const t_Grid& cell, float x, float z);
    void addWalls(const CellArray& grids, int ix, int iy, const Vec3& pos, int set);
    void addFixedObject(const t_Grid& cell, const Vec3& pos);
    void addContents(t_Grid& cell, const Vec3& pos);
    void addPassage(CellArray& grids, int ix, int iy, const Vec3& pos, PassageTable& dcCAB);
    CChangeAreaBlock& addChangeAreaBlock(int dir, const Vec3& posObj, const Node* go, uint8_t type, CellParams param);
    void addChangeAreaBlock(CChangeAreaBlock& shared);
    static void setCannotPopArea(CellArray& grids, int ix, int iy);

    bool acceptsParams(uint8_t type, CellParams param) const;
    Made makeBuilding(int dir, const Vec3& pos, CellParams param);
    bool placeObject(const Made& made, uint8_t type, int dir, const Vec3& pos, CellParams param);
    /// The template called `name` followed by `no`, or `name` alone for -1.
    Node* getObject(std::string_view name, int no) const;
    const engine::Mesh* getMeshFilter(std::string_view name, int no) const;

    Node* m_root;
    CAreaMesh& m_am;
    MulId m_mMap;
    uint8_t m_noArea;
    Vec3 m_offset;
    GridRect m_rect;
    bool m_bAutoMesh = false;  ///< `add` adds the floors.

    // Quads that were reserved.
    int m_nFloor = 0;
    int m_nWater = 0;
    int m_nCollide = 0;
    int m_nEmpty = 0;  ///< Cells of plain floor.
    engine::MeshData m_floor;
    engine::MeshData m_collider;
    engine::MeshData m_water;
    std::optional<int> m_hWater;  ///< The one level of the area's water.
    std::vector<MeshInstance> m_lstCI;

    std::vector<Ref<Node>> m_lstGO;
    std::vector<Ref<IMapObject>> m_lstMO;
    std::unordered_map<uint32_t, Ref<Node>> m_dcSearchableGO;
    std::vector<Ref<CChangeAreaBlock>> m_lstCAB;
    Vec3 m_posEntrance;
    uint8_t m_dirEntrance = 0;
    uint8_t m_typeEntrance = 0;

    std::unordered_map<std::string_view, Node*> m_dcObjects;
    std::unordered_map<std::string_view, const engine::Mesh*> m_dcObjectsMF;
    std::array<const engine::Mesh*, 12> m_aFixedObjectsMF{};
};

}  // namespace brisel
