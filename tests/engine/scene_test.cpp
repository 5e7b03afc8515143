/*
 * Runs a real engine step by step and compares the order of hooks, routine steps and scene changes
 * with an expected list. Test components and routines write to one global list, so their
 * interleaving shows in a single sequence. Reading that list through takeCalls also empties it, so
 * a comparison covers what happened since the previous read. The remaining tests look at state
 * instead: weak references, transforms under a changed parent, and copies of a node tree. The
 * engine is held in an optional, which lets a test shut it down early and see which hooks that
 * sets off.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/light.h"
#include "engine/render/water.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> takeCalls() {
    return std::exchange(calls, {});
}

/// Notes every hook, after the name of its node.
struct Witness : Component {
    void note(const char* hook) {
        calls.push_back(node().name() + "." + hook);
        // The callback runs after the hook is noted, so whatever it causes comes later in the list
        // than the hook itself.
        if (onHook) onHook(hook);
    }
    void created() override { note("created"); }
    void activated() override { note("activated"); }
    void deactivated() override { note("deactivated"); }
    void started() override { note("started"); }
    void fixedTick() override { note("fixedTick"); }
    void tick() override { note("tick"); }
    void lateTick() override { note("lateTick"); }
    void quitting() override { note("quitting"); }
    void destroyed() override { note("destroyed"); }

    std::function<void(std::string_view)> onHook;
};

// A lower order runs first: in a step this component comes before a plain Witness that was created
// earlier.
struct EarlyWitness : Witness {
    int tickOrder() const override { return -1; }
};

// Notes its name before the first wait, so startRoutine itself already yields one entry, ahead of
// any step. The name is taken by value because the coroutine frame keeps it after the caller's
// temporary is gone.
Routine noteEveryStep(std::string name) {
    for (;;) {
        calls.push_back(name);
        co_await nextFrame();
    }
}

class Scene : public testing::Test {
protected:
    // The list outlives a test, so anything the previous one left unread is dropped. The engine
    // member has already been constructed when this body runs.
    Scene() { calls.clear(); }

    template <class T = Witness>
    static T& witness(const char* name, Node* parent = nullptr) {
        return Node::create(name, parent).addComponent<T>();
    }

    std::optional<Engine> engine{std::in_place};
};

TEST_F(Scene, AStepCallsTheHooksInOrder) {
    Witness& a = witness("a");
    witness<EarlyWitness>("b");
    a.startRoutine(noteEveryStep("routine"));
    EXPECT_THAT(takeCalls(), ElementsAre("a.created", "a.activated", "b.created", "b.activated", "routine"));

    // Unlike destroyNow, this waits: the node still gets every hook of the coming step, and its
    // routine runs once more, before deactivated and destroyed close the list.
    a.node().destroy();
    engine->step();
    EXPECT_THAT(takeCalls(), ElementsAre("b.started", "a.started", "b.fixedTick", "a.fixedTick", "b.tick", "a.tick",
                                         "routine", "b.lateTick", "a.lateTick", "a.deactivated", "a.destroyed"));
    engine.reset();
    EXPECT_THAT(takeCalls(), ElementsAre("b.quitting", "b.deactivated", "b.destroyed"));
}

TEST_F(Scene, AComponentStartsOnceAndOnlyUnderActiveParents) {
    Node& parent = Node::create("parent");
    parent.setActive(false);
    // Being created doesn't depend on the parent, but activated and started do, so one entry is
    // all that a step under an inactive parent gives.
    Witness& child = witness("c", &parent);
    engine->step();
    EXPECT_THAT(takeCalls(), ElementsAre("c.created"));

    parent.setActive(true);
    // Switching off and on again before the first step gives a second activated, yet the step that
    // follows calls started once.
    child.setEnabled(false);
    child.setEnabled(true);
    engine->step();
    EXPECT_THAT(takeCalls(), ElementsAre("c.activated", "c.deactivated", "c.activated", "c.started", "c.fixedTick",
                                         "c.tick", "c.lateTick"));
    parent.setActive(false);
    engine->step();
    EXPECT_THAT(takeCalls(), ElementsAre("c.deactivated"));
}

TEST_F(Scene, DestructionInsideAHookTakesEffectAtOnceAndKeepsTheMemory) {
    Witness& parent = witness("p");
    Witness& child = witness("c", &parent.node());
    const Ref<Node> node = &child.node();
    const Ref<Component> component = &parent;
    // Destroys the child from within its own fixedTick, and the parent from within the child's
    // destroyed, so the calls nest. This function object is a member of the destroyed child, and
    // the name is read from the child's node afterwards, so the memory of both must last until the
    // hook has returned.
    child.onHook = [&](std::string_view hook) {
        if (hook == "fixedTick") child.node().destroyNow();
        if (hook != "destroyed") return;
        parent.node().destroyNow();
        EXPECT_TRUE(node.isDestroyed() && !component);
        EXPECT_EQ(child.node().name(), "c");
    };
    takeCalls();
    engine->step();
    EXPECT_THAT(takeCalls(), ElementsAre("p.started", "c.started", "p.fixedTick", "c.fixedTick", "c.deactivated",
                                         "c.destroyed", "p.deactivated", "p.destroyed"));
    EXPECT_EQ(nodeCount(), 0u);
    // A reference that was never set is empty but doesn't count as destroyed, which keeps
    // "nothing" apart from "gone".
    EXPECT_FALSE(Ref<Node>().isDestroyed());
}

TEST_F(Scene, RefsFollowInterfacesAndPooledObjects) {
    // Has no tie to Tracked by itself. The two meet only in the complete object, so a Ref made
    // from this interface has to find the tracked part from there.
    struct Interface {
        virtual ~Interface() = default;
    };
    struct Pooled : Interface, Tracked {};
    auto object = std::make_unique<Pooled>();
    const Ref<Interface> first = object.get();
    // Cuts off the references handed out so far while the object lives on, as a pool needs before
    // it gives the object to a new user. References taken later are valid until the object is
    // retired.
    object->renewRefs();
    const Ref<Interface> second = object.get();
    EXPECT_FALSE(first);
    EXPECT_EQ(second, object.get());
    retire(std::move(object));
    EXPECT_TRUE(second.isDestroyed());
}

TEST_F(Scene, LoadingKeepsWhatIsMarkedAndTellsListenersBeforeTheStart) {
    Witness& kept = witness("kept");
    kept.node().keepAcrossScenes();
    // Disabled, so that its own tick hooks stay out of the list while it still owns the listener
    // below.
    kept.setEnabled(false);
    witness("old");
    onSceneLoaded(kept, [] { calls.push_back("loaded"); });
    registerScene("next", [] { witness("new"); });
    takeCalls();

    loadScene("next");
    engine->step();
    // Cuts off the tick hooks that the new node gets in the same step. With fewer than six calls
    // this would pad the list with empty strings, and the comparison would fail.
    calls.resize(6);
    EXPECT_THAT(takeCalls(), ElementsAre("old.deactivated", "old.destroyed", "new.created", "new.activated", "loaded",
                                         "new.started"));
    EXPECT_EQ(nodeCount(), 2u);
}

TEST_F(Scene, ReparentingKeepsThePlaceAndScaleZeroGivesNoNaN) {
    Node& parent = Node::create("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEuler({0, 90, 0});
    parent.setLocalScale(Vec3(2));
    Node& child = Node::create("child");
    child.setPosition({12, 1, 0});
    child.setParent(&parent);
    // The child lies (2, 1, 0) from the parent. Undoing the turn of 90 degrees gives (0, 1, 2),
    // and halving for the scale gives (0, 0.5, 1).
    EXPECT_LT(distance(child.localPosition(), Vec3(0, 0.5f, 1)), 1e-5f);
    EXPECT_LT(distance(child.forward(), VEC3_FORWARD), 1e-5f);
    EXPECT_NEAR(child.localScale().x, 0.5f, 1e-5f);

    // A height scale of zero flattens the child to the parent's height of 0. The way back into
    // local space would then divide by zero, and the result must still be finite.
    parent.setLocalScale({2, 0, 2});
    EXPECT_EQ(child.position().y, 0.0f);
    EXPECT_TRUE(std::isfinite(length(child.toLocal({1, 2, 3}))));
}

TEST_F(Scene, ACopyTakesTheSettingsOfTheEnginesComponentsAndMayGoInsideItsOriginal) {
    Node& original = Node::create("lamp");
    auto& light = original.addComponent<Light>();
    light.kind = Light::Kind::Point;
    light.color = COLOR_BLACK;
    light.range = 3;
    light.layers = layerBit(4);
    auto& sound = original.addComponent<AudioSource>();
    sound.clip = AudioClip::fromSamples("hum", std::vector<float>(10));
    sound.volume = 0.25f;
    sound.loop = true;
    original.addComponent<Water>().setMode(WaterMode::Refractive);
    AnimationState& swing = original.addComponent<Animator>().addClip(std::make_shared<Clip>(Clip{"swing"}));
    swing.speed = -2;
    swing.layer = 1;
    Node& inside = Node::create("inside", &Node::create("shade", &original));

    // The target lies inside the tree being copied. The copy has to hold the tree as it was
    // before, or it would contain itself: three nodes become six.
    Node& copy = original.instantiate(&inside);
    const auto& lightCopy = *copy.component<Light>();
    EXPECT_EQ(std::tuple(lightCopy.kind, lightCopy.color, lightCopy.range, lightCopy.layers),
              std::tuple(Light::Kind::Point, COLOR_BLACK, 3.0f, layerBit(4)));
    const auto& soundCopy = *copy.component<AudioSource>();
    EXPECT_EQ(std::tuple(soundCopy.clip, soundCopy.volume, soundCopy.loop), std::tuple(sound.clip, 0.25f, true));
    EXPECT_EQ(copy.component<Water>()->mode(), WaterMode::Refractive);
    const AnimationState& swingCopy = *copy.component<Animator>()->state("swing");
    EXPECT_EQ(std::pair(swingCopy.speed, swingCopy.layer), std::pair(-2.0f, 1));
    EXPECT_EQ(nodeCount(), 6u);
    // The search starts at the copy and finds the copied "inside", not the original one that the
    // copy hangs under.
    EXPECT_EQ(&copy.child(0).child(0), copy.find("inside"));
}

Routine waitThenNote(float duration) {
    co_await seconds(duration);
    calls.push_back(std::to_string(frameCount()));
}

// The flag is read through a pointer to the test's local variable, which must outlive the routine.
// Awaiting a routine directly runs it as part of this one, while awaiting a handle waits for one
// that runs by itself.
Routine chain(const bool* go, RoutineHandle other) {
    co_await waitThenNote(0.5f);
    co_await until([] { return true; });
    co_await until([&] { return *go; });
    calls.push_back("go");
    co_await other;
    calls.push_back("done");
}

TEST_F(Scene, RoutinesWaitForTimeConditionsAndOneAnother) {
    auto& owner = Node::create("owner").addComponent<Component>();
    bool go = false;
    // The inner startRoutine is evaluated first, so the one-second wait is already running when
    // the chain begins.
    const RoutineHandle handle = owner.startRoutine(chain(&go, owner.startRoutine(waitThenNote(1.0f))));
    for (int i = 1; i <= 60; ++i) {
        go = i >= 40;
        engine->step();
    }
    // A step lasts a sixtieth of a second here, so 0.5 seconds end in frame 30. The flag turns
    // true in step 40, and the other routine ends in frame 60, which lets the chain finish in that
    // same step.
    EXPECT_THAT(takeCalls(), ElementsAre("30", "go", "60", "done"));
    EXPECT_FALSE(handle.isRunning());
}

// The shared pointer lives in the coroutine frame, so its use count tells whether the frame has
// been freed. The frame must survive the call of end, because the next line still reads from it.
Routine endItself(std::function<void()> end, std::shared_ptr<int> held) {
    co_await nextFrame();
    end();
    calls.push_back("runs on " + std::to_string(*held));
    co_await nextFrame();
    calls.push_back("too far");
}

TEST_F(Scene, ARoutineThatStopsItselfOrLosesItsOwnerEndsAtItsNextWait) {
    auto& owner = Node::create("owner").addComponent<Component>();
    const auto held = std::make_shared<int>(1);
    // Declared before it is assigned because the lambda refers to it. The routine calls that
    // lambda only after its first wait, when the assignment is done.
    RoutineHandle handle;
    handle = owner.startRoutine(endItself([&] { handle.stop(); }, held));
    owner.startRoutine(endItself([&] { owner.node().destroyNow(); }, held));
    // Notes nothing: the routine before it destroys their common owner in the same step, before
    // this one gets its turn.
    owner.startRoutine(endItself([] {}, held));
    engine->step();
    EXPECT_THAT(takeCalls(), ElementsAre("runs on 1", "runs on 1"));
    // All three frames have let go of their copies by the end of the step, so the test's own
    // pointer is the last.
    EXPECT_EQ(held.use_count(), 1);
    engine->step();
    EXPECT_THAT(takeCalls(), IsEmpty());
}

}  // namespace
}  // namespace engine
