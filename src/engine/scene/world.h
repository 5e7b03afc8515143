#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/system.h"

namespace engine {

/// Owns the scene's nodes and routines, and runs the phases of a step that concern components.
class World : public System<World> {
public:
    World();
    ~World();

    /// Counts the step and starts the new components.
    void beginStep();
    void fixedTick() { callRunning(m_fixedTickers, &Component::fixedTick); }
    void tick() { callRunning(m_tickers, &Component::tick); }
    void resumeRoutines();
    void lateTick() { callRunning(m_lateTickers, &Component::lateTick); }
    bool hasDebugUi() const { return !m_debugUis.empty(); }
    void debugUi() { callRunning(m_debugUis, &Component::debugUi); }
    /// Deferred destruction, and the freeing of all that the step has destroyed.
    void endStep();
    /// Tells every component that the run ends, and destroys everything.
    void shutDown();

    bool loadScene(const std::string& name);
    void destroyLater(Node& node) { m_doomed.emplace_back(&node); }
    void bury(std::unique_ptr<Tracked> object) { m_graveyard.push_back(std::move(object)); }
    void awaitStart(Component& component) { m_unstarted.emplace_back(&component); }
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);

    struct SceneListener {
        Ref<Component> owner;
        std::function<void()> call;
    };

    std::vector<std::unique_ptr<Node>> roots;
    std::map<std::string, std::function<void()>> scenes;
    std::vector<SceneListener> sceneListeners;
    std::string sceneName;
    uint64_t frame = 0;
    uint64_t componentsCreated = 0;
    std::optional<int> exitStatus;

private:
    /// These lists grow only while components start and shrink only at the end of a step, so ticks can walk them.
    using HookList = std::vector<Component*>;

    static bool comesBefore(const Component* a, const Component* b);
    static void callRunning(const HookList& list, void (Component::*hook)());
    void start(Component& component);
    void destroyRoots(bool alsoKept);

    HookList m_fixedTickers, m_tickers, m_lateTickers, m_debugUis;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<std::shared_ptr<RoutineRun>> m_routines;
    std::vector<Ref<Node>> m_doomed;
    std::vector<std::unique_ptr<Tracked>> m_graveyard;
};

}  // namespace engine
