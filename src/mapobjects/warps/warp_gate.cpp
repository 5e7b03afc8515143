#include "mapobjects/warps/warp_gate.h"

#include <algorithm>

#include "characters/player/player.h"
#include "core/config/layers.h"
#include "core/save/flag.h"
#include "engine/physics/queries.h"
#include "mapobjects/field.h"
#include "screens/system/win_warp_gate.h"
#include "screens/system/win_warp_gate_mb.h"

namespace brisel {
namespace {

constexpr Color GATE_OFF{0.5568628f, 0.5176471f, 0.4862745f};
constexpr Color GATE_ON{0.078431375f, 0.3529412f, 1.0f};
constexpr Color GATE_WARPING{1.0f, 0.3529412f, 0.11764706f};
constexpr Color NEXT_BAND{0.9f, 0.9f, 0.9f};

constexpr CloseView GATE_VIEW{
    .seconds = 1.0f, .pitch = 30.0f, .distance = 5.0f, .light = std::nullopt, .yawPerQuarter = 80.0f};
constexpr Vec3 GATE_FOCUS{0.0f, 2.0f, 0.0f};
constexpr float GATE_REWIND_SECONDS = 0.5f;
constexpr uint16_t GATES_EXPLAINED = t_Flag::Kind_Story | 6;

}  // namespace

bool CWarpGate::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    remember(mMap, dir, param);
    if (!hasFlag()) return false;
    setWarp(type, param[1]);
    m_tint = Tint(node());
    m_colLast = isLock() ? GATE_OFF : GATE_ON;
    appearByFlags(2);
    return true;
}

bool CWarpGate::isLock() const {
    return !hasFlag() || !field::checkFlag(m_param[1]);
}

void CWarpGate::enter(IObject& obj, Vec3) {
    if (!hasFlag()) return obj.setEnterResult(e_EnterResult::Sliding);
    if (m_eGate == e_Gate::None && !m_isActive) return obj.setEnterResult(e_EnterResult::Through);

    // Mend: a player who chose to stay stands at its rim, and each drag off it that brushed the gate asked him again.
    // Until he has left it, it stands in his way as a wall does, which he slides along.
    if (m_eGate == e_Gate::None && m_isStayedAtRim && field::asPlayer(obj))
        return obj.setEnterResult(e_EnterResult::Sliding);

    obj.setEnterResult(e_EnterResult::Stop);
    CPlayer* player = field::asIdlePlayer(obj);
    // The player gets its body back when the gate lets go, and a push away from whoever it overlaps must not open the
    // gate again, and again: after a visit only the player's own step opens it.
    // Nor does it open for a hero whom a map entry or an event scene is about to take away: its flags would be set, and
    // its explanation lost. Nor for one whom another holds, as a block its puller: its letting go would free him.
    if (player && m_eGate == e_Gate::None && (!m_isOwnStepDue || player->isMove()) && !isSceneChangeTaken() &&
        !player->blockInput())
        activate(*player);
}

bool CWarpGate::isAtRim(const CPlayer& player) const {
    const float radius = player.radius();
    const auto touched = engine::physics::overlapSphere(player.position() + engine::VEC3_UP * radius,
                                                        radius + CChar::DELTA, e_Layer::EnterableObject);
    return std::ranges::any_of(touched,
                               [this](const engine::Collider* collider) { return &collider->node() == &node(); });
}

void CWarpGate::activate(CPlayer& player) {
    m_isOwnStepDue = false;
    m_look.setPlayer(player);
    stop();
    m_look.lookAt(node().position() + GATE_FOCUS, GATE_VIEW, m_dir);
    if (!isLock()) {
        m_eGate = e_Gate::WarpSelect;
        return;
    }
    m_eGate = field::checkFlag(GATES_EXPLAINED) ? e_Gate::Open : e_Gate::FirstOpen;
    field::setFlag(m_param[1]);
    field::setFlag(GATES_EXPLAINED);
}

void CWarpGate::tick() {
    updateState();
    switch (m_eGate) {
    case e_Gate::None:
        if (m_isStayedAtRim && (!m_look.player() || !isAtRim(*m_look.player()))) m_isStayedAtRim = false;
        updateColor(isLock() ? GATE_OFF : GATE_ON);
        break;
    case e_Gate::FirstOpen:
    case e_Gate::Open:
    case e_Gate::WarpSelect:
        if (m_look.moveIn()) openWindow();
        break;
    case e_Gate::Wait: updateColor(GATE_ON); break;
    case e_Gate::Warp:
        updateColor(GATE_WARPING);
        if (!isFading() && !isSceneChangeTaken() && !std::exchange(m_hasLeft, true)) enterTarget();
        break;
    case e_Gate::Finish:
        updateColor(GATE_ON);
        if (!m_look.moveOut(GATE_REWIND_SECONDS)) break;
        CWarp::restart();
        m_eGate = e_Gate::None;
        m_isOwnStepDue = true;
        m_isStayedAtRim = true;
        break;
    }
}

void CWarpGate::openWindow() {
    const CWindowBase* window =
        m_eGate == e_Gate::FirstOpen ? CWinWarpGateMB::create(this) : CWinWarpGate::create(this, m_param[1]);
    m_eGate = window ? e_Gate::Wait : e_Gate::Finish;
}

bool CWarpGate::warp() {
    const bool hasStarted = CWarp::warp();
    m_eGate = hasStarted ? e_Gate::Warp : e_Gate::Finish;
    return hasStarted;
}

bool CWarpGate::dlErrorMB(e_MessageBoxKind, int) {
    restart();
    return true;
}

// A finished blend starts over for as long as the target differs from the last colour, which makes the gate pulse.
void CWarpGate::updateColor(const Color& target) {
    m_cycle = isLock() ? 0.0f : m_cycle + spdCycle * deltaTime();
    if (m_cycle >= Tint::SLOTS) m_cycle -= Tint::SLOTS;

    if (target != m_colLast && m_tmFade == 1.0f) m_tmFade = 0.0f;
    Color color = target;
    if (m_tmFade < 1.0f) {
        m_tmFade = std::min(m_tmFade + spdFade * deltaTime(), 1.0f);
        color = engine::lerp(m_colLast, target, m_tmFade);
    } else {
        m_colLast = target;
    }
    for (int band = 0; band < Tint::SLOTS; ++band) {
        m_tint.set(Tint::SLOTS - 1 - (band + static_cast<int>(m_cycle)) % Tint::SLOTS, color);
        color = color * NEXT_BAND;
    }
}

}  // namespace brisel
