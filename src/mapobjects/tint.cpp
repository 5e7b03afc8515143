/*
 * Collects an object's materials once and colours them all alike; `slot` indexes PROPERTIES
 * directly, so it must be 0 to 3.
 */
#include "mapobjects/tint.h"

#include "core/util/brisel_utility.h"

namespace brisel {

Tint::Tint(Node& object) : m_materials(BriselUtility::getMaterials(object)) {}

void Tint::set(int slot, const Color& color) {
    static constexpr engine::PropertyId PROPERTIES[SLOTS] = {"_Color0", "_Color1", "_Color2", "_Color3"};
    for (const auto& material : m_materials) material->setColor(PROPERTIES[slot], color);
}

}  // namespace brisel
