#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/maths/br_random.h"
#include "core/maths/grid.h"
#include "core/records/ordered_map.h"
#include "core/system/manager.h"
#include "engine/physics/queries.h"
#include "map/cell.h"
#include "map/floor_data.h"
#include "map/map_types.h"
#include "map/path_finder.h"

namespace engine {
class Light;
}

namespace brisel {

class CAnchor;
class CArea;
class CAreaMesh;
class CChangeAreaBlock;
class CChar;
class CMapGenerator;
class CMiniMap;
class CPlayer;
class IHaveEnter;
class IMapObject;
struct t_ChunkMapCreate;
struct t_FloorSaveData;

/// The map manager. It keeps the floor data for the whole run, builds the current map and answers every question
/// about it. What it builds belongs to the scene.
class CMap : public Component, public IManager {
public:
    using t_Grid = brisel::t_Grid;
    using DlSelectGrid = std::function<bool(const t_Grid&)>;

    static constexpr MulId PACKAGE{0, 4, 2};
    /// The upper parts of map identifiers; any other is the number of a dungeon.
    static constexpr uint8_t WORLD = 250;
    static constexpr uint8_t ONE_ROOM = 255;
    /// The load result of a build that stopped early or failed. The state then stays `Loading`.
    static constexpr int RESULT_LOAD_BREAK = 250;
    static constexpr size_t FLOOR_SAVE_DATA_NUM = 32;

    CMap();
    ~CMap() override;
    static CMap* Instance() { return m_instance; }

    void created() override;
    void destroyed() override;
    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    /// Destroys the areas and forgets the current one. The state, the cells and the floor save data stay.
    void release() override;
    std::vector<uint32_t> getAssetBundleIds() const override { return {PACKAGE}; }
    /// `release`, and the cells and registered positions go too.
    void clear();
    /// Destroys the area meshes; those of world blocks stay when the next map is the world again.
    void releaseAreaMesh(e_MapState next);
    /// The work of one frame; the main scene or the event scene calls it.
    void update();

    // The floor data. Its records keep their address for the whole run.

    bool load(std::span<const uint8_t> buffer);
    /// The description of a place; a world block or a dungeon floor gives that of the world or the dungeon.
    const t_FloorData* getFloorData(MulId id) const;
    /// By that very identifier, and without a message.
    const t_FloorData* tryFindFloorData(MulId id) const;
    /// The floor (dungeon, level) of `id`. Seeds `random` for it, or else the map's own generator.
    const t_Floor* getFloor(bool& isLastLevel, const t_FloorData*& floorData, MulId id, BrRandom* random);
    const t_Room* findRoom(MulId id) const;
    /// Like `findRoom`, without a message.
    const t_Room* tryFindRoom(MulId id) const;
    /// Follows the links from `id` to the first set whose flags hold.
    const t_PopData* findPopData(MulId id) const;
    std::span<const t_PopData* const> getPopData(int level) const;

    // The current map.

    e_MapState mapState() const { return m_eMapState; }
    bool isLoading() const { return m_eMapState == e_MapState::Loading; }
    /// A build is under way and has not broken off.
    bool isBuilding() const { return isLoading() && m_resLoad != RESULT_LOAD_BREAK; }
    int loadResult() const { return m_resLoad; }
    /// In a dungeon the lower part is the current area.
    MulId id() const;
    uint8_t dungeonNo() const { return m_noDugeon; }
    uint8_t level() const { return m_level; }
    /// Null on the world map.
    const std::shared_ptr<CMapGenerator>& generator() const { return m_generator; }
    uint32_t seed() const { return m_seed; }
    /// For a restored game: when the very next build is a floor without a seed of its own, it uses this one.
    void setSeed(uint32_t seed);
    static bool isWorldBlock(MulId id) { return id.Upper() == WORLD; }
    static bool isTown(MulId id);
    /// Whether the map objects of that map (and, in a dungeon, area) may act now.
    bool isGimmickActive(MulId mMap) const { return !isChangeArea() && mMap == id(); }

    // Where the player arrives.

