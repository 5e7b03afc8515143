#pragma once

#include "core/maths/grid.h"
#include "core/prelude.h"
#include "map/cell.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace brisel {

class BrRandom;
struct t_ChunkMapCreate;
struct t_Floor;
struct t_PopData;
struct t_Room;
struct t_RoomDoor;

/// A room that the generator has placed.
struct t_RoomInfo {
    int8_t m_id = -1;  ///< identifier of its rectangle
    uint8_t m_area = 0;
    GridRect m_rect;  ///< the floor cells, inclusive; the walls lie one cell outside
    const t_Room* m_room = nullptr;
    const t_PopData* m_popdata = nullptr;
};

/// Fills the cells of a map: a random dungeon floor, a floor laid out by a record, or room templates side by side.
/// The order of its random draws is part of the save format, since a save keeps only a floor's seed.
class CMapGenerator {
public:
    static constexpr int MINIMUM_ROOM_SIZE = 4;
    static constexpr int MARGIN_BETWEEN_RECT_ROOM = 2;
    static constexpr int MINIMUM_RECT_SIZE = 8;
    static constexpr int LONGEST_SIDE = 256;    ///< of a map, in cells
    static constexpr int COUPLE_VERTICAL = 0;   ///< the first rectangle lies south of the second
    static constexpr int COUPLE_HORIZONAL = 1;  ///< the first rectangle lies west of the second

    // Results of `create`.
    static constexpr int DONE = 0;
    static constexpr int NO_MAP = -1;
    static constexpr int BAD_DATA = -2;

    /// `random` is used only inside the calls that draw. Without `bGrid` only the layout is made, and no cells.
    CMapGenerator(BrRandom& random, bool bGrid);

    /// A floor of random layout. The last level gets no down stairs.
    int create(int width, int height, bool isLastLevel);
    /// A floor laid out by the record's rectangles, couples and rooms.
    int create(const t_Floor& tFloor, bool isLastLevel);
    /// A map of one area made of room templates; gives the sums of their water and no-collider counts.
    int create(int& nWaterGrid, int& nNoCollide, std::span<const t_ChunkMapCreate> aCMC);
    void clear();

    static std::shared_ptr<CellArray> alloc(int width, int height);

    const CellArray& grids() const { return *m_grids; }
    /// The map works on the very same cells, so that what it retypes shows on the minimap.
    const std::shared_ptr<CellArray>& sharedGrids() const { return m_grids; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Rooms have the first area numbers and roads the rest, from `topRoad` on.
    uint8_t areaNum() const { return m_nArea; }
    uint8_t topRoad() const { return m_topRoad; }
    const std::vector<t_RoomInfo>& rooms() const { return m_lstRoom; }

    /// The place just inside the first opening in a room's wall on side `dir`; without one, the room's centre.
    Vec3 getEntrancePosition(uint8_t no, uint8_t dir) const;
    /// The height code of stairs of that cell type facing `dir`; flat ground for anything else.
    static uint16_t getEntranceFloorHeight(int type, int dir);
    /// Turns one random cell of the range into `type`, if that cell is plain floor.
    bool setObject(int x0, int y0, int x1, int y1, uint8_t type);
    /// An L-shaped run of floor that joins two cells.
    void line(int x0, int y0, int x1, int y1, uint8_t area);

private:
    /// A rectangle of the layout, which holds one room.
    struct t_Rect {
        int8_t m_id = -1;
        bool m_done_split_v = false;
        bool m_done_split_h = false;
        GridRect m_rect;
        std::optional<size_t> m_roominfo;  ///< index into the room list
    };

    /// Two rectangles, by index, that a road joins.
    struct t_Couple {
        int m_v_or_h = COUPLE_VERTICAL;
        size_t m_rect0 = 0;
        size_t m_rect1 = 0;
    };

    /// Which rooms get the stairs, and whether a template has supplied them already.
    struct Stairs {
        int enterId = -1;
        int exitId = -1;
        bool isLastLevel = false;
        bool upPlaced = false;
        bool downPlaced = false;
    };

    /// A road leaves one room, follows the line between the two rectangles and turns into the other room.
    struct Road {
        std::array<Grid, 4> points;
        bool vertical = false;
        const t_RoomDoor* door0 = nullptr;
        const t_RoomDoor* door1 = nullptr;

        /// The cells between the two doors, leg by leg.
        std::vector<Grid> cells() const;
    };

    bool setSize(int width, int height);

    // Layout.
    size_t rectAdd(int8_t id, const GridRect& bounds);
    void rectSplit(size_t rect);
    void coupleAdd(int v_or_h, size_t rect0, size_t rect1);
    void coupleMore();
    void makeRooms();
    t_RoomInfo& makeRoom(t_Rect& rect, int w, int h);
    t_RoomInfo& roomAdd(t_Rect& rect, const GridRect& floor);
    bool layOut(const t_Floor& tFloor);
    std::optional<size_t> findRect(uint8_t id) const;

    // Cells.
    int build(Stairs stairs);
    bool buildRoom(size_t room, Stairs& stairs);
    void buildPlainRoom(const t_RoomInfo& room);
    void buildTemplateRoom(size_t room, Stairs& stairs);
    uint32_t doorMask(size_t room) const;
    void closeWalls();
    void setBlock(int x, int y, uint8_t type, uint8_t area, uint8_t dir, CellParams param);
    bool placeChunk(const t_ChunkMapCreate& chunk, const t_Room& room, int margin);

    // Roads.
    bool buildRoads();
    Road planRoad(const t_Couple& couple);
    int getDoorPos(int base, const t_RoomDoor& door);
    uint8_t roadArea(const Road& road, std::span<const Grid> cells, uint8_t offered) const;
    std::optional<uint8_t> setRoad(const Road& road, uint8_t offered);
    void mergeTouchingRoads();

    // Stairs.
    bool buildStairs(const Stairs& stairs);
    int drawRoomOtherThan(int taken);
    bool setEntrance(const GridRect& room, uint8_t type);
    bool fitsStairs(Grid cell, int dir) const;
    void setStairs(Grid cell, uint8_t type, int dir);

    bool m_bGrid;
    std::shared_ptr<CellArray> m_grids;
    BrRandom* m_random;
    int m_width = 0;
    int m_height = 0;
    uint8_t m_nArea = 0;
    uint8_t m_topRoad = 0;
    std::vector<t_Rect> m_lstRect;
    std::vector<t_RoomInfo> m_lstRoom;
    std::vector<t_Couple> m_lstCouple;
    std::map<uint8_t, t_RoomInfo> m_dcRoomInfo;  ///< by area number
};

}  // namespace brisel
