// Gliders: monsters that never think, but drift from goal to goal and look for a skill at each one.

#include "characters/monster/npc.h"
#include "characters/monster/npc_data.h"
#include "characters/spawn/npc_pop.h"
#include "combat/battle.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr float SHORTEST_ORDERED_GLIDE = 2.0f;
/// Allows for the curve that a glide makes.
constexpr float GLIDE_DETOUR = 1.3f;

}  // namespace

bool CNpc::isGliding() const {
    // A dead glider stops: gliding on, it would choose a skill at the end of a glide and lunge from its corpse.
    return moveKind() == t_NpcFlag::MoveKind_Inertia && !battle().isActive() && !isDead();
}

bool CNpc::updateBodyAngle() {
    if (!isGliding()) return CChar::updateBodyAngle();
    m_speed = m_vecInertia;
    return true;
}

bool CNpc::move(Vec3 nowpos) {
    if (!isGliding()) return moveKind() > t_NpcFlag::MoveKind_Inertia || CChar::move(nowpos);

    m_tmInertiaMove -= deltaTime();
    if (m_tmInertiaMove < 0.0f) {
        aiAttackLateExec();
        if (battle().isActive()) return true;
        searchIneritaNextPosition();
    }
    moveInertia(deltaTime());
    return true;
}

void CNpc::searchIneritaNextPosition() {
    const float reach = speedOf(e_MoveType::InertiaR);
    m_posTo = m_posNow;
    if (m_cNpcPop) {
        m_posTo = m_cNpcPop->getRectRandomPos(*this, reach * 0.5f, reach);
    } else if (const CArea* home = CMap::Instance()->getArea(m_area)) {
        m_posTo = CNpcPop::getRectRandomPos(home->areamesh()->gridRect(), *this, reach * 0.5f, reach);
    }
    m_speed = m_vecInertia = getMoveSpeed(e_MoveType::Walk);
    m_accInertia = speedOf(e_MoveType::InertiaWalkAccel);
    m_tmInertiaMove = distance(m_posTo, m_posNow) / m_vecInertia;
    setAnimation(e_Animation::Idle);
}

void CNpc::setInertiaMovePosition(Vec3 target, float acc, float vec) {
    m_posTo = target;
    m_speed = m_vecInertia = vec != 0.0f ? vec : getMoveSpeed(e_MoveType::Run);
    m_accInertia = acc != 0.0f ? acc : speedOf(e_MoveType::InertiaRunAccel);
    const float way = distance(target, m_posNow);
    m_tmInertiaMove = std::max(SHORTEST_ORDERED_GLIDE, way * GLIDE_DETOUR / m_vecInertia + way / m_accInertia);
}

void CNpc::moveInertia(float dt) {
    m_vInertia += engine::normalized(m_posTo - m_posNow) * m_accInertia * dt;
    if (engine::lengthSquared(m_vInertia) >= m_vecInertia * m_vecInertia) {
        m_vInertia = engine::normalized(m_vInertia) * m_vecInertia;
    }
    m_posNow += m_vInertia * dt;
    if (!engine::nearlyEqual(m_posNow, m_posOld)) {
        setRotation(engine::lookRotation(engine::flattened(m_posNow - m_posOld)));
    }
}

}  // namespace brisel
