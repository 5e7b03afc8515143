/*
 * Looks up a data asset by name, in a given package or in the built-in resources.
 */
#include "resources/packages/serializable_script.h"

#include "engine/assets/package.h"

namespace brisel {

std::optional<CSerializableScript> CSerializableScript::find(const engine::Package& package, std::string_view name) {
    auto bytes = package.find<const engine::Bytes>(name);
    // The constructor dereferences the pointer, so a missing asset must be caught here.
    if (!bytes) return std::nullopt;
    return CSerializableScript(std::string(name), std::move(bytes));
}

std::optional<CSerializableScript> CSerializableScript::builtIn(std::string_view name) {
    return find(engine::builtIn(), name);
}

}  // namespace brisel
