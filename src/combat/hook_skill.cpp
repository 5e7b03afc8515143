/*
 * Flies the head of a hook out from the tool and acts on what the touched objects answer. shoot()
 * starts the flight, tick() carries it on through fly(), and probe() presents the hook to the
 * objects around the head, which may call back setHookResult(), setStopResult() or
 * setDrawResult(). A hook answer sets the state at once, a draw answer takes effect in probe(),
 * and a stop answer goes through cancel(). created() and initialize() have to supply the chain
 * node and the user before a shot can start.
 */
#include "combat/hook_skill.h"

#include "characters/actor/char.h"
#include "combat/battle.h"
#include "combat/projectiles/obstacles.h"
#include "core/maths/angle.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "map/map.h"

namespace brisel {
namespace {

// The step is shorter than the head's radius, so the spheres tested along the path overlap and a
// fast shot can't jump over a thin object.
constexpr float HOOK_SUB_STEP = 0.25f;
constexpr float HOOK_HEAD_RADIUS = 0.4f;
constexpr float HOOK_RECOVERY_SECONDS = 0.5f;

}  // namespace

void CHookSkill::created() {
    Node& tool = node().parent() ? *node().parent() : node();
    m_transform = tool.find("chain");
    // Kept as the rest position, to which shoot() and cancel() return the head.
    if (m_transform) m_localPosition = m_transform->localPosition();
    m_rope = tool.find("rope");
}

void CHookSkill::lateTick() {
    if (!m_rope || !m_transform) return;
    m_rope->lookAt(m_transform->position());
    m_rope->setLocalScale({1.0f, 1.0f, distance(m_rope->localPosition(), m_transform->localPosition())});
}

void CHookSkill::initialize(CChar* chr) {
    m_chr = chr;
}

void CHookSkill::tick() {
    if (!m_transform) return;
    switch (m_eState) {
    case e_State::Shoot: fly(); break;
    case e_State::Draw: m_trTgt ? m_transform->setPosition(m_trTgt->position()) : cancel(); break;
    // The chain hangs below the tool's node, so the head is pinned to the anchor again each tick
    // while the user is pulled.
    case e_State::Hook: m_transform->setPosition(m_oldPosition); break;
    case e_State::Stop: cancel(); break;
    case e_State::None: break;
    }
}

void CHookSkill::deactivated() {
    // Put away in mid-flight, the shot would otherwise hang on and cancel the next one.
    if (isShooting()) m_eState = e_State::Stop;
}

void CHookSkill::shoot(float length, float spd, Quat rot) {
    if (!m_transform || !m_chr) {
        log::error("can't shoot a hook without its chain and its user");
        return;
    }
    // The head goes home first, because m_oldPosition is read from it below.
    m_transform->setLocalPosition(m_localPosition);
    m_eState = e_State::Shoot;
    // A length of 8 at a speed of 16 flies for 0.5 seconds; without speed the first fly() ends the
    // shot.
    m_tmShot = spd > 0.0f ? length / spd : 0.0f;
    m_vecShot = Angle::LookVector(rot) * spd;
    m_oldPosition = position();
    m_chrHeight = m_chr->position().y;
}

void CHookSkill::fly() {
    // The last tick uses only the time that is left, so the head doesn't pass the shot's length.
    const float time = std::clamp(m_tmShot, 0.0f, deltaTime());
    m_tmShot -= time;
    // Set before the objects are asked, so a hook or draw answer in the last tick still replaces
    // Stop.
    if (m_tmShot <= 0.0f) m_eState = e_State::Stop;
    if (!CMap::Instance()) return;

    const Vec3 start = position();
    const Vec3 direction = engine::normalized(m_vecShot);
    Vec3 head = start;
    // A way of 0.6 is walked in steps of 0.25, 0.25 and 0.1.
    for (float left = length(m_vecShot) * time; left > 0.0f && !isHooking(); left -= HOOK_SUB_STEP) {
        const Vec3 step = direction * std::min(left, HOOK_SUB_STEP);
        // A closed cell doesn't end the shot: the head waits in front of it until m_tmShot runs
        // out.
        if (!isOpen(head + step)) break;
        // The head must not be placed below: cancel() has put it back, or tick() will move it to
        // the drawn target.
        if (!probe(head + step, step)) return;
        head += step;
    }
    m_transform->setPosition(head);
    // While hooking, m_oldPosition holds the anchor from setHookResult() and must not be
    // overwritten.
    if (!isHooking()) m_oldPosition = start;
}

// Compares the cell's top with the user's height at the shot, not the head's; the top must lie
// less than COLLIDE_HEIGHT above it. Needs a map, which fly() checks first.
bool CHookSkill::isOpen(Vec3 pos) const {
    const Grid grid(pos);
    const t_Grid cell = CMap::Instance()->Item(grid.x, grid.y);
    return m_chrHeight > static_cast<float>(cell.height()) * Grid::SIZE - Grid::COLLIDE_HEIGHT && !blocksShots(cell);
}

bool CHookSkill::probe(Vec3 pos, Vec3 step) {
    for (engine::Collider* collider : engine::physics::overlapSphere(pos, HOOK_HEAD_RADIUS, OBSTACLE_LAYERS)) {
        // Cleared for each collider, so an object that gives no answer doesn't inherit the
        // previous one's.
        m_resHook = e_HookResult::None;
        collider->node().deliver<ICollideObject>([&](ICollideObject& object) { object.enter(*this, step); });
        if (m_resHook == e_HookResult::Stop) {
            cancel();
            return false;
        }
        if (m_resHook == e_HookResult::Draw) {
            m_eState = e_State::Draw;
            return false;
        }
    }
    // An object may also have pulled the head back without an answer.
    return m_eState != e_State::None;
}

void CHookSkill::cancel() {
    if (m_transform) m_transform->setLocalPosition(m_localPosition);
    // In None and Stop only the head is put back and the user is left alone.
    if (m_eState == e_State::None || m_eState == e_State::Stop) return;
    // Cleared before the user is touched, so a cancel() called again from there ends at the check
    // above.
    m_eState = e_State::None;
    if (!m_chr) return;
    m_chr->stop(true);
    m_chr->setNoOperation(HOOK_RECOVERY_SECONDS);
    m_chr->battle().cancel(true, false);
}

void CHookSkill::setHookResult(Vec3 pos) {
    if (!m_chr) return;
    m_resHook = e_HookResult::Hook;
    m_eState = e_State::Hook;
    // Takes the anchor's x and z but keeps the head's own height.
    m_oldPosition = {pos.x, position().y, pos.z};
    const Quat facing = Angle::LookRotation(Angle::Atan(pos - m_chr->position()));
    m_chr->setRotation(facing);
    m_chr->moveTo(pos, facing, 0.0f, 0.0f, e_MoveType::Hook, e_MoveType::Hook);
}

void CHookSkill::setStopResult() {
    m_resHook = e_HookResult::Stop;
    cancel();
}

void CHookSkill::setDrawResult(Node& drawn) {
    // Only records the answer and the target; probe() switches the state once the object returns.
    m_resHook = e_HookResult::Draw;
    m_trTgt = &drawn;
}

void CHookSkill::setEnterResult(e_EnterResult result) {
    if (stopsShots(result)) setStopResult();
}

Vec3 CHookSkill::position() const {
    return m_transform ? m_transform->position() : node().position();
}

CChar* CHookSkill::chr() const {
    return m_chr;
}

}  // namespace brisel
