/*
 * Decides what a touch on a trap does. setDamage() picks the hit data, enter() hands it to the
 * player and starts the grace time, and tick() runs that time down before the derived class moves
 * the trap in update(). Both enter() and tick() ask enable() first, so a hidden trap neither hurts
 * nor moves.
 */
#include "mapobjects/traps/damage_object.h"

#include <algorithm>

#include "characters/player/player.h"
#include "combat/skill_mgr.h"
#include "core/config/layers.h"
#include "engine/scene/values.h"
#include "map/area/area.h"
#include "mapobjects/field.h"

namespace brisel {
namespace {

constexpr float GRACE_SECONDS = 1.0f;

}  // namespace

void CDamageObject::readValues(const engine::Values& values) {
    values.read("m_stopHit", m_stopHit);
}

void CDamageObject::created() {
    node().setLayer(e_LayerId::EnterableObject);
}

void CDamageObject::setDamage(uint32_t mMap, uint32_t mSkill) {
    m_mMap = mMap;
    const t_SkillSrcData* skill = CSkillMgr::Instance() ? CSkillMgr::Instance()->find(mSkill) : nullptr;
    // Points into the skill's own list, so that list must outlive the trap. Null, for an unknown
    // skill or one without hits, makes enter() block the player in place of hurting.
    m_tSHD = skill && !skill->m_aHitData.empty() ? &skill->m_aHitData.front() : nullptr;
    m_tmInterval = 0.0f;
}

bool CDamageObject::enable() {
    const CArea* area = field::currentArea();
    if (!isGimmickActive() || (area && area->block())) return false;
    m_ao.update();
    return m_ao.enabled();
}

void CDamageObject::onActive() {
    if (isGimmickActive()) m_ao.update();
}

void CDamageObject::tick() {
    if (!enable()) return;
    // Runs only in enabled frames, so the grace time pauses with the trap.
    m_tmInterval = std::max(m_tmInterval - deltaTime(), 0.0f);
    update();
}

void CDamageObject::enter(IObject& obj, Vec3) {
    if (!enable()) return;
    const CPlayer* player = field::asPlayerEvenFallen(obj);
    // A player whom the lookup refuses keeps the enter result it came with.
    if (!player && obj.type() == e_ObjectType::Player) return;
    if (!player || player->isDead() || m_tmInterval > 0.0f) {
        obj.setEnterResult(e_EnterResult::Through);
    } else if (!m_tSHD || m_stopHit) {
        obj.setEnterResult(e_EnterResult::Stop);
    } else {
        obj.setEnterResult(e_EnterResult::Damaged);
        obj.setDamageHitData(m_tSHD);
        m_tmInterval = GRACE_SECONDS;
    }
}

}  // namespace brisel
