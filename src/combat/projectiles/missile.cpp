/*
 * Flies shots step by step until something ends them. `initialize` checks the row's parameters and
 * hands over to `launch`, which must run before the first `update` because it sets the velocity,
 * width and time limit. Each `update` advances the clock and passes the next point to `flyTo`,
 * which tests the ground and the objects, strikes along the way, moves the effect and fires the
 * link skill at the end. The homing variant shares that path and differs in how it picks the next
 * point.
 */
#include "combat/projectiles/missile.h"

#include "characters/actor/char.h"
#include "combat/battle.h"
#include "combat/hit/hit_bound.h"
#include "combat/projectiles/obstacles.h"
#include "combat/skill_data.h"
#include "core/maths/angle.h"
#include "effects/effect_one.h"
#include "effects/play_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr size_t MOST_OBJECTS_ASKED = 4;
constexpr Vec3 HOMING_AIM{0.0f, 1.0f, 0.0f};

}  // namespace

int CBattleSkillMissile::initialize(CChar& cUser, Vec3 posStart, int angDir, Vec3 posTgt) {
    const t_HitBound& bound = m_tHitData.m_tHitBound;
    if (!bound.hasParam(WIDTH)) {
        log::error("param num is illegal");
        return -1;
    }
    const Vec3 toTarget = posTgt - posStart;
    const int elevation = Angle::Atan(toTarget.y, length(engine::flattened(toTarget)));
    const int result = launch(cUser, posStart, angDir, elevation + Angle::Deg2Ang(bound.param(FIRST_OPTION)));
    // A descending shot also ends where it reaches height 0: from height 2 with a vertical speed
    // of -4 the limit drops to 0.5 s, unless its range ends it sooner.
    if (posStart.y > 0.0f && m_vVelocity.y < 0.0f) m_fMaxTime = std::min(m_fMaxTime, -posStart.y / m_vVelocity.y);
    return result;
}

int CBattleSkillMissile::launch(CChar& cUser, Vec3 posStart, int angDir, int elevation) {
    const t_HitBound& bound = m_tHitData.m_tHitBound;
    const float speed = bound.param(SPEED);
    m_cUser = &cUser;
    m_position = m_posStart = posStart;
    m_angDir = angDir;
    m_fWidth = bound.param(WIDTH);
    m_fMultiHitReduce = m_tHitData.m_fMultiHitReduce;
    const Vec3 direction = Angle::LookVector(angDir) * Angle::Cos(elevation) + engine::VEC3_UP * Angle::Sin(elevation);
    m_vVelocity = engine::normalized(direction) * speed;
    // The range becomes a time limit: range 5 at speed 10 gives 0.5 s. Speed 0 gives a limit of 0,
    // so the first `update` ends the shot.
    m_fMaxTime = speed > 0.0f ? bound.param(RANGE) / speed : 0.0f;

    m_iEO = playEffect(m_tHitData.m_missileEffectId, posStart);
    if (!m_iEO) return -1;
    if (Node* look = effectNode()) {
        look->setRotation(engine::lookRotation(direction));
    } else {
        release();
    }
    return 0;
}

int CBattleSkillMissile::update() {
    advanceTime();
    // Computed from the start, not from the last position, so with the clamped clock the final
    // step lands on the end of the range without overshooting.
    return flyTo(m_posStart + m_vVelocity * m_fTime);
}

void CBattleSkillMissile::advanceTime() {
    m_fTime = std::min(m_fTime + deltaTime(), m_fMaxTime);
}

