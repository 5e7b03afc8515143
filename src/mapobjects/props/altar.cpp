/*
 * Creates a ring of event characters around the altar when it starts and terminates them when it
 * is destroyed. started() checks the flag and both managers once, and addFigure() relies on that
 * check. A flag set later brings no figures until the altar is started again.
 */
#include "mapobjects/props/altar.h"

#include "characters/model/char_shape_data.h"
#include "characters/monster/npc_base.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/task/char_mgr.h"
#include "core/records/uid.h"
#include "engine/scene/values.h"
#include "map/map.h"
#include "mapobjects/field.h"

namespace brisel {
namespace {

constexpr MulId FIRST_FIGURE{5, 0, 10};
constexpr Vec3 m_posFS[] = {
    {0.0f, 1.1f, 1.3f},  {0.0f, 1.1f, -1.3f}, {1.2f, 1.1f, 0.6f}, {-1.2f, 1.1f, -0.6f},
    {-1.2f, 1.1f, 0.6f}, {1.2f, 1.1f, -0.6f}, {0.0f, 1.6f, 0.0f}, {0.0f, 1.1f, 0.0f},
};

}  // namespace

void CAltar::readValues(const engine::Values& values) {
    values.read("m_idxFlag", m_idxFlag);
}

void CAltar::started() {
    if (!field::checkFlag(m_idxFlag) || !CCharMgr::Instance() || !CNpcStatusSrcMgr::Instance()) return;
    uint32_t shape = FIRST_FIGURE;
    // Shape ids count up with the offsets, so the order of m_posFS decides which figure floats
    // where. A missing shape leaves its place empty without shifting the others.
    for (const Vec3& offset : m_posFS) addFigure(shape++, offset);
}

void CAltar::addFigure(uint32_t mShape, const Vec3& offset) {
    const t_NpcShape* shape = CNpcStatusSrcMgr::Instance()->findShape(mShape);
    if (!shape) {
        log::error("can't find npc shape data:{}", MulId(mShape));
        return;
    }
    const int area = CMap::Instance() ? CMap::Instance()->area() : 0;
    CChar* figure = CCharMgr::Instance()->create(e_ObjectType::Event, UID::create(), node().position(), area, 0);
    if (!figure) return;
    figure->setMoveType(e_MoveType::FlyStop);
    figure->setPosition(figure->position() + offset);
    figure->setCharShape(CNpcBase::createShape(*shape, 0));
    m_chars.emplace_back(figure);
}

void CAltar::destroyed() {
    // Takes the list out first, so m_chars is already empty while the figures terminate.
    for (CChar* figure : std::exchange(m_chars, {})) {
        if (figure) figure->terminate();
    }
}

}  // namespace brisel
