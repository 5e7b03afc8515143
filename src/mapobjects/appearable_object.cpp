/*
 * Collects the renderers and colliders of an object's tree once, at construction, then switches
 * them together whenever the flags are checked.
 */
#include "mapobjects/appearable_object.h"

#include "core/save/own_data.h"
#include "effects/play_effect.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "mapobjects/field.h"
#include "resources/sound/sound_ids.h"

namespace brisel {

AppearableObject::AppearableObject(Node& object, std::span<const uint16_t> param, int idxAppear)
    : m_param(param.begin(), param.end()), m_idxAppear(idxAppear), m_owndata(COwnData::Instance()) {
    for (auto* renderer : object.componentsInTree<engine::Renderer>()) m_renderers.emplace_back(renderer);
    for (auto* collider : object.componentsInTree<engine::Collider>()) m_colliders.emplace_back(collider);
    // The first state is set without a sound, since only update compares the old state with the
    // new.
    setEnabled(field::checkFlags(m_param, m_idxAppear));
}

void AppearableObject::update() {
    if (!m_owndata) {
        m_enabled = true;
        return;
    }
    if (field::isChangingArea()) return;

    const bool wasShown = m_enabled;
    setEnabled(m_owndata->checkFlags(m_param, m_idxAppear));
    if (m_enabled && !wasShown) playSE(c_SE::FindOut);
}

void AppearableObject::setEnabled(bool enabled) {
    // Without save data even m_enabled stays as it was, which is why update writes that field
    // itself in this case.
    if (!m_owndata) return;
    m_enabled = enabled;
    for (engine::Renderer* renderer : m_renderers) {
        if (renderer) renderer->setEnabled(enabled);
    }
    for (engine::Collider* collider : m_colliders) {
        if (collider) collider->setEnabled(enabled);
    }
}

}  // namespace brisel
