#pragma once

#include <array>
#include <vector>

#include "characters/spawn/npc_pops.h"
#include "core/records/record.h"
#include "map/cell_codes.h"

namespace brisel {

/// One cell of a room template; the fields mean the same as those of a map cell.
struct t_GridData : Record<t_GridData> {
    uint8_t type = 0;
    uint8_t flag = 0;
    uint8_t floor = 0;
    std::vector<uint16_t> param;
    uint16_t height = 0;

    void fields(CFieldIo& io);
};

/// What a road's end becomes on one side of a room, and between which positions of that side it may lie.
struct t_RoomDoor : Record<t_RoomDoor> {
    uint8_t m_type = 0;
    std::vector<uint16_t> m_param;
    uint8_t m_min = 0;  ///< Counted from the side's west or south corner, which is 0.
    uint8_t m_max = 0;

    void fields(CFieldIo& io);
};

/// A room template, a block of the world or a one-room map.
struct t_Room : Record<t_Room>, CellCodes {
    /// The cells of a world block along one side. Its template adds a border that repeats the neighbours' edges.
    static constexpr int BLOCK_CELLS = 16;
    static constexpr int BLOCK_TEMPLATE_CELLS = BLOCK_CELLS + 2;

    MulId m_mId;
    uint8_t m_width = 0;
    uint8_t m_height = 0;
    uint16_t m_nWaterGrid = 0;
    uint16_t m_nNoColliderGrid = 0;
    std::array<t_RoomDoor, 4> m_aDoors;  ///< By direction.
    std::vector<t_GridData> m_grid;      ///< Row by row from the south-west corner.

    t_GridData& cell(int x, int y) { return m_grid[x + m_width * y]; }
    const t_GridData& cell(int x, int y) const { return m_grid[x + m_width * y]; }
    bool isBlockSized() const { return m_width == BLOCK_TEMPLATE_CELLS && m_height == BLOCK_TEMPLATE_CELLS; }

    void fields(CFieldIo& io);
};

/// The spawn groups of an area.
struct t_PopData : Record<t_PopData> {
    /// The set without monsters, for areas that must have none.
    static constexpr MulId DEFAULT_ID{255, 255, 65535};

    MulId m_mId;
    std::vector<uint16_t> m_idxFlags;  ///< All must hold; otherwise `m_mLinkData` is used in its place.
    MulId m_mLinkData;                 ///< 0: the default set.
    uint16_t m_minLevel = 0;
    uint16_t m_maxLevel = 0;
    uint16_t m_width = 0;
    uint16_t m_height = 0;
    std::vector<t_NpcPops> m_aPops;

    void fields(CFieldIo& io);
};

/// What stands in one rectangle of a fixed floor.
struct t_RoomData : Record<t_RoomData> {
    uint8_t m_idRect = 0;
    uint8_t m_refreshType = 0;
    MulId m_mRoom;  ///< 0: a plain room of random size.
    MulId m_mPop;

    void fields(CFieldIo& io);
};

/// A rectangle of a fixed floor; the bounds are inclusive.
struct t_RoomRect : Record<t_RoomRect> {
    uint8_t m_id = 0;
    uint8_t m_lx = 0;
    uint8_t m_ly = 0;
    uint8_t m_hx = 0;
    uint8_t m_hy = 0;

    void fields(CFieldIo& io);
};

/// Two rectangles that a road joins.
struct t_RoomCouple : Record<t_RoomCouple> {
    uint8_t m_v_or_h = 0;  ///< 0: the first lies south of the second; 1: west of it.
    uint8_t m_idRect0 = 0;
    uint8_t m_idRect1 = 0;

    void fields(CFieldIo& io);
};

/// One floor of a dungeon.
struct t_Floor : Record<t_Floor> {
    MulId m_mId;
    uint32_t m_seed = 0;  ///< 0: another seed on every visit.
    MulId m_mPop;         ///< The spawn groups of the roads.
    uint16_t m_width = 0;
    uint16_t m_height = 0;
    int8_t m_enterId = -1;  ///< The room of the up stairs; -1 for any.
    int8_t m_exitId = -1;   ///< The room of the down stairs; -1 for any.
    bool m_bAuto = false;   ///< The layout is random, and the three lists are not used.
    std::vector<t_RoomData> m_aRoomData;
    std::vector<t_RoomRect> m_aRect;
    std::vector<t_RoomCouple> m_aCouple;

    void fields(CFieldIo& io);
};

/// Describes a place: the world, a dungeon, a building, or where a warp comes out.
struct t_FloorData : Record<t_FloorData> {
    static constexpr MulId worldmap{250, 0, 0};

    MulId m_mId;
    MulId m_mBgm;
    uint16_t m_x = 0;  ///< The world cell on which the player comes out, and the direction faced there.
    uint16_t m_y = 0;
    uint8_t m_dir = 0;
    uint8_t m_texset = 0;
    FiveCC m_fcFloorTex;
    MulId m_mAssetId;               ///< The wall model.
    std::vector<MulId> m_aFloorID;  ///< The floors of a dungeon, by level.

    void fields(CFieldIo& io);
};

/// The floor data file.
struct t_FloorHeader : Record<t_FloorHeader> {
    std::vector<t_FloorData> m_aFloorData;
    std::vector<t_Floor> m_aFloor;
    std::vector<t_PopData> m_aPopData;
    std::vector<t_Room> m_aRoom;

    void fields(CFieldIo& io);
};

}  // namespace brisel
