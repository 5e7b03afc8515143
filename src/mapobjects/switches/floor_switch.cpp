/*
 * Turns the weight on a plate into a flag. enter() notes a character's touch; lateTick() joins
 * that note with an overlap test for objects, keeps the result in m_IsOn and writes the flag; the
 * next tick() places the plate by m_IsOn. The derived plates share setUp() and replace single
 * steps, such as the touch, the colour or, in CSwitchOnTheBlock, the whole test.
 */
#include "mapobjects/switches/floor_switch.h"

#include <algorithm>

#include "core/config/layers.h"
#include "effects/play_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/values.h"
#include "mapobjects/field.h"
#include "mapobjects/switches/have_object_id.h"
#include "resources/sound/sound_ids.h"

namespace brisel {
namespace {

constexpr Vec3 PLATE_TRAVEL{0.0f, -0.2f, 0.0f};
constexpr Color32 BLOCK_PLATE_OFF{32, 32, 32, 255};
constexpr Color32 BLOCK_PLATE_ON{128, 128, 128, 255};

}  // namespace

void CSwitch::readValues(const engine::Values& values) {
    values.read("m_radius", m_radius);
    values.read("m_IsMomentary", m_IsMomentary);
}

void CSwitch::created() {
    node().setLayer(e_LayerId::EnterableObject);
}

bool CSwitch::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    return setUp(mMap, param, 2);
}

bool CSwitch::setUp(uint32_t mMap, ObjectParams param, int idxAppear) {
    m_mMap = mMap;
    // Callers pass the index after their last own parameter, so this check covers param[1] here
    // and param[2] in the derived classes. With idxAppear 2, a list of two passes and names no
    // appear flags.
    m_isUsable = std::ssize(param) >= idxAppear;
    if (!m_isUsable) return false;

    m_idxFlag = param[1];
    // Starting from the flag keeps a latching plate down when it is set up again.
    m_IsOn = field::checkFlag(m_idxFlag);
    m_position = position();
    if (const auto* sphere = node().component<engine::SphereCollider>())
        m_offsetCol = engine::flattened(sphere->center);
    m_ao = AppearableObject(node(), param, idxAppear);
    m_ao.update();
    return true;
}

void CSwitch::enter(IObject& obj, Vec3) {
    if (!field::asChar(obj)) return;
    m_IsEnter = true;
    obj.setEnterResult(e_EnterResult::Through);
}

void CSwitch::tick() {
    if (!m_isUsable) return;
    m_ao.update();
    setPosition(m_IsOn ? m_position + PLATE_TRAVEL : m_position);
}

void CSwitch::lateTick() {
    if (!m_isUsable) return;
    const bool wasOn = m_IsOn;
    if (m_ao.enabled()) {
        // Read and cleared in one go: a touch counts for one test, and enter() has to renew it.
        const bool isTouched = std::exchange(m_IsEnter, false);
        const bool isLatched = wasOn && !m_IsMomentary;
        m_IsOn =
            isLatched || isTouched || engine::physics::checkSphere(m_position + m_offsetCol, m_radius, e_Layer::Object);
        field::setFlag(m_idxFlag, m_IsOn);
    } else {
        // The flag keeps its last value while the plate is hidden, but the latch is lost: once
        // shown again, the plate is tested afresh.
        m_IsOn = false;
    }
    if (m_IsOn != wasOn && isGimmickActive()) playEffect(c_SE::SwitchOn, this);
}

void CSwitchOnAObject::enter(IObject& obj, Vec3) {
    // Lets the character through without setting m_IsEnter, so the touch presses nothing.
    if (field::asChar(obj)) obj.setEnterResult(e_EnterResult::Through);
}

bool CColorSwitch::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    if (!setUp(mMap, param, 3)) return false;
    m_tint = Tint(node());
    m_colOn = DazudIvuzuz::find(param[2]);
    return true;
}

// Only a plate that stays down lights up.
void CColorSwitch::tick() {
    CSwitch::tick();
    // Colour 2, {146, 208, 80}, dims to {29, 41, 16}. An index of 9 or more leaves m_colOn empty
    // and the model's colour alone.
    if (m_colOn) m_tint.set(0, m_IsOn && !m_IsMomentary ? *m_colOn : DazudIvuzuz::dimmed(*m_colOn));
}

bool CSwitchOnTheBlock::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    if (!setUp(mMap, param, 3)) return false;
    m_idObject = param[2];
    m_tint = Tint(node());
    return true;
}

void CSwitchOnTheBlock::lateTick() {
    if (!m_isUsable || field::isChangingArea()) return;
    m_IsOn = m_ao.enabled() && isUnderItsBlock();
    if (!m_ao.enabled()) return;
    field::setFlag(m_idxFlag, m_IsOn);
    // Block numbers 0 to 8 light the plate in the palette colour of that index, higher ones in
    // grey.
    m_tint.set(0, m_IsOn ? DazudIvuzuz::find(m_idObject).value_or(BLOCK_PLATE_ON) : BLOCK_PLATE_OFF);
}

bool CSwitchOnTheBlock::isUnderItsBlock() const {
    const auto isItsBlock = [this](const engine::Collider* collider) {
        const auto* object = collider->node().component<IHaveObjectId>();
        return object && object->objectId() == m_idObject;
    };
    return std::ranges::any_of(engine::physics::overlapSphere(node().position(), m_radius, e_Layer::Object),
                               isItsBlock);
}

}  // namespace brisel
