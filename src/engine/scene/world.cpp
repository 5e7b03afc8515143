/*
 * Drives components, routines and scene changes through the steps of the game. A step begins by
 * starting the waiting components, which enters them in the sorted hook lists that the ticks then
 * walk. Destruction is spread out: nodes and routines are only marked or queued during the step,
 * and the end of the step removes them from every list before their memory goes. The free
 * functions at the bottom forward to the one current World.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/scene.h"

namespace engine {

World::World() = default;

World::~World() = default;

// Equal tick orders fall back on the creation number, so the older component goes first. A
// component's tick order must stay the same once it is in a hook list, because start searches
// those lists as sorted.
bool World::comesBefore(const Component* a, const Component* b) {
    return std::pair(a->tickOrder(), a->m_creationNumber) < std::pair(b->tickOrder(), b->m_creationNumber);
}

void World::callRunning(const HookList& list, void (Component::*hook)()) {
    for (Component* component : list)
        if (component->m_running) (component->*hook)();
}

void World::beginStep() {
    ++frame;
    // A component's started() may bring in further components; they form the next batch and still
    // start in this step.
    while (!m_unstarted.empty()) {
        std::vector<Component*> batch;
        for (Component* component : m_unstarted)
            if (component) batch.push_back(component);
        m_unstarted.clear();
        std::ranges::sort(batch, comesBefore);
        // An earlier start in the batch may have stopped this component, and one that was queued
        // twice must start once. A component passed over here has left the queue and needs a new
        // awaitStart.
        for (Component* component : batch)
            if (component->m_running && !component->m_hasStarted) start(*component);
    }
}

void World::start(Component& component) {
    const auto enter = [&](HookList& list) {
        list.insert(std::ranges::upper_bound(list, &component, comesBefore), &component);
    };
    const ComponentType& type = *component.m_componentType;
    if (type.fixedTicks) enter(m_fixedTickers);
    if (type.ticks) enter(m_tickers);
    if (type.lateTicks) enter(m_lateTickers);
    if (type.hasDebugUi) enter(m_debugUis);
    component.m_hasStarted = true;
    component.started();
}

RoutineHandle World::startRoutine(Component& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    if (run->isRunning()) {
        // Listed before it first runs, so that stopRoutines finds it even when the routine's
        // opening stretch calls it. With an expired owner the run is never listed and dies on
        // return, which leaves the handle reading as not running.
        m_routines.push_back(run);
        run->resume();
    }
    return RoutineHandle(run);
}

void World::stopRoutines(const Component& owner) {
    for (const auto& run : m_routines)
        if (run->owner == &owner) run->ended = true;
}

// A routine started during this pass is reached by the loop too, but poll ignores a wait that
// began in the current frame.
void World::resumeRoutines() {
    // By index: a routine may start others.
    for (size_t i = 0; i < m_routines.size(); ++i) m_routines[i]->poll();
}

void World::endStep() {
    // By index, since destroying a node may append more doomed nodes; those go in this same pass.
    for (size_t i = 0; i < m_doomed.size(); ++i)
        if (Node* node = m_doomed[i]) node->destroyNow();
    m_doomed.clear();

    // A routine's locals go before its owner does. Destructors may start routines and destroy more, so every list is
    // put in order before any of them runs.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    for (auto& run : m_routines)
        if (!run->isRunning()) ended.push_back(std::move(run));
    std::erase(m_routines, nullptr);
    ended.clear();

    while (!m_graveyard.empty()) {
        for (HookList* list : {&m_fixedTickers, &m_tickers, &m_lateTickers, &m_debugUis})
            std::erase_if(*list, [](const Component* component) { return component->isExpired(); });
        // The exchange empties the graveyard first, so whatever a destructor buries lands in a
        // fresh list and is handled by the next turn, after the hook lists have been purged again.
        for (auto& object : std::exchange(m_graveyard, {})) object.reset();
    }
}

void World::destroyRoots(bool alsoKept) {
    // The newest go first, so that a manager outlasts what was made with its help.
    const std::vector<Node*> nodes = rootNodes();
    // A node that has gained a parent since the list was taken is no longer a root and is passed
    // over.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        if (!(*node)->m_parent && (alsoKept || !(*node)->m_kept)) (*node)->destroyNow();
}

bool World::loadScene(const std::string& name) {
    const auto scene = scenes.find(name);
    if (scene == scenes.end()) {
        log::error("can't find scene:{}", name);
        return false;
    }
    destroyRoots(false);
    sceneName = scene->first;
    scene->second();
    std::erase_if(sceneListeners, [](const SceneListener& listener) { return !listener.owner; });
    // Walks a copy because a listener may subscribe another, which could move the vector; the
    // newcomer waits for the next load. The owner is tested again since an earlier listener may
    // have destroyed it.
    for (const SceneListener& listener : std::vector(sceneListeners))
        if (listener.owner) listener.call();
    return true;
}

void World::shutDown() {
    for (Node* root : rootNodes())
        for (Component* component : root->componentsInTree(Search::All))
            if (!component->isExpired()) component->quitting();
    destroyRoots(false);
    endStep();
    // Kept roots go last. The loop repeats because destruction may create new roots.
    while (!roots.empty()) {
        destroyRoots(true);
        endStep();
    }
}

uint64_t frameCount() {
    return World::get().frame;
}

float gameTime() {
    return static_cast<float>(frameCount()) * STEP_SECONDS;
}

void registerScene(std::string name, std::function<void()> build) {
    World::get().scenes[std::move(name)] = std::move(build);
}

bool loadScene(const std::string& name) {
    return World::get().loadScene(name);
}

const std::string& sceneName() {
    return World::get().sceneName;
}

void onSceneLoaded(Component& owner, std::function<void()> listener) {
    World::get().sceneListeners.push_back({&owner, std::move(listener)});
}

std::vector<Node*> rootNodes() {
    std::vector<Node*> nodes;
    for (const auto& root : World::get().roots) nodes.push_back(root.get());
    return nodes;
}

size_t nodeCount() {
    size_t count = 0;
    for (Node* root : rootNodes()) count += root->subtree(Search::All).size();
    return count;
}

void quit(int status) {
    auto& exitStatus = World::get().exitStatus;
    // Tests whether a status is present, not its value: after quit(0), a later quit(1) changes
    // nothing.
    if (!exitStatus) exitStatus = status;
}

}  // namespace engine
