/*
 * Keeps world-space copies of a model's sphere colliders and answers overlap questions from them.
 * The copies are as fresh as the last `update`, which the constructor calls once. Sphere and
 * collider share an index, and that index is what `intersect` returns and `position` and `radius`
 * accept.
 */
#include "combat/hit/hit_bound.h"

#include "core/maths/angle.h"
#include "engine/physics/collider.h"

namespace brisel {

Vec3 CBaseHitBound::position(Vec3 vPos, Vec3 vOffset, int angBody) {
    return vPos + Angle::rotateY(vOffset, angBody);
}

CSpheresHitBound::CSpheresHitBound(Colliders colliders)
    : CBaseHitBound(e_BoundsType::SPHERES), m_aSphere(colliders.size()) {
    // Moved only now, because the initializer list still had to read the size.
    m_aCollider = std::move(colliders);
    update();
}

CSpheresHitBound::CSpheresHitBound(const std::vector<engine::SphereCollider*>& colliders)
    : CSpheresHitBound(Colliders(colliders.begin(), colliders.end())) {}

void CSpheresHitBound::update() {
    for (size_t i = 0; i < m_aSphere.size(); ++i) {
        // A rebuilt model takes its colliders with it; the sphere rests until the owner makes new bounds.
        if (const engine::SphereCollider* collider = m_aCollider[i]) {
            m_aSphere[i].set(collider->worldCenter(), collider->worldRadius());
        }
    }
}

int CSpheresHitBound::intersect(const CCollide& col) const {
    for (int i = 0; i < std::ssize(m_aSphere); ++i) {
        // The first touching sphere in index order wins, not the nearest.
        if (col.intersect(m_aSphere[i].center, m_aSphere[i].radius)) return i;
    }
    return -1;
}

int CSpheresHitBound::intersect(const CBaseHitBound& other, Vec3& delta) const {
    delta = Vec3(0.0f);
    // Guards the cast below, which is valid for sphere bounds only.
    if (other.type() != e_BoundsType::SPHERES) return -1;
    for (int i = 0; i < std::ssize(m_aSphere); ++i) {
        for (const CSphere& theirs : static_cast<const CSpheresHitBound&>(other).m_aSphere) {
            if (!m_aSphere[i].intersect(theirs.center, theirs.radius)) continue;
            delta = m_aSphere[i].center - theirs.center;
            return i;
        }
    }
    return -1;
}

float CSpheresHitBound::radius(int index) const {
    // The cast turns -1, the answer for no touch, into a huge index, so it yields zero like any
    // other index out of range.
    return static_cast<size_t>(index) < m_aSphere.size() ? m_aSphere[index].radius : 0.0f;
}

Vec3 CSpheresHitBound::position(int index) const {
    return static_cast<size_t>(index) < m_aSphere.size() ? m_aSphere[index].center : Vec3(0.0f);
}

}  // namespace brisel
