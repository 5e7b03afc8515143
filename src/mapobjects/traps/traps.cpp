/*
 * Turns traps about one local axis on a repeating clock. setUp() reads the shared parameters and
 * each initialize() the one left over; update() then advances m_time and adds the offset from
 * angleAt() to the starting angle.
 */
#include "mapobjects/traps/traps.h"

#include <cmath>

#include "core/maths/grid.h"
#include "effects/play_effect.h"
#include "map/cell.h"
#include "resources/sound/sound_ids.h"

namespace brisel {

bool CPeriodicTrap::setUp(std::string_view kind, uint32_t mMap, ObjectParams param) {
    if (param.size() <= OWN_PARAM) {
        log::error("obj {} parameter length is illegal", kind);
        return false;
    }
    setDamage(mMap, MulId::Id(param[1], param[2]));
    // m_axis indexes the Euler vector, so a larger value must not get through.
    if (param[3] > 2) {
        log::error("obj {} axis is illegal[0-2]:{}", kind, param[3]);
        return false;
    }
    m_axis = param[3];
    m_cycle = param[4] * 0.01f;
    m_ao = AppearableObject(node(), param, OWN_PARAM + 1);
    return true;
}

void CPeriodicTrap::created() {
    CDamageObject::created();
    m_euler = node().localEuler();
}

void CPeriodicTrap::update() {
    // Also keeps angleAt() from dividing by zero.
    if (m_cycle == 0.0f) return;
    m_time += deltaTime();
    if (m_time > m_cycle) {
        // Subtracting keeps the remainder: with a period of 2 s, 2.03 becomes 0.03 and the motion
        // stays even.
        m_time -= m_cycle;
        playEffect(c_SE::TrapRotate, node().position());
    }
    Vec3 euler = m_euler;
    euler[m_axis] += angleAt(m_time);
    node().setLocalEuler(euler);
}

bool CTrapRotate::initialize(uint32_t mMap, uint8_t type, int, ObjectParams param) {
    constexpr uint8_t TYPE_BACKWARD = 1;
    if (!setUp("rotate", mMap, param)) return false;
    if (type == TYPE_BACKWARD) m_degreesPerCycle = -360.0f;
    if (Node* mount = node().parent()) {
        Vec3 place = mount->position();
        // Only the height of the parent changes; a parameter equal to LEVEL_BIAS puts it at 0.
        place.y = static_cast<float>(param[OWN_PARAM] - t_Grid::LEVEL_BIAS) * Grid::SIZE;
        mount->setPosition(place);
    }
    return true;
}

bool CTrapSwing::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    if (!setUp("swing", mMap, param)) return false;
    m_maxdeg = param[OWN_PARAM];
    return true;
}

float CTrapSwing::angleAt(float time) const {
    // With a period of 4 s and 30 degrees, the angle is 30 at 1 s, 0 at 2 s and -30 at 3 s.
    return std::sin(2.0f * engine::PI / m_cycle * time) * m_maxdeg;
}

}  // namespace brisel
