#pragma once

#include "characters/actor/collide_protocol.h"

namespace brisel {

class CChar;
class CCollide;

/// A map object that skills can strike. It tests the shape against its own sphere.
class IHitableObject : public ICollideObject {
public:
    /// `chr` is the attacker, who may be gone by the time a missile arrives.
    virtual void hit(CChar* chr, const CCollide& collide, const t_SkillHitData& tHitData) = 0;
};

}  // namespace brisel
