#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;
class Node;
class NodeMap;
class Values;
struct ComponentData;

/// What the engine knows about a class of components.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    /// Which of the hooks of every step the class overrides. The others are never called.
    bool fixedTicks, ticks, lateTicks, hasDebugUi;
};

/// A piece of behaviour or data on a node. It *runs* while it is enabled and its node and all above it are active.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// Not yet valid in the constructor: use `created`.
    Node& node() const { return *m_node; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isRunning() const { return m_running; }

    /// Runs a routine up to its first wait. It goes on, also while the component does not run, until it ends, is
    /// stopped or the component is destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// At once when the component is added or copied, whether its node is active or not.
    virtual void created() {}
    /// Whenever it begins or ceases to run.
    virtual void activated() {}
    virtual void deactivated() {}
    /// Once, at the beginning of the first step in which it runs, before any tick.
    virtual void started() {}
    virtual void fixedTick() {}
    virtual void tick() {}
    /// After all ticks, routines and animation.
    virtual void lateTick() {}
    /// Every step, for the components on the node of a running camera.
    virtual void beforeDraw() {}
    /// After the camera on this node has drawn. It comes only for drawn frames and must not change the game.
    virtual void afterDraw() {}
    /// Every step; the place for the calls of `engine/render/debug_ui.h`.
    virtual void debugUi() {}
    /// When the engine shuts down, before anything is destroyed.
    virtual void quitting() {}
    virtual void destroyed() {}

    /// Components with a lower number start and tick first; those with the same number in the order of creation.
    virtual int tickOrder() const { return 0; }

    /// Takes the values that a template gives this component. It comes before `created`, for the template and for
    /// each copy, when the whole tree exists.
    virtual void readValues(const Values&) {}
    /// Takes over what else a copy must inherit from the component that it is copied from.
    virtual void copyFrom(const Component&, const NodeMap&) {}

private:
    friend class Node;
    friend class World;
    friend class Model;

    void refreshRunning();
    void runDestroyHooks();

    Node* m_node = nullptr;
    const ComponentType* m_componentType = nullptr;
    std::shared_ptr<const ComponentData> m_templateValues;
    uint64_t m_creationNumber = 0;
    bool m_enabled = true;
    bool m_running = false;
    bool m_hasBeenCreated = false;
    bool m_hasStarted = false;
    bool m_beingDestroyed = false;
};

template <class T>
const ComponentType& componentTypeOf() {
    // A hook that `T` has not overridden still has the type of a member of `Component`.
    using Inherited = void (Component::*)();
    static constexpr ComponentType TYPE{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                        !requires {requires std::is_same_v<decltype(&T::fixedTick), Inherited>;
}
, !requires {
    requires std::is_same_v<decltype(&T::tick), Inherited>;
}
, !requires {
    requires std::is_same_v<decltype(&T::lateTick), Inherited>;
}
, !requires {
    requires std::is_same_v<decltype(&T::debugUi), Inherited>;
}
,
};  // namespace engine
return TYPE;
}

void registerComponentType(std::string name, const ComponentType& type);
/// Null for a name that nobody registered.
const ComponentType* findComponentType(std::string_view name);

/// Lets templates name a class. Registering twice does no harm.
template <class T>
void registerComponent(std::string name) {
    registerComponentType(std::move(name), componentTypeOf<T>());
}

}  // namespace engine
