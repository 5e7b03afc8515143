/*
 * Turns decorations a little each frame and sets how objects move on when they touch simple props.
 */
#include "mapobjects/props/simple_objects.h"

#include "characters/town/npc_town.h"
#include "core/config/layers.h"
#include "engine/scene/values.h"

namespace brisel {

void CObjRotate::readValues(const engine::Values& values) {
    values.read("ddeg", ddeg);
    values.read("axis", axis);
}

void CObjRotate::tick() {
    // Any other axis would index outside the three angles.
    if (axis < 0 || axis > 2) return;
    // Wraps at a full turn: 350 degrees plus a step of 18 gives 8.
    m_euler[axis] = engine::repeat(m_euler[axis] + ddeg * deltaTime(), 360.0f);
    node().setLocalEuler(m_euler);
}

void CEnterableObject::created() {
    node().setLayer(e_LayerId::EnterableObject);
}

void CCollideObject::enter(IObject& obj, Vec3) {
    const auto* person = dynamic_cast<const CNpcTown*>(&obj);
    obj.setEnterResult(person && person->isSitting() ? e_EnterResult::Through : e_EnterResult::Sliding);
}

}  // namespace brisel
