#pragma once

#include <cstdint>
#include <vector>

#include "combat/hit/collide.h"
#include "core/prelude.h"

namespace engine {
class SphereCollider;
}

namespace brisel {

class CChar;
struct t_SkillHitData;

enum class e_BoundsType { CIRCLE, SPHERES, NUM };

/// Where one body part can be struck. Its index among a character's bounds is the part's number.
class CBaseHitBound {
public:
    using Colliders = std::vector<Ref<engine::SphereCollider>>;

    explicit CBaseHitBound(e_BoundsType eType) : m_eType(eType) {}
    virtual ~CBaseHitBound() = default;

    /// Catches up with the model's colliders.
    virtual void update() = 0;
    /// The first sphere that touches the shape, or -1.
    virtual int intersect(const CCollide& col) const = 0;
    /// The first sphere that touches the other bound, or -1; `delta` leads from the other's sphere to it.
    virtual int intersect(const CBaseHitBound& other, Vec3& delta) const = 0;
    virtual float radius(int index) const = 0;
    virtual Vec3 position(int index) const = 0;

    e_BoundsType type() const { return m_eType; }
    const Colliders& colliders() const { return m_aCollider; }

    /// A point given in the frame of a body that stands at `vPos`.
    static Vec3 position(Vec3 vPos, Vec3 vOffset, int angBody);

    /// A blow: strikes each target once, on its part nearest to the shape. Answers what is left of `fReduce`.
    static float hitcheck(CChar* cUser, const CCollide& col, int ang, float fReduce, const t_SkillHitData& tHitData);
    /// A missile's step: strikes every touched part of those not yet in the list. Negative when the missile is spent.
    static float hitcheck(std::vector<uint64_t>& lstAlreadyDamaged, CChar* cUser, const CCollide& col, int ang,
                          float fReduce, const t_SkillHitData& tHitData);
    /// Body contact: the user's own parts in the mask strike those not yet in the list.
    static void hitcheck(std::vector<uint64_t>& lstAlreadyDamaged, CChar* cUser, const t_SkillHitData& tHitData,
                         uint32_t flgHitParts);
    /// Hands the shape to the map objects near it; true when one of them can be hit.
    static bool collideObject(CChar& chr, const CCollide& col, const t_SkillHitData& tHitData);

protected:
    e_BoundsType m_eType;
    Colliders m_aCollider;
};

/// Spheres that follow sphere colliders of a model.
class CSpheresHitBound final : public CBaseHitBound {
public:
    explicit CSpheresHitBound(Colliders colliders);
    explicit CSpheresHitBound(const std::vector<engine::SphereCollider*>& colliders);

    void update() override;
    int intersect(const CCollide& col) const override;
    int intersect(const CBaseHitBound& other, Vec3& delta) const override;
    float radius(int index) const override;
    Vec3 position(int index) const override;

private:
    std::vector<CSphere> m_aSphere;
};

}  // namespace brisel
