#include "mapobjects/doors/change_area_block.h"

#include <algorithm>

#include "characters/player/player.h"
#include "combat/hook_skill.h"
#include "core/config/layers.h"
#include "core/maths/dir.h"
#include "engine/physics/collider.h"
#include "map/map.h"
#include "mapobjects/field.h"

namespace brisel {
namespace {

constexpr Vec3 TRIGGER_SIZE{1.0f, 2.0f, 1.0f};

}  // namespace

void CChangeAreaBlock::created() {
    node().setLayer(e_LayerId::Object);
    node().addComponent<engine::BoxCollider>().size = TRIGGER_SIZE;
}

void CChangeAreaBlock::initialize(const Vec3& posObj, int dir, IDoor* door) {
    const Vec3 step = Dir::delta[dir & 3] * Grid::SIZE;
    const t_Grid cell = CMap::Instance() ? CMap::Instance()->getGrid(posObj) : t_Grid{};
    m_areas = {cell.getArea(0), cell.getArea(1)};
    m_posAreas = {posObj + step, posObj - step};
    m_door = door;
    node().setPosition(posObj);
    node().setRotation(Dir::rotation[dir & 3]);
}

void CChangeAreaBlock::tick() {
    m_tmEnter = std::max(m_tmEnter - deltaTime(), 0.0f);
    if (!m_door) return;
    if (m_door->isLocked()) {
        m_door->close();
    } else {
        m_door->open();
    }
}

void CChangeAreaBlock::enter(IObject& obj, Vec3) {
    // A fallen hero is the player, and one who does not walk.
    CPlayer* player = field::asPlayerEvenFallen(obj);
    if (player && !field::asWalkingPlayer(obj)) {
        obj.setEnterResult(e_EnterResult::Sliding);
    } else if (player && m_tmEnter > 0.0f) {
        obj.setEnterResult(e_EnterResult::Through);
    } else if (!player || isLocked()) {
        obj.setEnterResult(e_EnterResult::Stop);
    } else if (player->blockInput()) {
        // A held hero walks where a chest or a warp leads him, not into another area: the change would end what holds
        // him behind its back, and leave the field's displays hidden.
        obj.setEnterResult(e_EnterResult::Sliding);
    } else {
        leadAcross(*player);
    }
}

void CChangeAreaBlock::leadAcross(CPlayer& player) {
    if (!isSameArea(player.area()) || !CMap::Instance()) return;
    const size_t farSide = player.area() == m_areas[0] ? 1 : 0;
    CMap::Instance()->changeArea(player, m_posAreas[farSide], m_areas[farSide]);
    m_tmEnter = tmEnter;
}

void CChangeAreaBlock::hook(CHookSkill& hook) {
    hook.setStopResult();
}

void CChangeAreaBlock::release() {
    if (--m_cntRef <= 0) node().destroyNow();
}

}  // namespace brisel
