/*
 * Keeps the player's target as an id and looks the character up in the registry whenever it is
 * needed, so one that has gone is noticed instead of being reached through an old pointer. Both
 * searches rate the registered characters and take the lowest score. The lock search passes its
 * winner to `setTarget`, while the tap search changes nothing and leaves the decision to its
 * caller.
 */
#include "characters/player/own_ai.h"

#include "characters/camera/target_camera.h"
#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/angle.h"
#include "engine/physics/collider.h"

namespace brisel {
namespace {

/// The lowest score wins. A lockable enemy's lies this much lower than any other's.
constexpr float WORST_SCORE = 65536.0f;
/// What it costs an enemy to stand at a right angle to the facing, and a tap's candidate to be one degree off it.
constexpr float LOCK_SIDE_PENALTY = 5.0f;
constexpr float TAP_PENALTY_PER_DEGREE = 0.1f;

CChar* findRegistered(uint64_t uid) {
    const CCharMgr* registry = CCharMgr::Instance();
    return registry && uid != 0 ? registry->find(uid) : nullptr;
}

// Distance plus a penalty for direction. An enemy 10 away scores 10 straight ahead, 15 at the side
// and 20 behind; being lockable takes 65536 off that. Within a distance of 1 the direction is
// ignored, which also avoids dividing by zero.
float lockScore(const CChar& own, const CChar& enemy) {
    const Vec3 offset = engine::flattened(enemy.position() - own.position());
    float score = length(offset);
    if (score > 1.0f) score += (1.0f - dot(offset / score, Angle::LookVector(own.angle()))) * LOCK_SIDE_PENALTY;
    return enemy.isLockable() ? score - WORST_SCORE : score;
}

}  // namespace

void COwnAI::setTarget(uint64_t uid, engine::Collider* col) {
    if (uid == m_uidTarget && col == m_colTarget) return;
    // The old target has to be looked up before its id is overwritten, as its outline is put back
    // to the standard width below.
    const CChar* oldTarget = findRegistered(m_uidTarget);
    const CChar* newTarget = findRegistered(uid);
    m_uidTarget = uid;
    // A collider is kept only along with a character that was found.
    m_colTarget = newTarget ? col : nullptr;

    if (oldTarget && oldTarget->shape()) oldTarget->shape()->setOutlineWidth(CTargetCamera::kOutlineWidth);
    CTargetCamera* camera = CTargetCamera::Instance();
    if (camera && newTarget && newTarget->shape()) camera->change();
}

CChar* COwnAI::getTarget() {
    CChar* target = findRegistered(m_uidTarget);
    if (!target) clearTarget();
    return target;
}

CChar* COwnAI::getTargetPosition(Vec3& posTarget) {
    CChar* target = getTarget();
    posTarget = {};
    // The pressed body part takes precedence over the character's own position. Without a target
    // the position stays at the origin, so callers should go by the returned pointer.
    if (target) posTarget = m_colTarget ? m_colTarget->bounds().center() : target->transform()->position();
    return target;
}

CChar* COwnAI::searchLockableEnemy(bool repop) {
    const CCharMgr* registry = CCharMgr::Instance();
    if (!registry) return nullptr;
    CChar* winner = nullptr;
    float best = WORST_SCORE;
    for (const auto& [uid, chr] : registry->chars()) {
        if (chr->area() != m_cOwn.area() || !m_cOwn.isEnemy(*chr) || (repop && !chr->isLockable())) continue;
        if (const float score = lockScore(m_cOwn, *chr); score < best) {
            best = score;
            winner = chr;
        }
    }
    // If nobody qualifies, the present target stays locked.
    if (winner) setTarget(winner->uid(), nullptr);
    return winner;
}

CChar* COwnAI::searchNearNpc(Vec3& rPos) const {
    rPos = m_cOwn.position();
    const CCharMgr* registry = CCharMgr::Instance();
    if (!registry) return nullptr;
    CChar* winner = nullptr;
    float best = WORST_SCORE;
    for (const auto& [uid, chr] : registry->chars()) {
        const bool isNpc = chr->type() == e_ObjectType::Npc || chr->type() == e_ObjectType::Town;
        CChar::HitBound bound;
        if (!isNpc || !chr->isCollision() || !chr->nearHitBound(bound, m_cOwn.position())) continue;
        const int off = Angle::deltaAngle(Angle::Atan(bound.m_center - m_cOwn.position()), m_cOwn.angle());
        // Nearness and direction are traded against each other: a candidate 2 away and 30 degrees
        // off scores 5 and beats one straight ahead at 6. If there is no candidate, `rPos` remains
        // the player's own position.
        const float score = std::abs(Angle::Ang2Deg(off)) * TAP_PENALTY_PER_DEGREE + bound.m_distance;
        if (score < best) {
            best = score;
            winner = chr;
            rPos = bound.m_center;
        }
    }
    return winner;
}

}  // namespace brisel
