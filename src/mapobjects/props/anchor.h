#pragma once

#include "characters/actor/collide_protocol.h"
#include "mapobjects/appearable_object.h"
#include "mapobjects/map_object_base.h"

namespace brisel {

class CHookSkill;

/// A post that the hook catches, pulling the player to it. Parameters: template, flags that make it appear.
class CAnchor final : public CMapObjectBase, public ICollideObject {
public:
    /// How far short of the post the pull aims.
    static constexpr float radius = 0.2f;

    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void onActive() override { tick(); }
    void enter(IObject& obj, Vec3 power) override;
    void hook(CHookSkill& hook);
    /// It is shown, and can be aimed at.
    bool enable() const { return m_ao.enabled(); }

    void created() override;
    void tick() override;
    void destroyed() override;

private:
    AppearableObject m_ao;
};

}  // namespace brisel