    const Vec3& warpPos() const { return m_posWarp; }
    int warpAng() const { return m_angWarp; }
    uint8_t warpArea() const { return m_areaWarp; }
    const Vec3& upstairsPos() const { return m_posUpStairs; }
    uint8_t upstairsDir() const { return m_dirUpStairs; }
    uint8_t upstairsArea() const { return m_areaUpStairs; }
    const Vec3& downstairsPos() const { return m_posDownStairs; }
    uint8_t downstairsDir() const { return m_dirDownStairs; }
    uint8_t downstairsArea() const { return m_areaDownStairs; }
    const Vec3& entrancePos() const { return m_posEntrance; }
    uint8_t entranceDir() const { return m_dirEntrance; }
    void setWarpPos(const Vec3& pos) { m_posWarp = pos; }
    void setWarpAng(int angle) { m_angWarp = angle; }
    void setWarpArea(uint8_t area) { m_areaWarp = area; }
    void setUpstairs(const Vec3& pos, uint8_t dir, uint8_t area);
    void setDownstairs(const Vec3& pos, uint8_t dir, uint8_t area);
    void setEntrance(const Vec3& pos, uint8_t dir);

    // Building. A build goes on over several frames, and may still break off after it has started.

    static constexpr int BUILD_STARTED = 0;
    static constexpr int BUILD_REFUSED = -1;
    static constexpr int BUILD_LACKS_DATA = -2;

    int create(uint8_t noDungeon, uint8_t level);
    int createWorldMap(int bx, int by);
    int createOneRoomMap(MulId mId);
    int createEventMap(MulId mFloorId, std::span<const t_ChunkMapCreate> chunks);

    // Cells and ground.

    int width() const { return m_grids->width(); }
    int height() const { return m_grids->height(); }
    /// The world cell of the first column and row.
    int originx() const { return m_oftGx; }
    int originy() const { return m_oftGy; }
    /// A world cell; outside the map, silently, the empty cell.
    t_Grid Item(int x, int y) const { return m_grids->get(x - m_oftGx, y - m_oftGy); }
    /// A world cell; outside the map an error and the empty cell.
    t_Grid getGrid(Grid g) const;
    t_Grid getGrid(int x, int y) const { return getGrid(Grid(x, y)); }
    t_Grid getGrid(const Vec3& pos) const;
    /// The inner cells that the selector accepts, under the key row * 256 + column.
    std::map<uint32_t, t_Grid> enumrateGrids(const DlSelectGrid& select) const;
    /// The cells from the goal back to the start; empty when there is no way.
    std::vector<Grid> getPath(IHaveEnter& mover, Grid start, Grid goal);

    /// The highest ground on the vertical line through `pos`.
    bool getHeight(float& h, const Vec3& pos) const;
    /// The ground nearest to `pos` under a sphere that comes down from `yoffset` above it.
    bool getHeight(float& h, const Vec3& pos, float radius, float yoffset) const;
    bool getHeight(Vec3& pos, float radius, float yoffset) const;
    e_CheckGround checkGround(float& h, IHaveEnter& obj, const Vec3& pos, float r) const;
    /// Whether the mover accepts every cell that its circle touches, and none of them is too high.
    bool checkGrid(IHaveEnter& obj, const Vec3& pos, float r) const;
    /// Whether the mover can walk straight from `pos` to within `range` of `posTo`.
    bool checkGrid(IHaveEnter& obj, const Vec3& posTo, Vec3 pos, float radius, float range) const;
    /// Whether a circle can sweep from `begin` to `end` without meeting a solid or a higher cell.
    bool checkGrid(const Vec3& begin, const Vec3& end, float r) const;

    /// The nearest map object of a kind inside the cone in front of a body.
    template <class T>
    T* searchMapObject(const Vec3& pos, int bodyAng, float cosSweep, float len) const;
    template <class T>
    std::vector<T*> searchMapObjects(const Vec3& pos, int bodyAng, float cosSweep, float len) const;

    void registPosition(uint8_t type, uint16_t posId, const Vec3& position, int dir, int area);
    t_RegistPosition getPosition(uint8_t type, uint16_t posId) const;
    bool tryGetPosition(uint8_t type, uint16_t posId, t_RegistPosition& found) const;
    /// Where a dungeon, building or warp lets the player out; answers the world block, or 0.
    MulId getWarpoutPosition(Vec3& pos, uint8_t& dir, uint8_t type, uint32_t warpId) const;

    // Areas.

    /// The current area's number, or -1.
    int area() const { return m_iNowArea; }
    /// Makes an area current at once, and wakes its characters alone.
    void setArea(int area);
    /// A negative number means the current area.
    CArea* getArea(int area = -1) const;
    void updateArea(int area);
    bool isChangeArea() const { return m_angChangeArea > 0; }
    /// Runs the player into another area; -1 is the one that the running or last world build fills.
    bool changeArea(CPlayer& player, const Vec3& posTo, int area);
    /// Moves the player to another place of this map behind a short fade.
    bool warp(CPlayer& player, const Vec3& posTo, int area);
    void updateChangeArea();
    /// Treats the monsters and town people of the current area, whatever `area` says.
    void setNpcSleepState(int area, bool sleep, const Vec3& scale);
    /// The same as a hold of `taker`'s, which gives back only its own.
    void setNpcSleepState(int area, bool sleep, const Vec3& scale, const engine::Tracked& taker, std::string_view name);

