// A character's view of whom it may strike, and where it can be struck.

#include "characters/actor/char.h"
#include "characters/task/char_mgr.h"
#include "combat/hit/hit_bound.h"
#include "combat/skill_data.h"

namespace brisel {
namespace {

constexpr float OUT_OF_REACH = 65536.0f;

bool isTarget(const CChar& user, const CChar& other, e_TargetType type) {
    switch (type) {
    case e_TargetType::Friend: return !user.isEnemy(other);
    case e_TargetType::Enemy: return user.isEnemy(other);
    case e_TargetType::All: return true;
    // Hostility plays no part here, only the object type.
    case e_TargetType::Another: return other.type() != e_ObjectType::Player;
    default: return false;
    }
}

}  // namespace

std::vector<CChar*> CChar::getTargetChar(e_TargetType eType) {
    const CCharMgr* registry = CCharMgr::Instance();
    if (!registry) return {};
    // Comes after the registry check, so even a self-targeted skill finds nobody while there is no
    // character manager.
    if (eType == e_TargetType::Self) return {this};

    std::vector<CChar*> targets;
    for (const auto& [uid, other] : registry->chars()) {
        if (other && isTarget(*this, *other, eType)) targets.push_back(other);
    }
    return targets;
}

bool CChar::nearHitBound(HitBound& nearest, Vec3 pos) const {
    nearest = {Vec3(0.0f), 0.0f, OUT_OF_REACH};
    if (m_aHitBound.empty()) return false;
    for (const auto& bound : m_aHitBound) {
        for (int sphere = 0; sphere < std::ssize(bound->colliders()); ++sphere) {
            // Measured from the sphere's surface and negative inside it: a point 0.3 from the
            // centre of a sphere of radius 0.5 has a gap of -0.2. Among several spheres around the
            // point, the one it lies deepest in wins.
            const float gap = distance(bound->position(sphere), pos) - bound->radius(sphere);
            if (gap < nearest.m_distance) nearest = {bound->position(sphere), bound->radius(sphere), gap};
        }
    }
    // Raised to zero only after the search, since doing so earlier would make all enclosing
    // spheres tie.
    nearest.m_distance = std::max(nearest.m_distance, 0.0f);
    return true;
}

}  // namespace brisel
