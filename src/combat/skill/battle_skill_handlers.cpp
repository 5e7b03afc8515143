// The table of hit-bound kinds, and the kinds that are not movements.

#include "characters/monster/npc.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "combat/hit/hit_bound.h"
#include "combat/hook_skill.h"
#include "combat/projectiles/missile_mgr.h"
#include "combat/skill/battle_skill.h"
#include "combat/skill/hit_parts.h"
#include "core/maths/angle.h"
#include "core/records/uid.h"
#include "core/save/own_data.h"
#include "effects/effect_mgr.h"
#include "engine/maths/random.h"
#include "map/map.h"
#include "mapobjects/props/anchor.h"

namespace brisel {
namespace {

/// How far beside the line of the shot an anchor still draws the hook's aim.
constexpr float HOOK_AIM_ASSIST = 2.0f;
// Added to the range of each further summon, so a first range of 4 gives 4, 6, 8.
constexpr float SUMMON_SPACING = 2.0f;
// Seconds for which a dead player stays invincible beyond the stun left at that moment.
constexpr float INVINCIBLE_AFTER_DEATH = 0.5f;
/// Equals no motion, so that the queue leaves a reaction's last pose alone.
constexpr uint32_t NO_MOTION = 0xFFFFFFFF;

// Gives null after a warning when there is no manager; the missile and bomb kinds then drop their
// shot and the skill runs on.
CBattleSkillMissileMgr* missileMgrOrWarn() {
    CBattleSkillMissileMgr* missiles = CBattleSkillMissileMgr::Instance();
    if (!missiles) log::warning("can't find CBattleSkillMissileMgr");
    return missiles;
}

// Keeps x and z of the first point and takes the height of the second, which levels the aim: (3,
// 5, 4) at the height of (0, 1, 0) is (3, 1, 4).
Vec3 atHeightOf(Vec3 point, Vec3 other) {
    return {point.x, other.y, point.z};
}

/// The anchor ahead that lies nearest to the line of a shot, if it is near enough.
std::optional<Vec3> findAnchor(Vec3 from, Vec3 direction, float range) {
    const CMap* map = CMap::Instance();
    if (!map) return std::nullopt;
    std::optional<Vec3> best;
    // Serves as the limit and as the best distance so far. With anchors 1.5 and 0.8 from the line,
    // both pass the limit of 2 and the second replaces the first; on a tie the earlier one stays.
    float bestDistance = HOOK_AIM_ASSIST;
    for (const CAnchor* anchor : map->getAnchorList()) {
        if (!anchor || !anchor->enable()) continue;
        const Vec3 point = anchor->node().position();
        // Skips anchors behind the shooter and those less than 1 away, where the direction toward
        // the anchor would swing wildly or not exist.
        if (dot(direction, point - from) < 0.0f || engine::lengthSquared(point - from) < 1.0f) continue;
        const float distance = Angle::distancePointAndLine(point, from, from + direction * range, true);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

}  // namespace

// In the order of e_HitBoundType.
const std::array<CBattleSkill::HitBoundCB, 33> CBattleSkill::m_aHitBoundCB{{
    {&CBattleSkill::hbAlways, 0, false},
    {&CBattleSkill::hbCircle, 1, false},
    {&CBattleSkill::hbLine, 1, false},
    {&CBattleSkill::hbSector, 2, false},
    {&CBattleSkill::hbClippedSector, 3, false},
    {&CBattleSkill::hbBoundingBox, 2, false},
    {&CBattleSkill::hbMissile, 3, false},
    {&CBattleSkill::hbMissileHorizon, 3, false},
    {&CBattleSkill::hbMissileHorming, 3, false},
    {&CBattleSkill::hbHook, 3, false},
    {&CBattleSkill::hbBomb, 3, false},
    {&CBattleSkill::hbBreakaway, 3, true},
    {&CBattleSkill::hbBreakawayTgt, 4, true},
    {&CBattleSkill::hbInertiaTackle, 4, false},
    {&CBattleSkill::hbPounce, 3, true},
    {&CBattleSkill::hbPounceTgt, 4, true},
    {&CBattleSkill::hbTransfer, 3, true},
    {&CBattleSkill::hbTransferTgt, 4, true},
    {&CBattleSkill::hbRotate, 2, true},
    {&CBattleSkill::hbCollision, 1, false},
    {&CBattleSkill::hbSummons, 3, false},
    {&CBattleSkill::hbDamageHard, 3, true},
    {&CBattleSkill::hbDown, 3, true},
    {&CBattleSkill::hbDead, 3, true},
    {&CBattleSkill::hbEquipSet, 1, true},
    {&CBattleSkill::hbTakeOff, 5, true},
    {&CBattleSkill::hbLanding, 3, true},
    {&CBattleSkill::hbLandingTgt, 2, true},
    {&CBattleSkill::hbTurn, 2, true},
    {&CBattleSkill::hbChase, 2, true},
    {&CBattleSkill::hbWarp, 4, true},
    {nullptr, 0, false},  // Trap: map objects deal these rows themselves.
    {&CBattleSkill::hbRandomTime, 1, false},
}};

// The cast turns a negative kind into a huge index, so one comparison rejects both ends of the
// range. A kind without a handler, such as Trap, also gives nullopt, which differs from a kind
// that needs 0 parameters.
std::optional<int> CBattleSkill::minimumParams(e_HitBoundType kind) {
    const auto index = static_cast<size_t>(kind);
    if (index >= m_aHitBoundCB.size() || !m_aHitBoundCB[index].hbFunc) return std::nullopt;
    return m_aHitBoundCB[index].szParam;
}

// The shapes that hit at once all end here: the check runs immediately, with the user as the
// striker, and nothing is held for later frames. Blows dealt by the body go through checkBodyHit
// instead.
void CBattleSkill::strike(const t_Fire& fire, const CCollide& shape) {
    CBaseHitBound::hitcheck(&m_cUser, shape, fire.angAttack, 1.0f, fire.hit);
}

void CBattleSkill::hbAlways(const t_Fire& fire) {
    strike(fire, CAlways());
}

// Parameter 0 is the radius, which grows with the scale of the fire.
void CBattleSkill::hbCircle(const t_Fire& fire) {
    strike(fire, CCircle(fire.center, fire.bound.param(0) * fire.scale, fire.thickness));
}

void CBattleSkill::hbLine(const t_Fire& fire) {
    strike(fire, CLine(fire.center, Angle::LookVector(fire.angAttack) * fire.bound.param(0), 0.0f));
}

// Parameter 0 is the opening in degrees and parameter 1 the radius. Only the radius is scaled,
// since an angle does not change with size.
void CBattleSkill::hbSector(const t_Fire& fire) {
    const int opening = Angle::Deg2Ang(fire.bound.param(0));
    const float radius = fire.bound.param(1) * fire.scale;
    strike(fire, CSector(fire.center, radius, fire.thickness, opening, fire.angAttack));
}

// The order differs from the plain sector: radius first, then the opening in degrees, then the
// inner radius. Both radii are scaled alike, so the ring keeps its proportions.
void CBattleSkill::hbClippedSector(const t_Fire& fire) {
    const float radius = fire.bound.param(0) * fire.scale;
    const int opening = Angle::Deg2Ang(fire.bound.param(1));
    const float inner = fire.bound.param(2) * fire.scale;
    strike(fire, CClippedSector(fire.center, radius, fire.thickness, opening, fire.angAttack, inner));
}

void CBattleSkill::hbBoundingBox(const t_Fire&) {
    log::error("not implmented!");
}

void CBattleSkill::hbMissile(const t_Fire& fire) {
    if (auto* missiles = missileMgrOrWarn()) {
        missiles->shootMissile(m_cUser, fire.center, fire.angAttack, m_posTgt, fire.hit);
    }
}

// Aims at the target's x and z but at the height of the muzzle, so the aim point lies level with
// the start of the shot.
void CBattleSkill::hbMissileHorizon(const t_Fire& fire) {
    if (auto* missiles = missileMgrOrWarn()) {
        missiles->shootMissile(m_cUser, fire.center, fire.angAttack, atHeightOf(m_posTgt, fire.center), fire.hit);
    }
}

// Is given the current player as the one to follow, beside a levelled aim point like that of the
// horizontal missile.
void CBattleSkill::hbMissileHorming(const t_Fire& fire) {
    if (auto* missiles = missileMgrOrWarn()) {
        missiles->shootHorming(m_cUser, currentPlayer(), fire.center, fire.angAttack, atHeightOf(m_posTgt, fire.center),
                               fire.hit);
    }
}

void CBattleSkill::hbBomb(const t_Fire& fire) {
    if (auto* missiles = missileMgrOrWarn()) missiles->setBomb(m_cUser, fire.center, fire.hit);
}

// Only a player owns a hook. The hook is kept in m_cHookSkill, which updatePhases follows until
// the shot is over; without one the row does nothing.
void CBattleSkill::hbHook(const t_Fire& fire) {
    auto* player = dynamic_cast<CPlayer*>(&m_cUser);
    if (!player) {
        log::error("this char is not player!!:hook skill");
        return;
    }
    m_cHookSkill = player->hookskill();
    if (!m_cHookSkill) return;

    const float speed = fire.bound.param(0);
    const float range = fire.bound.param(1);
    // The search runs from the player's position along the facing. A found anchor turns the body
    // before the shot, because the hook flies along m_rotBody; without one the rotation stays as
    // it was.
    if (const auto anchor = findAnchor(player->position(), Angle::LookVector(player->angle()), range)) {
        m_rotBody = Angle::LookRotation(Angle::Atan(*anchor - position()));
        player->setRotation(m_rotBody);
    }
    // The row lists speed before range, while shoot takes the range first.
    m_cHookSkill->shoot(range, speed, m_rotBody);
    makeHitObjects();
}

// Opens a window of parameter 0 seconds in which updateHitWindow checks the body. makeHitObjects
// has to come first, since it sets the time back to 0 and the mask to all parts. The blow is held
// only when part numbers follow from parameter 1.
void CBattleSkill::hbCollision(const t_Fire& fire) {
    makeHitObjects();
    m_tmHit = fire.bound.param(0);
    if (setHitPartsFlag(fire.bound, 1)) m_cHitData = &fire.hit;
}

// Resets a body hit to its defaults: every part strikes and no timed window is open. Callers set
// their own time or parts afterwards.
void CBattleSkill::makeHitObjects() {
    m_flgHitParts = ~0u;
    m_tmHit = 0.0f;
}

// Reads all parameters from idx to the end as part numbers. Without any it leaves the mask alone
// and returns false, so a default set before survives.
bool CBattleSkill::setHitPartsFlag(const t_HitBound& bound, size_t idx) {
    if (!bound.hasParam(idx)) return false;
    m_flgHitParts = hitPartsMask(std::span(bound.m_aParam).subspan(idx));
    return true;
}

// Parameter 0 goes to the status sheet, parameter 1 is the number of monsters and parameter 2 the
// range of the first. All of them share one sheet and start at the user's position and area.
void CBattleSkill::hbSummons(const t_Fire& fire) {
    CCharMgr* registry = CCharMgr::Instance();
    if (!registry || !CMap::Instance()) return;
    CNpcStatus sheet;
    // A result other than 0 means failure; nothing has been created by then.
    if (sheet.initialize(fire.hit.m_missileEffectId, saturate<uint16_t>(fire.bound.param(0))) != 0) return;

    // Stays null when the row names no effect, which also switches the effect off in the loop.
    CEffectMgr* effects = fire.hit.m_mHitEffect != 0 ? CEffectMgr::Instance() : nullptr;
    float range = fire.bound.param(2) * fire.scale;
    // A count of 0 or less summons nothing.
    for (int left = saturate(fire.bound.param(1)); left > 0; --left, range += SUMMON_SPACING) {
        auto* summoned = dynamic_cast<CNpc*>(
            registry->create(e_ObjectType::Npc, UID::create(), m_cUser.position(), m_cUser.area(), sheet.id()));
        // The first failure ends the whole row, so the remaining monsters are not tried.
        if (!summoned || summoned->initialize(m_cUser, sheet, range, fire.bound.m_aParam) != 0) return;
        if (effects) effects->play(fire.hit.m_mHitEffect, summoned, summoned->attribute());
    }
}

// The chosen set is stored in the own data before the player updates the equipment.
void CBattleSkill::hbEquipSet(const t_Fire& fire) {
    auto* player = dynamic_cast<CPlayer*>(&m_cUser);
    if (!player) {
        log::error("is not player!!");
        return;
    }
    COwnData* own = COwnData::Instance();
    if (!own) return;
    own->setEquipset(saturate(fire.bound.param(0)));
    player->updateEquip();
}

void CBattleSkill::hbDamageHard(const t_Fire& fire) {
    react(fire.bound, e_DownMode::GetUp, e_Animation::HardDamage);
}

// The down flag stays set until updateDown finds the stun over and clears it.
void CBattleSkill::hbDown(const t_Fire& fire) {
    react(fire.bound, e_DownMode::Down, e_Animation::Down);
    m_cUser.setDown(true);
}

void CBattleSkill::hbDead(const t_Fire& fire) {
    react(fire.bound, e_DownMode::Down, e_Animation::Dead);
    // Reads the stun left now, so with 2 seconds of it the player is invincible for 2.5.
    if (m_cUser.type() == e_ObjectType::Player) m_cUser.setInvincible(m_cUser.stun() + INVINCIBLE_AFTER_DEATH);
}

// In the air the requested mode and animation are set aside: the user drops first, and
// updateDownDrop chooses what follows on the ground. On the ground they apply at once.
void CBattleSkill::react(const t_HitBound& bound, e_DownMode mode, e_Animation animation) {
    if (m_cUser.isAir()) {
        m_eDownMode = e_DownMode::Drop;
        setLanding(bound, 0, e_Animation::Drop);
    } else {
        setDownMode(mode, animation);
        // The animator may still report the previous animation in the next step; updateDownFall
        // uses this flag to wait one step before it trusts the playing time.
        m_isMotionPending = true;
    }
    m_cUser.battle().setAnimId(NO_MOTION);
}

// Draws a factor between parameter 0 and 1, so 0.5 gives something from 0.5 to 1.
void CBattleSkill::hbRandomTime(const t_Fire& fire) {
    m_magSpd = engine::randomRange(fire.bound.param(0), 1.0f);
}

}  // namespace brisel
