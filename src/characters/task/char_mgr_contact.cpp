// How the registry keeps characters from standing in one another.

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/hit/hit_bound.h"

namespace brisel {
namespace {

/// Units per second by which two overlapping characters are each pushed, at most.
constexpr float PUSH_APART_SPEED = 3.0f;
constexpr float CONTACT_DAMAGE_INTERVAL = 0.5f;

bool hasBody(const CChar& chr) {
    if (chr.isTerminate() || chr.hitbounds().empty() || chr.isDown() || chr.isSkillBreakaway()) return false;
    return chr.type() != e_ObjectType::Player || !static_cast<const CPlayer&>(chr).blockInput();
}

/// `overlap` leads from `a` to `b`. Super armour stands fast, unless both have it.
void pushApart(CChar& a, CChar& b, Vec3 overlap) {
    constexpr float LONGEST = PUSH_APART_SPEED * deltaTime();
    Vec3 push = engine::flattened(overlap);
    if (length(push) > LONGEST) push = engine::normalized(push) * LONGEST;

    if (a.isSuperArmor() == b.isSuperArmor()) {
        a.push(-push);
        b.push(push);
    } else if (a.isSuperArmor()) {
        b.push(push * 2.0f);
    } else {
        a.push(push * -2.0f);
    }
}

void collidePair(CChar& a, CChar& b) {
    // By index, since contact damage can change either character.
    for (size_t i = 0; i < a.hitbounds().size(); ++i) {
        for (size_t k = 0; k < b.hitbounds().size(); ++k) {
            const CBaseHitBound& boundA = *a.hitbounds()[i];
            const CBaseHitBound& boundB = *b.hitbounds()[k];
            Vec3 overlap;
            const int sphere = boundB.intersect(boundA, overlap);
            if (sphere < 0) continue;

            const t_SkillHitData* contactHit = a.type() == e_ObjectType::Player ? b.breakaway() : nullptr;
            if (!contactHit) {
                pushApart(a, b, overlap);
                continue;
            }
            const Vec3 posHit = boundA.position(0) + engine::normalized(overlap) * boundA.radius(0);
            a.damaged(&b, 0, *contactHit, posHit, boundB.position(sphere));
            b.setBreakawayInterval(CONTACT_DAMAGE_INTERVAL);
            if (a.isTerminate() || b.isTerminate()) return;
        }
    }
}

}  // namespace

void CCharMgr::collideCheck() {
    std::vector<CChar*>& candidates = m_lstCollide;
    candidates.clear();
    for (const auto& [uid, chr] : m_dicChar) {
        if (chr->sleep() || chr->isDead()) continue;
        candidates.push_back(chr);
        // Only the first of a pair takes contact damage.
        if (chr->type() == e_ObjectType::Player) std::swap(candidates.front(), candidates.back());
    }
    for (size_t k = 0; k + 1 < candidates.size(); ++k) {
        if (!hasBody(*candidates[k])) continue;
        for (size_t l = k + 1; l < candidates.size(); ++l) {
            if (hasBody(*candidates[l])) collidePair(*candidates[k], *candidates[l]);
        }
    }
}

}  // namespace brisel
