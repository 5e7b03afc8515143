#include "mapobjects/floors/move_floor.h"

#include "characters/actor/char.h"
#include "core/maths/dir.h"
#include "map/map.h"
#include "mapobjects/field.h"

namespace brisel {

bool CMoveFloor::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    COpenCloseObject::initialize(mMap, type, dir, param);
    const float cellsPerSecond = param.size() > 2 ? param[2] / 16.0f : 1.0f;
    m_vector = Dir::delta[dir & 3] * (cellsPerSecond * Grid::SIZE);
    setHeight(static_cast<float>(levelParam()) * Grid::SIZE);
    m_gPos = Grid(position());
    return true;
}

void CMoveFloor::tick() {
    m_delta = Vec3();
    if (isLocked() || !isOnCurrentMap()) return;

    // The game steps by a fixed 1/60 s, so no frame is ever so long that the floor must skip it.
    Vec3 next = position() + m_vector * deltaTime();
    const Grid ahead(next + engine::normalized(m_vector) * Grid::HALFSIZE);
    if (ahead == m_gPos || canGlideInto(ahead)) {
        m_gPos = ahead;
    } else {
        next = m_gPos.getPosition(next.y);
        m_vector = -m_vector;
    }
    m_delta = next - position();
    setPosition(next);
}

// Where the map has no cell the floor turns too, or it would glide off into the void with whoever rides it.
bool CMoveFloor::canGlideInto(Grid g) const {
    const t_Grid cell = CMap::Instance()->Item(g.x, g.y);
    return cell.m_type != t_Room::GRID_TYPE_NONE && cell.m_type < t_Room::GRID_TYPE_CANNOT_ENTER &&
           cell.m_type != t_Room::GRID_TYPE_MOVE_FLOOR_NOT_ENTER && cell.height() < levelParam();
}

void CMoveFloor::enter(IObject& obj, Vec3) {
    CChar* rider = field::asChar(obj);
    if (!rider) {
        obj.setEnterResult(e_EnterResult::Through);
    } else if (!isLocked()) {
        obj.setEnterResult(e_EnterResult::Dropable);
        rider->push(m_delta);
    }
}

}  // namespace brisel
