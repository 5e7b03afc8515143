#pragma once

#include "characters/actor/collide_protocol.h"
#include "mapobjects/appearable_object.h"
#include "mapobjects/map_object_base.h"

namespace brisel {

class CHookSkill;

/// Hurts the player who touches it with the first hit of a skill, at most once a second. Everything else passes.
class CDamageObject : public CMapObjectBase, public ICollideObject {
public:
    void onActive() override;
    void enter(IObject& obj, Vec3 power) override;
    /// The hook flies through.
    void hook(CHookSkill&) {}
    /// Whether it acts in this frame: it is shown, and its area runs. Asking follows the appear flags.
    bool enable();

    void readValues(const engine::Values& values) override;
    void created() override;
    void tick() override;

    /// Blocks the player in place of hurting.
    bool m_stopHit = false;

protected:
    void setDamage(uint32_t mMap, uint32_t mSkill);
    /// One frame of its motion.
    virtual void update() = 0;

    AppearableObject m_ao;

private:
    const t_SkillHitData* m_tSHD = nullptr;
    float m_tmInterval = 0.0f;
};

}  // namespace brisel
