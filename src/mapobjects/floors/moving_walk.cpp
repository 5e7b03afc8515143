/*
 * Pushes characters along a belt and runs a bright stripe over it at the matching speed.
 * initialize() fixes the velocity once; enter() then moves a rider by one frame's share of it per
 * call.
 */
#include "mapobjects/floors/moving_walk.h"

#include <cmath>

#include "characters/actor/char.h"
#include "core/config/layers.h"
#include "core/maths/dir.h"
#include "mapobjects/field.h"

namespace brisel {
namespace {

constexpr int STRIPES = 3;
constexpr Color32 BRIGHT_STRIPE{32, 32, 255, 255};
constexpr Color32 DARK_STRIPE{32, 32, 159, 255};
constexpr float USUAL_BELT_SPEED = 4.0f;

}  // namespace

void CMovingWalk::created() {
    node().setLayer(e_LayerId::EnterableObject);
}

bool CMovingWalk::initialize(uint32_t mMap, uint8_t, int dir, ObjectParams param) {
    m_mMap = mMap;
    // A parameter of 32 gives 2 cells per second.
    m_spd = param.size() >= 2 ? param[1] / 16.0f : USUAL_BELT_SPEED;
    // A direction out of range leaves the velocity zero: the stripes still run, but riders are not
    // moved.
    m_velocity = dir >= 0 && dir < Dir::Num ? Dir::delta[dir] * (Grid::SIZE * m_spd) : Vec3();
    m_tint = Tint(node());
    return true;
}

// The bright stripe runs from "_Color2" to "_Color0" to "_Color1".
void CMovingWalk::tick() {
    m_anim = std::fmod(m_anim + m_spd * deltaTime(), static_cast<float>(STRIPES));
    // m_anim 0.5 gives (0 + 2) % 3 = 2, 1.5 gives 0 and 2.5 gives 1.
    const int bright = (static_cast<int>(m_anim) + 2) % STRIPES;
    for (int stripe = 0; stripe < STRIPES; ++stripe) m_tint.set(stripe, stripe == bright ? BRIGHT_STRIPE : DARK_STRIPE);
}

void CMovingWalk::enter(IObject& obj, Vec3) {
    CChar* rider = field::asChar(obj);
    if (!rider) return;
    obj.setEnterResult(e_EnterResult::Through);
    rider->push(m_velocity * deltaTime());
}

}  // namespace brisel
