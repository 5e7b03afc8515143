#pragma once

#include "mapobjects/tint.h"
#include "mapobjects/warps/warp.h"

namespace brisel {

class CWindowBase;

/// Once touched it becomes a destination, and offers the other gates that have been touched.
/// Parameters: template, its flag (180 to 199, also its identifier), flags that make it appear.
class CWarpGate final : public CWarp {
public:
    enum class e_Gate { None, FirstOpen, Open, WarpSelect, Warp, Wait, Finish };

    /// Bands per second at which the brightest one runs round, and blends per second toward a new colour.
    static constexpr float spdCycle = 3.3333333f;
    static constexpr float spdFade = 2.0f;

    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void enter(IObject& obj, Vec3 power) override;
    bool warp() override;
    void restart() override { m_eGate = e_Gate::Finish; }
    bool dlErrorMB(e_MessageBoxKind eKind, int iMsgBoxId) override;

    bool isLock() const;
    e_Gate state() const { return m_eGate; }

    void tick() override;

private:
    bool hasFlag() const { return m_param.size() >= 2; }
    void activate(CPlayer& player);
    void openWindow();
    void updateColor(const Color& target);
    /// Whether the player stands within a step of touching the gate.
    bool isAtRim(const CPlayer& player) const;

    e_Gate m_eGate = e_Gate::None;
    bool m_hasLeft = false;
    /// Set when the gate lets the player go: a push that the player has not made itself does not open it again.
    bool m_isOwnStepDue = false;
    /// Set when the gate lets the player go, until he has stepped clear of it.
    bool m_isStayedAtRim = false;
    Tint m_tint;
    Color m_colLast;
    float m_cycle = 0.0f;
    float m_tmFade = 1.0f;
};

}  // namespace brisel
