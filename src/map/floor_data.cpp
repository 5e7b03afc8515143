/*
 * Each record hands its members to a `CFieldIo` under their own names, in the order of their
 * declaration. The records nest: `t_FloorHeader` holds the places, floors, spawn sets and rooms,
 * and a room in turn holds its doors and cells. A member that is left out here never reaches the
 * `CFieldIo`.
 */
#include "map/floor_data.h"

namespace brisel {

void t_GridData::fields(CFieldIo& io) {
    io.value("type", type);
    io.value("flag", flag);
    io.value("floor", floor);
    // Map cells keep a span into this list, so it must not be resized once `t_Grid::set` has
    // copied the cell.
    io.list("param", param, COUNT_8);
    io.value("height", height);
}

void t_RoomDoor::fields(CFieldIo& io) {
    io.value("m_type", m_type);
    io.list("m_param", m_param, COUNT_8);
    io.value("m_min", m_min);
    io.value("m_max", m_max);
}

void t_Room::fields(CFieldIo& io) {
    io.value("m_mId", m_mId);
    io.value("m_width", m_width);
    io.value("m_height", m_height);
    io.value("m_nWaterGrid", m_nWaterGrid);
    io.value("m_nNoColliderGrid", m_nNoColliderGrid);
    // Passed as a value and not as a list, since the array has exactly four doors.
    io.value("m_aDoors", m_aDoors);
    // `cell` finds an entry at x + `m_width` * y, so the list needs width times height entries. A
    // world block has 18 * 18 = 324, more than eight bits can count.
    io.list("m_grid", m_grid, COUNT_16);
}

void t_PopData::fields(CFieldIo& io) {
    io.value("m_mId", m_mId);
    io.list("m_idxFlags", m_idxFlags, COUNT_8);
    io.value("m_mLinkData", m_mLinkData);
    io.value("m_minLevel", m_minLevel);
    io.value("m_maxLevel", m_maxLevel);
    io.value("m_width", m_width);
    io.value("m_height", m_height);
    io.list("m_aPops", m_aPops, COUNT_8);
}

void t_RoomData::fields(CFieldIo& io) {
    io.value("m_idRect", m_idRect);
    io.value("m_refreshType", m_refreshType);
    io.value("m_mRoom", m_mRoom);
    io.value("m_mPop", m_mPop);
}

void t_RoomRect::fields(CFieldIo& io) {
    io.value("m_id", m_id);
    io.value("m_lx", m_lx);
    io.value("m_ly", m_ly);
    io.value("m_hx", m_hx);
    io.value("m_hy", m_hy);
}

void t_RoomCouple::fields(CFieldIo& io) {
    io.value("m_v_or_h", m_v_or_h);
    io.value("m_idRect0", m_idRect0);
    io.value("m_idRect1", m_idRect1);
}

void t_Floor::fields(CFieldIo& io) {
    io.value("m_mId", m_mId);
    io.value("m_seed", m_seed);
    io.value("m_mPop", m_mPop);
    io.value("m_width", m_width);
    io.value("m_height", m_height);
    io.value("m_enterId", m_enterId);
    io.value("m_exitId", m_exitId);
    io.value("m_bAuto", m_bAuto);
    io.list("m_aRoomData", m_aRoomData, COUNT_8);
    // Room data and couples name these rectangles by id.
    io.list("m_aRect", m_aRect, COUNT_8);
    io.list("m_aCouple", m_aCouple, COUNT_8);
}

void t_FloorData::fields(CFieldIo& io) {
    io.value("m_mId", m_mId);
    io.value("m_mBgm", m_mBgm);
    io.value("m_x", m_x);
    io.value("m_y", m_y);
    io.value("m_dir", m_dir);
    io.value("m_texset", m_texset);
    io.value("m_fcFloorTex", m_fcFloorTex);
    io.value("m_mAssetId", m_mAssetId);
    io.list("m_aFloorID", m_aFloorID, COUNT_8);
}

void t_FloorHeader::fields(CFieldIo& io) {
    io.list("m_aFloorData", m_aFloorData, COUNT_8);
    io.list("m_aFloor", m_aFloor, COUNT_16);
    io.list("m_aPopData", m_aPopData, COUNT_16);
    io.list("m_aRoom", m_aRoom, COUNT_16);
}

}  // namespace brisel
