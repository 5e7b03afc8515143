#pragma once

#include "characters/actor/collide_protocol.h"
#include "mapobjects/map_object_base.h"
#include "mapobjects/tint.h"

namespace brisel {

/// A conveyor belt. Parameters: template, sixteenths of a cell per second.
class CMovingWalk final : public CMapObjectBase, public ICollideObject {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void enter(IObject& obj, Vec3 power) override;

    void created() override;
    void tick() override;

private:
    Vec3 m_velocity;
    Tint m_tint;
    float m_spd = 0.0f;   ///< cells, and stripes, per second
    float m_anim = 0.0f;  ///< the stripe that is bright
};

}  // namespace brisel