    // What the areas remember of their monsters.

    std::shared_ptr<t_FloorSaveData> getFloorSaveData(MulId id, const t_PopData& pd);
    static std::shared_ptr<t_FloorSaveData> createSaveData(MulId id, const t_PopData& pd);
    /// Puts a fresh entry in the place of one whose monsters have come back.
    std::shared_ptr<t_FloorSaveData> renewFloorSaveData(const t_FloorSaveData& expired, const t_PopData& pd);
    /// Keeps only the entries that were visited last.
    void optimizeFloorSaveData();
    /// Copies of the entries that belong into the save file.
    std::vector<t_FloorSaveData> enumrateFloorSaveData() const;
    void setFloorSaveData(const std::vector<t_FloorSaveData>& entries);

    // Surroundings.

    void initializeLight();
    engine::Light* lightDay() const { return m_lightDay; }
    engine::Light* lightGround() const { return m_lightGround; }
    engine::Light* lightPlayer() const { return m_lightPlayer; }
    void setLight(float intensityPoint, float rangePoint, const Color& colDay, float intensityDay,
                  const Color& colGround, float intensityGround, float strengthShadow, bool isEventScene);
    /// Type 1 is the world, 2 a dungeon, 3 a room and 10 a red glow; 0 chooses by the current map.
    void setBackground(bool isEventScene, uint8_t type);
    void playBgm() const;

    void registAnchor(CAnchor* anchor);
    void unregistAnchor(CAnchor* anchor);
    const std::vector<Ref<CAnchor>>& getAnchorList() const { return m_lstAnchor; }

    Node* treasure4drop() const { return m_goTreasure4Drop; }
    void setTreasure4drop(Node* chest) { m_goTreasure4Drop = chest; }
    /// An idle chest, still inactive, or else a new copy of the template.
    Node* createTreasureForDrop();
    void releaseTreasureForDrop(Node* chest);

private:
    template <class T>
    using Table = std::unordered_map<uint32_t, const T*>;
    using SavedFloor = std::shared_ptr<t_FloorSaveData>;

    /// A map object in front of a body, and the square of its distance.
    struct Sighting {
        IMapObject* object;
        float distanceSquared;
    };

    static constexpr size_t WORLD_SLOTS = 2;

    void onSceneLoaded();
    void destroyAreas();
    void indexPopDataByLevel(std::span<const t_PopData> aPopData);
    std::vector<Sighting> objectsInFront(const Vec3& pos, int bodyAng, float cosSweep, float len) const;

    // Shared by the builds.
    void beginBuild();
    int refuseBuild(int code);
    void breakBuild() { m_resLoad = RESULT_LOAD_BREAK; }
    void finishBuild(e_MapState state, const t_FloorData& floorData);
    Routine waitForMesh(Ref<CAreaMesh> mesh);
    void prescanGrid(const t_Grid& cell, const Vec3& offset, int ix, int iy, CAreaMesh& am);
    const t_PopData* drawPopData();

    Routine coCreateMesh(const t_FloorData* floorData, const t_Floor* fixed);
    void buildDungeonMeshes();
    const t_PopData* dungeonPopData(int area, const t_Floor* fixed);

    Routine coCreateWorldMap(Grid centre);
    bool hasNeighbourhood(Grid centre) const;
    void dropDistantBlocks(Grid centre);
    Ref<CAreaMesh>& blockMesh(Grid block) { return m_wmAreaMesh[{block.x, block.y}]; }
    void copyBlock(Grid block, Grid centre, int slot, const t_FloorData& floorData);
    void markSeams();
    void buildBlock(Grid block, Grid centre, int slot);
    void createWorldArea(Grid centre, int slot);

    void startChunkMap(std::span<const t_ChunkMapCreate> chunks, const t_FloorData& floorData, e_MapState state);
    Routine coCreateMap(const t_FloorData* floorData, e_MapState state, int nWaterGrid, int nNoCollide);

    // Changing area.
    CArea* areaAt(int area) const;
    void forgetFloorSaveData(MulId floor);
    void countDownRepop(float secondsSpent);
    void stampVisit(const CArea& area);
    void prepareChange(CPlayer& player);
    void abandonChange() const;
    Routine coChangeArea(Ref<CPlayer> player, Vec3 posTo, int area);
    Routine coWarpArea(Ref<CPlayer> player, Vec3 posTo, int area);
    void resumeAfterWarp();
    void blockPlayer(CPlayer& player, bool block, const engine::Tracked& taker) const;
    void beginChange(CPlayer& player, int area);
    void aimCamera(CPlayer& player, const Vec3& posTo, float time);
    void fadeAreas(float f);
    void finishChange();
    void updatePlayerLight() const;