int CBattleSkillMissile::flyTo(Vec3 next) {
    const bool mayEnter = isEnter(Grid(next), next.y);
    const Vec3 previous = m_position;
    // A barred cell leaves a zero step: the hit check still runs once where the missile stands,
    // and then the flight ends.
    const Vec3 step = mayEnter ? next - previous : Vec3(0.0f);
    // The sweep starts from `m_position`, so it has to come before the move below.
    const bool stopped = !mayEnter || isStoppedByObject(step);
    // The reduction is fed back in at the next step, and a negative result ends the flight.
    // `m_lstHitObject` is likewise carried through the whole flight.
    m_fMultiHitReduce = CBaseHitBound::hitcheck(m_lstHitObject, m_cUser, CLine(previous, step, m_fWidth), m_angDir,
                                                m_fMultiHitReduce, m_tHitData);
    if (mayEnter) m_position = next;
    if (Node* look = effectNode()) look->setPosition(m_position);

    if (!stopped && m_fTime < m_fMaxTime && m_fMultiHitReduce >= 0.0f) return 0;
    checkLinkSkill(m_position);
    return 1;
}

bool CBattleSkillMissile::isEnter(Grid g, float height) const {
    const CMap* map = CMap::Instance();
    // Without a map every cell counts as barred, which makes `flyTo` end the missile.
    if (!map) return false;
    const t_Grid cell = map->Item(g.x, g.y);
    return !blocksShots(cell) && height >= static_cast<float>(cell.height()) * Grid::SIZE;
}

bool CBattleSkillMissile::isStoppedByObject(Vec3 step) {
    std::vector<engine::physics::Hit> hits;
    engine::physics::sphereCastAll(m_position, m_fWidth, step, length(step), OBSTACLE_LAYERS, hits);
    hits.resize(std::min(hits.size(), MOST_OBJECTS_ASKED));
    for (const auto& hit : hits) {
        hit.collider->node().deliver<ICollideObject>([&](ICollideObject& object) { object.enter(*this, step); });
        if (stopsShots(m_eEnterResult)) return true;
    }
    return false;
}

void CBattleSkillMissile::checkLinkSkill(Vec3 pos) {
    if (!m_cUser || m_tHitData.m_mSkillLinkId == 0) return;
    m_cUser->battle().linkSkill(m_tHitData.m_mSkillLinkId, engine::flattened(pos), m_angDir);
}

void CBattleSkillMissile::release() {
    releaseEffect(m_iEO);
}

Node* CBattleSkillMissile::effectNode() const {
    return m_iEO ? m_iEO->transform() : nullptr;
}

CBattleSkillHorming::CBattleSkillHorming(uint64_t uid, const t_SkillHitData& tHitData, CChar* cTarget)
    : CBattleSkillMissile(uid, tHitData), m_cTarget(cTarget) {}

int CBattleSkillHorming::initialize(CChar& cUser, Vec3 posStart, int angDir, Vec3) {
    constexpr size_t HOMING_RATE = FIRST_OPTION;
    constexpr size_t ELEVATION = FIRST_OPTION + 1;
    const t_HitBound& bound = m_tHitData.m_tHitBound;
    if (!bound.hasParam(HOMING_RATE)) {
        log::error("horming param num is illegal");
        return -1;
    }
    m_velocity = bound.param(SPEED);
    m_horming = bound.param(HOMING_RATE);
    const int result = launch(cUser, posStart, angDir, Angle::Deg2Ang(bound.param(ELEVATION)));
    m_rotation = engine::lookRotation(m_vVelocity);
    return result;
}

int CBattleSkillHorming::update() {
    advanceTime();
    if (m_cTarget) {
        const Quat towardTarget = engine::lookRotation(m_cTarget->position() + HOMING_AIM - m_position);
        // The share is per frame: a rate of 3 and a frame of 0.02 s close 0.06 of the remaining
        // turn, so the turning slows as the heading nears the target.
        m_rotation = engine::slerp(m_rotation, towardTarget, m_horming * deltaTime());
        if (Node* look = effectNode()) look->setRotation(m_rotation);
    }
    // The course bends, so each step starts from the current position.
    return flyTo(m_position + m_rotation * engine::VEC3_FORWARD * m_velocity * deltaTime());
}

}  // namespace brisel
