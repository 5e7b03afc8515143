#pragma once

#include "map/map_types.h"
#include "mapobjects/appearable_object.h"
#include "mapobjects/hitable_object.h"
#include "mapobjects/map_object_base.h"
#include "mapobjects/tint.h"

namespace brisel {

/// A crystal that turns its flag over when a skill or the hook strikes it.
/// Parameters: template, its flag, flags that make it appear.
class CHitableSwitch : public CMapObjectBase, public IHitableObject {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void onActive() override { updateState(); }
    void enter(IObject& obj, Vec3 power) override;
    void hit(CChar* chr, const CCollide& collide, const t_SkillHitData& tHitData) override;

    void created() override { m_tint = Tint(node()); }
    void tick() override;

protected:
    /// False when the parameters end before `idxAppear`.
    bool setUp(uint32_t mMap, ObjectParams param, int idxAppear);
    virtual void struck(CChar* chr);
    void updateState();

    /// Set up in full. One that is not touches no flag, or it would turn flag 0 over in its stead.
    bool m_isUsable = false;
    uint16_t m_idxFlag = 0;

private:
    AppearableObject m_ao;
    Tint m_tint;
    float m_tmHit = 0.0f;  ///< further blows are ignored meanwhile
};

/// Holds its flag for a while after each blow. Parameters: template, its flag, seconds, flags that make it appear.
class CHitableSwitchTime final : public CHitableSwitch {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void tick() override;

private:
    void struck(CChar*) override { m_time = m_tmLock; }

    float m_time = 0.0f;
    float m_tmLock = 0.0f;
};

/// Resets the objects of the area and moves the player out of their way. Parameters: template, a position marker.
class CResetSwitch final : public CHitableSwitch {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;

private:
    void struck(CChar* chr) override;

    t_RegistPosition m_place;
};

}  // namespace brisel
