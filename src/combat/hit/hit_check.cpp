// The three ways in which a hit reaches characters, and the way it reaches map objects.

#include <algorithm>

#include "characters/actor/char.h"
#include "combat/battle.h"
#include "combat/hit/hit_bound.h"
#include "combat/projectiles/obstacles.h"
#include "combat/skill/battle_skill.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "mapobjects/hitable_object.h"

namespace brisel {
namespace {

/// The multi-hit value of a check that may strike nobody else.
constexpr float SPENT = -1.0f;

/// One touched sphere of one body part.
struct t_HitBoundList {
    int part;
    // Position and radius are copies, so they stay usable after the bounds they came from are
    // gone.
    Vec3 position;
    float radius;
};

/// Gathers where a check has struck, to leave the hit's link skill in the middle.
class LinkPoint {
public:
    void add(Vec3 point) {
        m_sum += point;
        ++m_count;
    }
    bool empty() const { return m_count == 0; }
    void startLinkSkill(CChar& user, const t_SkillHitData& hit, int ang) const {
        // Without a struck point there is no middle, and the division below would be by zero.
        if (empty() || hit.m_mSkillLinkId == 0) return;
        // The plain average of the points: hits at x 2 and x 4 put the link skill at x 3.
        user.battle().linkSkill(hit.m_mSkillLinkId, m_sum / static_cast<float>(m_count), ang);
    }

private:
    Vec3 m_sum;
    int m_count = 0;
};

bool canBeStruck(const CChar& target) {
    return !target.isInvincible() && target.isCollision();
}

bool isListed(const std::vector<uint64_t>& uids, const CChar& target) {
    return std::ranges::find(uids, target.uid()) != uids.end();
}

/// Found before any damage is dealt, since a part that breaks takes the target's hit bounds away.
std::vector<t_HitBoundList> touchedParts(const CChar& target, const CCollide& col) {
    std::vector<t_HitBoundList> touched;
    const auto& bounds = target.hitbounds();
    for (int part = 0; part < std::ssize(bounds); ++part) {
        // One sphere stands for the whole part, so a part is listed at most once however many of
        // its spheres touch.
        const int sphere = bounds[part]->intersect(col);
        if (sphere >= 0) touched.push_back({part, bounds[part]->position(sphere), bounds[part]->radius(sphere)});
    }
    return touched;
}

void armHitStop(CChar& user, const t_SkillHitData& hit) {
    CBattleSkill* running = user.battle().current();
    if (running && hit.m_hitstoptiming > 0.0f) running->setHitstoptiming(hit.m_hitstoptiming);
}

/// Strikes a part halfway out on the side that faces the user; true when the hit was applied.
bool strikePart(CChar& user, CChar& target, const t_HitBoundList& part, const t_SkillHitData& hit) {
    // The direction is flattened, so the strike point stays level with the sphere's centre: for a
    // radius of 0.4 it lies 0.2 from the centre toward the user.
    const Vec3 towardUser = engine::normalized(engine::flattened(user.position() - part.position));
    return target.damaged(&user, part.part, hit, part.position + towardUser * part.radius * 0.5f, user.position()) == 0;
}

// `Reduce` scales the value: with a factor of 0.5, 1 becomes 0.5 and then 0.25. `Pears` counts
// down: 3 becomes 2, then 1, then `SPENT`, which makes three hits. Other types leave a positive
// value as it is.
float afterOneHit(float fReduce, const t_SkillHitData& hit) {
    if (hit.m_eMultiHitType == e_MultiHitType::Reduce) fReduce *= hit.m_fMultiHitReduce;
    if (hit.m_eMultiHitType == e_MultiHitType::Pears) fReduce -= 1.0f;
    // Zero and below become exactly `SPENT`, which is why callers may compare floats with `==`.
    return fReduce > 0.0f ? fReduce : SPENT;
}

}  // namespace

float CBaseHitBound::hitcheck(CChar* cUser, const CCollide& col, int ang, float fReduce,
                              const t_SkillHitData& tHitData) {
    if (!cUser) return SPENT;
    LinkPoint link;
    for (CChar* target : cUser->getTargetChar(tHitData.m_eTargetType)) {
        if (!canBeStruck(*target)) continue;
        const auto touched = touchedParts(*target, col);
        if (touched.empty()) continue;
        // Nearest is judged from sphere centre to shape centre, which for a `CLine` is the middle
        // of the line.
        const t_HitBoundList nearest = std::ranges::min(
            touched, {}, [&](const t_HitBoundList& part) { return engine::lengthSquared(part.position - col.center); });

        // No point has been added yet, so this is the first target of the blow and the hit stop is
        // armed once.
        if (link.empty()) armHitStop(*cUser, tHitData);
        link.add(nearest.position);
        strikePart(*cUser, *target, nearest, tHitData);
        // Counts the touch even when `strikePart` reports that the hit was not applied.
        fReduce = afterOneHit(fReduce, tHitData);
        if (fReduce == SPENT) break;
    }
    link.startLinkSkill(*cUser, tHitData, ang);
    // The answer is not used: map objects do not lower what is left of a blow, unlike that of a
    // missile.
    collideObject(*cUser, col, tHitData);
    return fReduce;
}

float CBaseHitBound::hitcheck(std::vector<uint64_t>& lstAlreadyDamaged, CChar* cUser, const CCollide& col, int ang,
                              float fReduce, const t_SkillHitData& tHitData) {
    if (!cUser) return 0.0f;
    LinkPoint link;
    for (CChar* target : cUser->getTargetChar(tHitData.m_eTargetType)) {
        if (!canBeStruck(*target) || isListed(lstAlreadyDamaged, *target)) continue;
        for (const t_HitBoundList& part : touchedParts(*target, col)) {
            // The list is the caller's and lasts beyond this call, so hit stop is armed only until
            // a first hit has been applied.
            if (lstAlreadyDamaged.empty()) armHitStop(*cUser, tHitData);
            // Uses the target's own position, where the blow above uses the struck part's.
            link.add(target->position());
            // Listed once for each applied part, so an identifier can appear more than once. The
            // parts already gathered are still struck, as the list is consulted only between
            // targets.
            if (strikePart(*cUser, *target, part, tHitData)) lstAlreadyDamaged.push_back(target->uid());
            fReduce = afterOneHit(fReduce, tHitData);
            if (fReduce == SPENT) break;
        }
    }
    link.startLinkSkill(*cUser, tHitData, ang);
    // Reaching a map object that can be hit spends the missile, whatever multi-hit value is left.
    return collideObject(*cUser, col, tHitData) ? SPENT : fReduce;
}

void CBaseHitBound::hitcheck(std::vector<uint64_t>& lstAlreadyDamaged, CChar* cUser, const t_SkillHitData& tHitData,
                             uint32_t flgHitParts) {
    if (!cUser || cUser->hitbounds().empty()) return;
    // Copies keep the bounds alive when a part breaks in mid-check.
    const auto weapons = cUser->hitbounds();
    // True only if nobody was struck in earlier calls with this list; the `exchange` below then
    // arms hit stop at the first contact.
    bool first = lstAlreadyDamaged.empty();
    for (CChar* target : cUser->getTargetChar(tHitData.m_eTargetType)) {
        if (!canBeStruck(*target) || isListed(lstAlreadyDamaged, *target)) continue;
        const auto parts = target->hitbounds();
        for (int part = 0; part < std::ssize(parts); ++part) {
            for (size_t weapon = 0; weapon < weapons.size(); ++weapon) {
                // Bit n stands for the user's part n: a mask of 5 selects parts 0 and 2. From part
                // 32 on the bits repeat, and the remainder keeps the shift within the mask's
                // width.
                if ((flgHitParts >> weapon % 32 & 1u) == 0) continue;
                Vec3 delta;
                const int sphere = weapons[weapon]->intersect(*parts[part], delta);
                if (sphere < 0) continue;

                if (std::exchange(first, false)) armHitStop(*cUser, tHitData);
                // `delta` leads from the target's sphere to the user's, so half of it back is the
                // middle: centres at 4 and 2 give a delta of 2 and a midpoint of 3.
                const Vec3 midpoint = weapons[weapon]->position(sphere) - delta * 0.5f;
                // The loops go on after a hit, so each selected part of the user can strike each
                // part of the target it touches.
                if (target->damaged(cUser, part, tHitData, midpoint, cUser->position()) == 0) {
                    lstAlreadyDamaged.push_back(target->uid());
                }
            }
        }
    }
}

bool CBaseHitBound::collideObject(CChar& chr, const CCollide& col, const t_SkillHitData& tHitData) {
    const auto deliverTo = [&](Node& object) {
        return object.deliver<IHitableObject>([&](IHitableObject& hitable) { hitable.hit(&chr, col, tHitData); });
    };

    bool delivered = false;
    if (const auto* line = dynamic_cast<const CLine*>(&col)) {
        const Vec3 way = line->direction();
        // A line is swept from its origin along its full length, and only the hit that the cast
        // returns is delivered to.
        if (const auto hit =
                engine::physics::sphereCast(line->origin(), line->radius, way, length(way), OBSTACLE_LAYERS)) {
            delivered = deliverTo(hit->collider->node());
        }
    }
    // Runs for lines too, around their middle, so an object can receive the same shape from both
    // searches. The search uses only centre and radius; the object gets the shape itself.
    for (engine::Collider* collider : engine::physics::overlapSphere(col.center, col.radius, OBSTACLE_LAYERS)) {
        // `|=` evaluates its right side each time, so objects after the first success are still
        // told of the hit.
        if (dynamic_cast<engine::SphereCollider*>(collider)) delivered |= deliverTo(collider->node());
    }
    return delivered;
}

}  // namespace brisel
