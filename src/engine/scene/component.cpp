/*
 * Works out whether a component runs from its own flags and its node's state, and calls the hooks
 * only when that answer changes. Routines and pending starts are handed to `World`, while a map
 * leads from names to component types.
 */
#include "engine/scene/component.h"

#include <map>
#include <utility>

#include "engine/scene/world.h"

namespace engine {
namespace {

auto& componentTypes() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

}  // namespace

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    m_enabled = enabled;
    refreshRunning();
}

void Component::refreshRunning() {
    const bool running = m_hasBeenCreated && !m_beingDestroyed && m_enabled && m_node->isActiveInTree();
    if (running == m_running) return;
    // Set before the hooks, so that a hook which calls `setEnabled` is compared with the new
    // state.
    m_running = running;
    if (!running) return deactivated();
    if (!m_hasStarted) World::get().awaitStart(*this);
    activated();
}

RoutineHandle Component::startRoutine(Routine routine) {
    return World::get().startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    World::get().stopRoutines(*this);
}

void Component::runDestroyHooks() {
    if (std::exchange(m_beingDestroyed, true)) return;
    // With `m_beingDestroyed` set this can only stop it, so `deactivated` comes before
    // `destroyed`.
    refreshRunning();
    if (m_hasBeenCreated) destroyed();
}

void registerComponentType(std::string name, const ComponentType& type) {
    componentTypes()[std::move(name)] = &type;
}

const ComponentType* findComponentType(std::string_view name) {
    const auto found = componentTypes().find(name);
    return found == componentTypes().end() ? nullptr : found->second;
}

}  // namespace engine
