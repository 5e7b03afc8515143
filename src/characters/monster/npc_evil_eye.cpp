#include "characters/monster/npc_evil_eye.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "core/maths/angle.h"

namespace brisel {
namespace {

constexpr Vec3 ORBIT_LIFT{0.0f, 1.0f, 0.0f};
constexpr float RUSH_SECONDS = 2.0f;

int turnedBy(int angle, float unitsPerSecond) {
    return Angle::Normalize(angle + Angle::Normalize(saturate(unitsPerSecond * deltaTime())));
}

}  // namespace

int CNpcEvilEye::initialize(CChar& parent, const CNpcStatus& sheet, float, std::span<const float> params) {
    if (params.size() < PARAM_COUNT) {
        log::error("evil eye param num is illegal:{}", params.size());
        terminate();
        return -1;
    }
    m_cParent = &parent;
    if (const int error = initialize(sheet)) return error;

    m_range = params[ORBIT_RADIUS];
    m_dangX = static_cast<float>(Angle::Deg2Ang(params[TILT_SPEED]));
    m_dangY = static_cast<float>(Angle::Deg2Ang(params[ORBIT_SPEED]));
    m_slopeMax = params[MAX_TILT];
    m_tmLive = params[ORBIT_SECONDS];
    m_angX = m_angY = 0;
    m_isTackle = false;
    initialize(parent.area(), e_Relation::Enemy, m_uid, parent.position().x, parent.position().z + m_range,
               parent.angle());
    return 0;
}

void CNpcEvilEye::update() {
    if (m_isEventMode) {
        updateForEvent();
        return;
    }
    dieWithParent();
    // The orbit, the rush and the time they take belong to a summoned eye: one from a spawn group waits where it is.
    if (m_cParent) {
        m_isTackle ? rush() : orbit();
        m_tmLive -= deltaTime();
        if (m_tmLive <= 0.0f) m_isTackle ? expire() : beginRush();
    }
    if (isDead()) {
        battle().cancel(true, false);
        if (fadeOut()) return;
    }
    updateRepopAnim();
    updateCore();
}

void CNpcEvilEye::orbit() {
    m_angY = turnedBy(m_angY, m_dangY);
    m_angX = turnedBy(m_angX, m_dangX);
    const Quat turn = engine::fromEuler(Angle::Sin(m_angX) * m_slopeMax, Angle::Ang2Deg(m_angY), 0.0f);
    m_posNow = m_cParent->position() + (turn * Vec3(0.0f, 0.0f, m_range) + ORBIT_LIFT);
}

void CNpcEvilEye::beginRush() {
    m_isTackle = true;
    m_tmLive = RUSH_SECONDS;
    m_vInertia = (m_posNow - m_posOld) / deltaTime();
    m_vecInertia = length(m_vInertia);
    m_accInertia = m_vecInertia * speedOf(e_MoveType::InertiaR);
}

void CNpcEvilEye::rush() {
    // Without a player it flies straight on.
    const CPlayer* player = currentPlayer();
    m_posTo = player ? player->position() : m_posNow;
    moveInertia(deltaTime());
}

void CNpcEvilEye::lateUpdate() {
    if (m_isEventMode) {
        lateUpdateForEvent();
        return;
    }
    if (std::exchange(m_bPushed, false)) updateHitBound();
    if (engine::nearlyEqual(m_posNow, m_posOld)) return;
    transform()->setLocalRotation(engine::lookRotation(m_posNow - m_posOld));
    transform()->setPosition(m_posNow);
    m_posOld = m_posNow;
}

void CNpcEvilEye::setBreakawayInterval(float) {
    setHp(DEAD_HP);
    // It dies without `onDead`, yet fades like any other monster, which only the blended shader shows.
    prepareFade();
    // An eye of a spawn group leaves its slot, or the group would never be fought down.
    if (m_cNpcPop) dead();
}

}  // namespace brisel
