// The AI modes of a monster that walks or flies: standing, wandering and the chase.

#include "characters/model/char_shape.h"
#include "characters/monster/npc.h"
#include "characters/monster/npc_data.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "core/maths/angle.h"
#include "core/system/main_system_base.h"
#include "engine/maths/random.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr float STAND_SECONDS = 0.5f;
constexpr float CHANCE_TO_KEEP_STANDING = 0.75f;
constexpr float WANDER_MIN = 2.0f;
constexpr float WANDER_MAX = 10.0f;

// Stays squared to spare a root, so limits compared with it must be squared too: an offset of (3,
// 0, 4) gives 25, which matches a range of 5.
float distanceSq(const CChar& a, const CChar& b) {
    return engine::lengthSquared(a.position() - b.position());
}

}  // namespace

void CNpc::think() {
    const bool ready = m_tmRepopAnim <= 0.0f && m_cShape && m_cShape->isLoaded();
    const bool busy = isNoMove() || isNoOperation() || battle().isActive();
    // A glider is driven by its glide instead.
    if (!ready || busy || moveKind() == t_NpcFlag::MoveKind_Inertia) return;
    // `lateExec` reads the mode afresh, so when `exec` switches from Walk to Chase, the late hook
    // of Chase already runs in this frame.
    exec();
    lateExec();
}

void CNpc::exec() {
    switch (m_eAIMode) {
    case e_AIMode::Stand: return aiStandExec();
    case e_AIMode::Walk: return aiWalkExec();
    case e_AIMode::Chase: return aiChaseExec();
    case e_AIMode::Attack: return aiAttackExec();
    case e_AIMode::TurnAndAttack: return aiTurnAndAttackExec();
    case e_AIMode::ChaseBySkill: return aiChaseBySkillExec();
    default: return;
    }
}

void CNpc::lateExec() {
    switch (m_eAIMode) {
    case e_AIMode::Stand: return aiStandLateExec();
    case e_AIMode::Walk: return aiWalkLateExec();
    case e_AIMode::Chase: return aiChaseLateExec();
    case e_AIMode::Attack: return aiAttackLateExec();
    case e_AIMode::TurnAndAttack: return aiTurnAndAttackLateExec();
    case e_AIMode::ChaseBySkill: return aiChaseBySkillLateExec();
    default: return;
    }
}

// Returns 0 on a switch. On -1 or -2 the old mode stays and no `Init` hook runs.
int CNpc::change(e_AIMode mode) {
    if (isNoMove() || isNoOperation()) return -1;
    if (battle().isActive()) return -2;
    // Set before the hook, because a hook may call `change` again: `aiStandInit` can end in Chase,
    // and assigning afterwards would overwrite that with Stand.
    m_eAIMode = mode;
    switch (mode) {
    case e_AIMode::Stand: aiStandInit(); break;
    case e_AIMode::Walk: aiWalkInit(); break;
    case e_AIMode::Chase: aiChaseInit(); break;
    case e_AIMode::Attack: aiAttackInit(); break;
    case e_AIMode::TurnAndAttack: aiTurnAndAttackInit(); break;
    default: break;
    }
    return 0;
}

// Attack wins over Chase when both are possible. The hate list is rebuilt first, since the
// distance test below reads it.
bool CNpc::searchEnemy() {
    getHateChars();
    if (isAttackable()) {
        change(e_AIMode::Attack);
        return true;
    }
    const auto isNoticed = [this](const CChar* enemy) { return distanceSq(*this, *enemy) < m_rgHateSq; };
    if (std::ranges::none_of(m_lstHateChars, isNoticed)) return false;
    change(e_AIMode::Chase);
    return true;
}

void CNpc::getHateChars() {
    m_lstHateChars.clear();
    if (CChar* player = currentPlayer()) m_lstHateChars.push_back(player);
}

void CNpc::aiStandInit() {
    searchEnemy();
    // Set even if the search has just left Stand; only `aiStandLateExec` counts it down.
    m_tmStand = STAND_SECONDS;
}

void CNpc::aiStandLateExec() {
    if (m_tmStand > 0.0f) m_tmStand -= deltaTime();
    if (m_tmStand > 0.0f) return;
    m_tmStand = STAND_SECONDS;
    // Rolled once per elapsed period, not per frame: 0.7 stands for another half second, 0.75 or
    // more walks.
    if (engine::randomValue() >= CHANCE_TO_KEEP_STANDING) change(e_AIMode::Walk);
}

bool CNpc::walks() const {
    return moveKind() == t_NpcFlag::MoveKind_Normal;
}