    std::vector<SavedFloor> lastVisitedFloors() const;
    void replaceFloorSaveData(const std::vector<SavedFloor>& entries);

    static inline CMap* m_instance = nullptr;

    int m_resLoad = 0;
    e_MapState m_eMapState = e_MapState::None;
    RoutineHandle m_build;
    MulId m_mId;
    uint8_t m_noDugeon = 0;
    uint8_t m_level = 0;
    MulId m_mBgm;
    std::shared_ptr<CMapGenerator> m_generator;
    std::shared_ptr<CellArray> m_grids;
    uint8_t m_nArea = 0;
    std::vector<Ref<CArea>> m_aArea;  ///< On the world map two slots, of which one may be empty.
    std::vector<Ref<CChangeAreaBlock>> m_aCAB;

    Vec3 m_posUpStairs{0.0f};
    uint8_t m_dirUpStairs = 0;
    uint8_t m_areaUpStairs = 0;
    Vec3 m_posDownStairs{0.0f};
    uint8_t m_dirDownStairs = 0;
    uint8_t m_areaDownStairs = 0;
    Vec3 m_posEntrance{0.0f};
    uint8_t m_dirEntrance = 0;
    Vec3 m_posWarp{0.0f};
    int m_angWarp = 0;
    uint8_t m_areaWarp = 0;

    int m_iNowArea = -1;
    int m_iOldArea = -1;
    int m_angChangeArea = 0;  ///< The easing counter of a running change.
    Ref<CPlayer> m_player;
    /// The takers of the hero's holds for an area change and for a warp in the map, which each give back their own.
    engine::Tracked m_areaChange;
    engine::Tracked m_mapWarp;
    Vec4 m_camRect{0.0f};
    std::vector<Ref<CChar>> m_aOldAreaChar;

    BrRandom m_random;
    uint32_t m_seed = 0;
    bool m_isSeedRestored = false;
    int m_oftGx = 0;
    int m_oftGy = 0;

    std::map<std::pair<int, int>, Ref<CAreaMesh>> m_wmAreaMesh;  ///< By block.
    std::vector<Ref<CAreaMesh>> m_dgAreaMesh;
    Ref<CAreaMesh> m_evAreaMesh;

    Ref<engine::Light> m_lightDay;
    Ref<engine::Light> m_lightGround;
    Ref<engine::Light> m_lightPlayer;
    std::vector<Ref<CAnchor>> m_lstAnchor;
    Ref<Node> m_goTreasure4Drop;
    std::vector<Ref<Node>> m_lstTreasure4Drop;
    AStar::ANodeMgr m_astarNodeMgr;
    mutable std::vector<engine::physics::Hit> rhs;  ///< Kept so that a ground query allocates nothing.
    std::unordered_map<uint32_t, t_RegistPosition> m_dcPosition;

    OrderedMap<uint32_t, SavedFloor> m_dcFloorSaveData;
    uint64_t m_fsdIndex = 1;  ///< Counts the visits of areas.

    std::deque<t_FloorHeader> m_files;  ///< Owns what the tables and the cells' parameters point at.
    Table<t_FloorData> m_dcFloorData;
    Table<t_Floor> m_dcFloor;
    Table<t_PopData> m_dcPopData;
    std::vector<std::vector<const t_PopData*>> m_aaPopData;  ///< By level.
    Table<t_Room> m_dcRoom;
    std::unique_ptr<CMiniMap> m_miniMap;
};

template <class T>
T* CMap::searchMapObject(const Vec3& pos, int bodyAng, float cosSweep, float len) const {
    T* nearest = nullptr;
    float best = 0.0f;
    for (const Sighting& seen : objectsInFront(pos, bodyAng, cosSweep, len)) {
        T* object = dynamic_cast<T*>(seen.object);
        if (object && (!nearest || seen.distanceSquared <= best)) {
            nearest = object;
            best = seen.distanceSquared;
        }
    }
    return nearest;
}

template <class T>
std::vector<T*> CMap::searchMapObjects(const Vec3& pos, int bodyAng, float cosSweep, float len) const {
    std::vector<T*> found;
    for (const Sighting& seen : objectsInFront(pos, bodyAng, cosSweep, len)) {
        if (T* object = dynamic_cast<T*>(seen.object)) found.push_back(object);
    }
    return found;
}

}  // namespace brisel
