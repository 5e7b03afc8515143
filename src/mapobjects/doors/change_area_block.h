#pragma once

#include <array>

#include "characters/actor/collide_protocol.h"
#include "core/prelude.h"
#include "mapobjects/doors/door_interface.h"

namespace brisel {

class CHookSkill;
class CPlayer;

/// The trigger in a passage, which leads the player into the other area and moves the door that stands there.
/// The two areas share it.
class CChangeAreaBlock final : public Component, public ICollideObject {
public:
    /// How long after a change the player may cross the trigger without starting another.
    static constexpr float tmEnter = 1.5f;

    void initialize(const Vec3& posObj, int dir, IDoor* door);
    bool isLocked() const { return m_door && m_door->isLocked(); }
    bool isSameArea(int area) const { return area == m_areas[0] || area == m_areas[1]; }

    void enter(IObject& obj, Vec3 power) override;
    void hook(CHookSkill& hook);
    void bomb(int /*lvl*/) {}

    bool active() const { return node().isActiveInTree(); }
    void setActive(bool active) { node().setActive(active); }
    int refcnt() const { return m_cntRef; }
    void setRefcnt(int count) { m_cntRef = count; }
    /// The last area to let go destroys the passage and its door.
    void release();

    void created() override;
    void tick() override;

private:
    void leadAcross(CPlayer& player);

    int m_cntRef = 1;
    std::array<int, 2> m_areas{};
    std::array<Vec3, 2> m_posAreas{};  ///< where the player arrives in each
    float m_tmEnter = 0.0f;
    Ref<IDoor> m_door;
};

}  // namespace brisel