void CNpc::aiWalkInit() {
    // After a successful search the mode is already Attack or Chase, and a wander goal would
    // disturb its movement.
    if (!walks() || searchEnemy()) return;
    for (int attempt = 0; attempt < PLACEMENT_TRIES; ++attempt) {
        const Vec3 direction = randomDirection();
        const Vec3 goal = m_posNow + direction * CMainSystemBase::randf(WANDER_MIN, WANDER_MAX);
        float height = 0.0f;
        if (CMap::Instance()->checkGround(height, *this, goal, radius()) == e_CheckGround::True) {
            moveTo(e_MoveType::Walk, goal, Angle::Atan(goal - m_posNow));
            return;
        }
    }
    // No goal passed the ground check. Stand waits out its timer before trying Walk again, so the
    // two modes can't call each other endlessly.
    change(e_AIMode::Stand);
}

void CNpc::aiWalkExec() {
    if (walks()) searchEnemy();
}

void CNpc::aiWalkLateExec() {
    if (walks() && isStop()) change(e_AIMode::Stand);
}

void CNpc::giveUpDistantChase() {
    const CPlayer* player = currentPlayer();
    // A missing player counts as out of reach. The limit is `m_rgHateRemoveSq`, not the
    // `m_rgHateSq` that starts a chase.
    if (!player || distanceSq(*this, *player) > m_rgHateRemoveSq) change(e_AIMode::Stand);
}

void CNpc::changeChaseBySkill(float time, float rangeMax) {
    // Not through `change`, which the ordering skill would still block.
    m_eAIMode = e_AIMode::ChaseBySkill;
    m_tmChaseBySkill = time;
    m_fChaseBySkillRangeMax = rangeMax;
    aiChaseBySkillInit();
}

void CNpc::aiChaseBySkillExec() {
    // Clamping makes the exact comparison with zero dependable: 0.01 left minus a frame of 0.016
    // gives 0, not -0.006.
    m_tmChaseBySkill = std::max(m_tmChaseBySkill - deltaTime(), 0.0f);
    if (m_tmChaseBySkill == 0.0f) {
        change(e_AIMode::Stand);
    } else {
        giveUpDistantChase();
    }
}

void CNpc::aiChase(float rmin, float rmax) {
    const CPlayer* player = currentPlayer();
    if (!player) {
        change(e_AIMode::Stand);
        return;
    }
    // Both ends count as in range: with 2 and 5, squared gaps from 4 to 25 lead to Attack.
    if (const float gapSq = distanceSq(*this, *player); gapSq >= rmin * rmin && gapSq <= rmax * rmax) {
        change(e_AIMode::Attack);
        return;
    }
    if (followPath(*player)) return;

    // With the path gone, `followPath` fails in the next frame too, so a straight run is aimed
    // anew at the moving player each time.
    dropPath();
    if (canRunStraightTo(*player)) {
        runTo(player->position());
        return;
    }
    m_aPath = CMap::Instance()->getPath(*this, Grid(m_posNow), Grid(player->position()));
    // Cells run from the player's to the monster's, so five cells start at index 3. The cast comes
    // before the subtraction: an empty path gives -2 and a single cell -1, both refused below,
    // where an unsigned size would wrap.
    m_idxPath = static_cast<int>(m_aPath.size()) - 2;  // The last cell is the monster's own.
    if (m_idxPath >= 0) runTo(m_aPath[m_idxPath].position());
}

/// False when there is no path, or none worth keeping.
bool CNpc::followPath(const CChar& player) {
    // The path ends in the cell where the player stood when it was made; once the player leaves
    // that cell, it is stale.
    if (m_aPath.empty() || m_aPath.front() != Grid(player.position())) return false;
    if (isMove()) return true;
    // Reached only when a leg is finished. The index steps down 3, 2, 1; at 0, the player's own
    // cell, the caller plans again instead.
    if (canRunStraightTo(player) || --m_idxPath < 1) return false;
    runTo(m_aPath[m_idxPath].position());
    return true;
}

bool CNpc::canRunStraightTo(const CChar& player) {
    return CMap::Instance()->checkGrid(*this, engine::flattened(player.position()), engine::flattened(m_posNow),
                                       radius(), radius() + player.radius());
}

void CNpc::runTo(Vec3 point) {
    moveTo(e_MoveType::Run, engine::flattened(point), Angle::Atan(point - m_posNow));
}

void CNpc::dropPath() {
    m_aPath.clear();
    m_idxPath = -1;
}

}  // namespace brisel
