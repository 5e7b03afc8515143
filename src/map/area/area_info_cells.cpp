// What each type of cell adds to its area.
#include "map/area/area_info.h"
#include "map/floor_data.h"
#include "mapobjects/doors/change_area_block.h"
#include "mapobjects/doors/door_always.h"

namespace brisel {
namespace {

// Both ends belong to the range, and the tests built on it rely on the numeric order of the grid
// types.
constexpr bool isTypeIn(uint8_t type, uint8_t first, uint8_t last) {
    return type >= first && type <= last;
}

// Ground that add gives no contents and whose type setType keeps.
constexpr bool isPlainGround(uint8_t type) {
    return type == t_Room::GRID_TYPE_FLOOR || type == t_Room::GRID_TYPE_CANNOT_POP || type == t_Room::GRID_TYPE_SLOPE;
}

constexpr bool isMarker(uint8_t type) {
    return isTypeIn(type, t_Room::GRID_TYPE_POSITION_TOP, t_Room::GRID_TYPE_POSITION_LAST);
}

constexpr bool isWayOut(uint8_t type) {
    return isTypeIn(type, t_Room::GRID_TYPE_WARP_TOP, t_Room::GRID_TYPE_DOWNSTAIRS);
}

}  // namespace

// Answers a zero vector for a cell without a type. Without a root it stops after counting and
// changes no cell. Otherwise floor, cliff and wall come first, and contents last, because they may
// rewrite the type that the earlier steps read.
Vec3 CAreaInfo::add(CellArray& grids, int ix, int iy, PassageTable& dcCAB) {
    t_Grid& cell = grids.at(ix, iy);
    if (cell.m_type == t_Room::GRID_TYPE_NONE) return {};
    if (cell.m_type == t_Room::GRID_TYPE_FLOOR) ++m_nEmpty;
    // The height comes from the cell's level alone; the y of the offset is left out.
    const Vec3 pos = Vec3(m_offset.x, 0.0f, m_offset.z) + Grid(ix, iy).getPosition(Grid::SIZE * cell.height());
    if (!m_root) return pos;

    if (m_bAutoMesh && cell.floor() != t_Room::FLOOR_TYPE_NONE) {
        // Steps back from the centre to the low corner that addFloor expects.
        addFloor(cell, pos.x - Grid::HALFSIZE, pos.z - Grid::HALFSIZE);
    }
    // A cliff hangs below its cell, where a wall stands on it.
    if (cell.m_flag & t_Room::FLAG_WALLKIND_MASK) addWalls(grids, ix, iy, pos - Vec3(0.0f, Grid::SIZE, 0.0f), 0);

    if (cell.isWall()) {
        // The distance from GRID_TYPE_WALL0 picks the wall set, so GRID_TYPE_WALL0 + 2 uses set 2.
        // Cliffs use set 0 whatever the type.
        addWalls(grids, ix, iy, pos, cell.m_type - t_Room::GRID_TYPE_WALL0);
    } else if (isTypeIn(cell.m_type, t_Room::GRID_TYPE_CHANGE_AREA, t_Room::GRID_TYPE_CHANGE_AREA_DOOR)) {
        addPassage(grids, ix, iy, pos, dcCAB);
    } else if (!isPlainGround(cell.m_type)) {
        addContents(cell, pos);
    }
    return pos;
}

void CAreaInfo::addAll(CellArray& grids, const GridRect& cells) {
    // Passages are shared only within this one call. Row order matters too: a doorway marks floor
    // in the next row before add gets there, and such a cell no longer counts as plain floor.
    PassageTable passages;
    for (int iy = cells.m_ly; iy <= cells.m_hy; ++iy) {
        for (int ix = cells.m_lx; ix <= cells.m_hx; ++ix) add(grids, ix, iy, passages);
    }
}

// The order of the tests matters, as the last branch takes whatever is left. Scenery with
// parameters falls through to it and becomes an object, while scenery without them is merged into
// the walls. If createObject fails there, the cell keeps its type.
void CAreaInfo::addContents(t_Grid& cell, const Vec3& pos) {
    const uint8_t type = cell.m_type;
    const int dir = cell.dir();
    if (type == t_Room::GRID_TYPE_OBJECT || type == t_Room::GRID_TYPE_EXIT_DUNGEON) {
        createObject(type, dir, pos, cell.m_param);
    } else if (isWayOut(type)) {
        createObject(type, dir, pos, cell.m_param);
        // With several ways out in one area, the last one visited sets the entrance. It is
        // recorded whether or not the object could be made.
        m_posEntrance = inFrontOf(pos, dir);
        m_dirEntrance = static_cast<uint8_t>(dir);
        m_typeEntrance = type;
    } else if (type == t_Room::GRID_TYPE_FIXED_LAST ||
               (isTypeIn(type, t_Room::GRID_TYPE_FIXED_TOP, t_Room::GRID_TYPE_FIXED_LAST) && cell.m_param.empty())) {
        addFixedObject(cell, pos);
    } else if (isMarker(type)) {
        // A marker leaves nothing behind but open floor.
        cell.m_type = t_Room::GRID_TYPE_FLOOR;
    } else if (type == t_Room::GRID_TYPE_NPC || type == t_Room::GRID_TYPE_NPC_MOTION) {
        const auto kind = type == t_Room::GRID_TYPE_NPC ? e_RegistTownNpc::Region : e_RegistTownNpc::Motion;
        // The person is only registered with the area mesh here, not created.
        m_am.registTownNpc(dir, pos, cell.m_param, kind);
        cell.m_type = t_Room::GRID_TYPE_FLOOR;
    } else if (createObject(type, dir, pos, cell.m_param)) {
        // From here on it is the object that stops a walker, not the cell.
        cell.m_type = type == t_Room::GRID_TYPE_BLOCK ? t_Room::GRID_TYPE_FLOOR : t_Room::GRID_TYPE_CANNOT_POP;
    }
}

void CAreaInfo::addFixedObject(const t_Grid& cell, const Vec3& pos) {
    // A type below GRID_TYPE_FIXED_TOP wraps round to a huge index, so the one size test catches
    // both ends.
    const size_t index = cell.m_type - t_Room::GRID_TYPE_FIXED_TOP;
    if (index < m_aFixedObjectsMF.size() && m_aFixedObjectsMF[index]) {
        addWall(pos, cell.dir(), *m_aFixedObjectsMF[index]);
    } else {
        log::error("grid type is illegal:{}", cell.m_type);
    }
}

// Has to be kept in step with addContents, since a block that is entered again gets its types from
// here alone. An NPC_MOTION cell is kept out of the solid ones and so ends as CANNOT_POP.
void CAreaInfo::setType(t_Grid& cell) {
    const uint8_t type = cell.m_type;
    // Two or more parameters mark a block, statue, tree or rock whose cell gives up its solid
    // type.
    const bool acts = cell.m_param.size() >= 2;
    if (isMarker(type) || type == t_Room::GRID_TYPE_NPC || (type == t_Room::GRID_TYPE_BLOCK && acts)) {
        cell.m_type = t_Room::GRID_TYPE_FLOOR;
        return;
    }
    const bool isActingScenery = acts && (type == t_Room::GRID_TYPE_STATUE0 || type == t_Room::GRID_TYPE_TREE0 ||
                                          type == t_Room::GRID_TYPE_ROCK0);
    // A solid cell that `add` left solid stays so: as open ground on a return to the block, a barrier, wall or
    // decoration that is still drawn from the kept mesh could be walked through, where on the first visit it could not.
    const bool staysSolid =
        type >= t_Room::GRID_TYPE_CANNOT_ENTER && type != t_Room::GRID_TYPE_NPC_MOTION && !isActingScenery;
    const bool keepsType = isPlainGround(type) || type == t_Room::GRID_TYPE_OBJECT ||
                           (isWayOut(type) && type != t_Room::GRID_TYPE_WARP_GATE);
    if (!staysSolid && !keepsType) cell.m_type = t_Room::GRID_TYPE_CANNOT_POP;
}

void CAreaInfo::addPassage(CellArray& grids, int ix, int iy, const Vec3& pos, PassageTable& dcCAB) {
    const t_Grid& cell = grids.at(ix, iy);
    // Packs the cell into one number, x in the low 16 bits: (3, 2) gives 3 + 131072 = 131075. It
    // is unique while x stays within 0 to 65535.
    const int key = ix + (iy << 16);
    if (const auto shared = dcCAB.find(key); shared != dcCAB.end()) {
        addChangeAreaBlock(*shared->second);
    } else if (cell.m_type == t_Room::GRID_TYPE_CHANGE_AREA) {
        dcCAB[key] = &addChangeAreaBlock(cell.dir(), pos, nullptr, cell.m_type, {});
    } else if (cell.m_param.empty()) {
        log::error("change area door type is illegal parameter num:0");
        // Leaves before the table and the neighbouring cells are touched, so this cell gets no
        // trigger.
        return;
    } else {
        dcCAB[key] = &addChangeAreaBlock(cell.dir(), pos, getObject("dor", cell.m_param[0]), cell.m_type, cell.m_param);
    }
    setCannotPopArea(grids, ix, iy);
}

// A passage without a model gets a bare node, and a node without a door gets a CDoorAlways, so the
// trigger is always given a door. A door that fails to initialize is logged and its trigger stays
// in the list.
CChangeAreaBlock& CAreaInfo::addChangeAreaBlock(int dir, const Vec3& posObj, const Node* go, uint8_t type,
                                                CellParams param) {
    Node& object = go ? go->instantiate() : Node::create("cab");
    IDoor* door = object.componentInTree<IDoor>();
    if (!door) {
        if (go) log::error("can't find door interface!!");
        door = &object.addComponent<CDoorAlways>();
    }
    auto& trigger = object.addComponent<CChangeAreaBlock>();
    trigger.initialize(posObj, dir, door);
    if (!door->initialize(m_noArea, type, dir, param)) {
        log::error("door object initialize error:area = {}:type = {}:param = {}", m_noArea, type, param.size());
    }
    m_lstCAB.emplace_back(&trigger);
    return trigger;
}

void CAreaInfo::addChangeAreaBlock(CChangeAreaBlock& shared) {
    // One more count for each further area that lists the same trigger.
    shared.setRefcnt(shared.refcnt() + 1);
    m_lstCAB.emplace_back(&shared);
}

/// Keeps monsters from appearing beside a doorway.
void CAreaInfo::setCannotPopArea(CellArray& grids, int ix, int iy) {
    // Visits the four diagonal neighbours only: for a doorway at (5, 5) these are (4, 4), (4, 6),
    // (6, 4) and (6, 6).
    for (const int x : {ix - 1, ix + 1}) {
        for (const int y : {iy - 1, iy + 1}) {
            // Only plain floor is changed, so walls, slopes and objects keep their types, and a
            // repeat for the second area of a passage does no harm.
            if (grids.get(x, y).m_type == t_Room::GRID_TYPE_FLOOR) grids.at(x, y).m_type = t_Room::GRID_TYPE_CANNOT_POP;
        }
    }
}

}  // namespace brisel
