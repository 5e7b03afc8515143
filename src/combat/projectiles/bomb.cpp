/*
 * Runs a bomb from its placing to its blast: initialize() starts the model and reads the fuse and
 * radius, update() counts down and explodes, and release() returns the model to the effect
 * manager's cache.
 */
#include "combat/projectiles/bomb.h"

#include "characters/actor/char.h"
#include "combat/hit/hit_bound.h"
#include "combat/projectiles/obstacles.h"
#include "combat/skill_data.h"
#include "effects/model/model_effect_mgr.h"
#include "effects/play_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace brisel {

int CBattleSkillBomb::initialize(CChar& cUser, Vec3 posStart) {
    CModelEffectMgr* models = CModelEffectMgr::Instance();
    CModelEffectData* look = models ? models->reference(m_tHitData.m_missileEffectId) : nullptr;
    if (!look) return -1;
    m_cMEO = look->play(posStart, e_AttributeKind::None);
    if (!m_cMEO) return -2;

    // Reached only once the model plays, so after a failure the bomb has no user, fuse or radius.
    m_cUser = &cUser;
    m_posStart = posStart;
    m_fTime = m_tHitData.m_tHitBound.param(0);
    m_radius = m_tHitData.m_tHitBound.param(1);
    return 0;
}

int CBattleSkillBomb::update() {
    m_fTime -= deltaTime();
    // The fuse stays at or below 0 afterwards, so another update() after the answer 1 would
    // explode again.
    if (m_fTime > 0.0f) return 0;
    const Node* model = m_cMEO ? m_cMEO->transform() : nullptr;
    // The blast follows the model's present position, and falls back to the start when there is
    // none.
    explode(model ? model->position() : m_posStart);
    return 1;
}

void CBattleSkillBomb::explode(Vec3 center) {
    playEffect(SkillConst::BombEffect, center);
    const CCircle blast(center, m_radius, m_tHitData.m_tHitBound.m_thickness);
    CBaseHitBound::hitcheck(m_cUser, blast, 0, 1.0f, m_tHitData);
    // Obstacles are told separately from the hit check, with a zero vector because a blast has no
    // direction of travel.
    for (engine::Collider* collider : engine::physics::overlapSphere(center, m_radius, OBSTACLE_LAYERS)) {
        collider->node().deliver<ICollideObject>([&](ICollideObject& object) { object.enter(*this, Vec3(0.0f)); });
    }
}

void CBattleSkillBomb::release() {
    // Emptied first, so a second release() doesn't hand the same model back twice.
    CModelEffectOne* model = std::exchange(m_cMEO, nullptr);
    if (CModelEffectMgr* models = CModelEffectMgr::Instance(); models && model) models->addCache(model);
}

}  // namespace brisel
