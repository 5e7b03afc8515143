// Falling off ledges and into holes and water, and the way back to firm ground.

#include "characters/actor/char.h"
#include "combat/battle.h"
#include "combat/skill_data.h"
#include "combat/skill_mgr.h"
#include "core/maths/angle.h"
#include "effects/effect_ids.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr MulId DROP_EFFECT{53, 0, 540};
constexpr MulId LANDING_EFFECT{53, 0, 560};
/// A drop begins with one frame at this speed, which takes the feet below the edge.
constexpr float FIRST_SINK_SPEED = 30.0f;
constexpr float LANDING_GROUND_SEARCH = 0.3f;
constexpr float LANDING_MARGIN = 0.05f;
/// How far above the bottom of its cell the water lies.
constexpr float SPLASH_HEIGHT = 1.5f;
constexpr float FALL_DAMAGE_SHARE = 0.2f;
constexpr float FALL_HIT_HEIGHT = 2.0f;
constexpr int NEARBY_SEARCH_LEGS = 128;
constexpr int WIDE_SEARCH_LEGS = 512;

constexpr std::array<Vec3, 4> SPIRAL_STEPS{
    {{0.0f, 0.0f, -1.0f}, {-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}}};

/// The spiral's first leg goes to the body's left.
int firstSpiralLeg(Vec3 look) {
    if (std::abs(look.x) > std::abs(look.z)) return look.x > 0.0f ? 2 : 0;
    return look.z > 0.0f ? 1 : 3;
}

}  // namespace

void CChar::drop(Vec3& pos) {
    stop(false);
    m_cBattle->cancel(true, false);
    keepHelpless();

    m_vDrop = engine::flattened((pos - m_posOld) / deltaTime());
    if (length(m_vDrop) > maxDropSpeed) m_vDrop = engine::normalized(m_vDrop) * maxDropSpeed;
    pos.y -= deltaTime() * FIRST_SINK_SPEED;
    placeAt(pos);

    m_eEnterResult = e_EnterResult::None;
    const CMap* map = CMap::Instance();
    m_eMoveType = map && map->getGrid(pos).isWater() ? e_MoveType::DropWater : e_MoveType::Drop;
    if (isDead()) return;
    setAnimation(e_Animation::Drop);
    playEffect(DROP_EFFECT);
}

bool CChar::updateFall(Vec3& pos) {
    float ground = 0.0f;
    if (!CMap::Instance()->getHeight(ground, pos, radius(), LANDING_GROUND_SEARCH) || pos.y > ground + LANDING_MARGIN)
        return dropProcess(pos);
    pos.y = ground;
    landing();
    return false;
}

bool CChar::dropProcess(Vec3 pos) {
    const t_Grid cell = CMap::Instance()->getGrid(pos);
    const float bottom = Grid::SIZE * static_cast<float>(cell.height());
    if (!m_bDropEffect && cell.isWater() && pos.y < bottom + SPLASH_HEIGHT) {
        m_bDropEffect = true;
        playEffect(c_Effect::FallWater);
    }
    if (pos.y >= bottom) return false;
    // Mend: a body dead in its fall, or by the fall, lies on the floor of its cell. Else it falls on for ever, and the
    // camera after the hero out of the world, which leaves an empty picture behind the revival window.
    if (!isDead()) {
        m_eMoveType = e_MoveType::Stop;
        if (asPlayer()) takeFallDamage(pos);
    }
    if (isDead()) {
        lieOnTheFloor(pos, bottom);
        return true;
    }
    gotoSafePosition(true);
    return true;
}

void CChar::lieOnTheFloor(Vec3 pos, float floor) {
    m_bDropEffect = false;
    m_eMoveType = e_MoveType::Stop;
    pos.y = floor;
    m_posTo = m_posFrom = pos;
    placeAt(pos);
}

bool CChar::liesOnTheFloor(Vec3 pos) const {
    const CMap* map = CMap::Instance();
    return isDead() && map && pos.y <= Grid::SIZE * static_cast<float>(map->getGrid(pos).height()) + LANDING_MARGIN;
}

void CChar::takeFallDamage(Vec3 pos) {
    const CSkillMgr* skills = CSkillMgr::Instance();
    const t_SkillSrcData* fall = skills ? skills->find(SkillConst::Drop) : nullptr;
    if (!fall || fall->m_aHitData.empty()) return;
    t_SkillHitData hit = fall->m_aHitData.front();
    hit.m_fAtkF = FALL_DAMAGE_SHARE * maxhp();
    const Vec3 posHit = pos + engine::VEC3_UP * FALL_HIT_HEIGHT;
    damaged(nullptr, 0, hit, posHit, posHit);
}

void CChar::landing() {
    setAnimation(e_Animation::Idle);
    m_eMoveType = e_MoveType::Stop;
    playEffect(LANDING_EFFECT);
}

void CChar::gotoSafePosition(bool bDrop) {
    m_bDropEffect = false;
    m_eMoveType = e_MoveType::Stop;
    Vec3 safe = m_posNow;
    const bool isFound = (!bDrop && findSafePosition(safe, m_posNow, NEARBY_SEARCH_LEGS)) ||
                         findSafePosition(safe, m_grSafe.position(), WIDE_SEARCH_LEGS);
    if (!isFound) log::error("can't find safe position!!");
    m_posTo = m_posFrom = safe;
    placeAt(safe);
    setAnimation(e_Animation::Idle);
}

bool CChar::findSafePosition(Vec3& found, Vec3 base, int legs) {
    const int firstLeg = firstSpiralLeg(Angle::LookVector(m_toQuatBody));
    Vec3 candidate = base + engine::VEC3_UP;
    if (trySafePosition(found, candidate)) return true;
    for (int leg = 0; leg < legs; ++leg) {
        for (int step = 0; step <= leg / 2; ++step) {
            candidate += SPIRAL_STEPS[(firstLeg + leg) % SPIRAL_STEPS.size()];
            if (trySafePosition(found, candidate)) return true;
        }
    }
    log::error("can't find safe position!!");
    return false;
}

bool CChar::trySafePosition(Vec3& found, Vec3 candidate) {
    const CMap* map = CMap::Instance();
    if (!map || !map->getHeight(candidate, radius(), 0.0f)) return false;
    // The walk's standing test casts for the ground from higher up. By the foot of a ledge the two casts disagree,
    // and a spot that only this one accepts drops the body back to where it came from, frame after frame.
    float ground = 0.0f;
    if (map->checkGround(ground, *this, candidate, radius()) != e_CheckGround::True || !checkCollision({}, candidate))
        return false;
    found = candidate;
    return true;
}

}  // namespace brisel
