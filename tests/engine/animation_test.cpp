/*
 * Plays short clips that slide one bone along x and reads the pose back from the bone's local
 * position. Clips are added by name, started with play() or crossFade(), and moved on by advance()
 * with a chosen time or by a step of the engine. An event at time 0 of each clip counts how often
 * its beginning is passed.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace engine {
namespace {

struct EventCounter : Component, ClipEventReceiver {
    void onClipEvent(const ClipEvent&) override { ++count; }
    int count = 0;
};

class Animation : public testing::Test {
protected:
    /// One second in which the bone goes from one x to another, with an event at its beginning.
    AnimationState& addSlide(const char* name, float from, float to, WrapMode wrap, const char* moved = "bone") {
        // Two keys a second apart make x linear in time: a slide from 0 to 8 stands at 2 after
        // 0.25 s.
        const Track track{moved, {{0.0f, {from, 0, 0}}, {1.0f, {to, 0, 0}}}};
        return animator.addClip(std::make_shared<Clip>(Clip{name, 1.0f, wrap, {track}, {{0.0f, "Step"}}}));
    }
    float x() const { return bone.localPosition().x; }

    // Members are built in this order: nodes need the engine, and the counter and the bone hang on
    // the animator's node.
    Engine engine;
    Animator& animator = Node::create("figure").addComponent<Animator>();
    EventCounter& events = animator.node().addComponent<EventCounter>();
    Node& bone = Node::create("bone", &animator.node());
};

TEST_F(Animation, EachWrapModeEndsInItsOwnWay) {
    struct Case {
        const char* name;
        WrapMode wrap;
        float speed, time, x;
        bool enabled;
        int events;
    };
    // Nine advances of 0.25 s make 2.25 s, exact in binary, so plain equality holds. Loop lets
    // time run on and wraps the pose: 0.25 * 8 = 2, or 0.75 * 8 = 6 backwards, with the event at
    // 0, 1 and 2. Hold also runs on but keeps the last pose. Once resets its time and disables
    // itself, leaving the bone at 8. At speed 0 the event never fires.
    for (const Case& c : {Case{"once", WrapMode::Once, 1, 0, 8, false, 1},
                          Case{"loop", WrapMode::Loop, 1, 2.25f, 2, true, 3},
                          Case{"back", WrapMode::Loop, -1, -2.25f, 6, true, 3},
                          Case{"hold", WrapMode::Hold, 1, 2.25f, 8, true, 1},
                          Case{"still", WrapMode::Hold, 0, 0, 0, true, 0}}) {
        AnimationState& state = addSlide(c.name, 0, 8, c.wrap);
        state.speed = c.speed;
        events.count = 0;
        animator.play(c.name);
        for (int i = 0; i < 9; ++i) animator.advance(0.25f);
        EXPECT_EQ(std::tuple(state.time, x(), state.enabled, events.count), std::tuple(c.time, c.x, c.enabled, c.events))
            << c.name;
    }
}

TEST_F(Animation, ACrossFadeBlendsOneLayerUnderAnAdditiveClip) {
    addSlide("a", 4, 4, WrapMode::Loop);
    addSlide("b", 8, 8, WrapMode::Loop);
    AnimationState& flinch = addSlide("flinch", 100, 102, WrapMode::Once);
    flinch.layer = 10;
    flinch.additive = true;
    animator.play("flinch");
    // This does not stop the flinch, which plays on another layer.
    animator.play("a");
    animator.crossFade("b", 1.0f);
    animator.advance(0.25f);
    // A quarter of the fade gives 0.75 * 4 + 0.25 * 8 = 5. The additive clip adds just its change
    // since its first key, 100.5 - 100 = 0.5.
    EXPECT_FLOAT_EQ(x(), 5.5f);

    animator.advance(1.0f);
    animator.advance(0.25f);
    EXPECT_FLOAT_EQ(x(), 8.0f);
    EXPECT_FALSE(animator.isPlaying("a") || animator.isPlaying("flinch"));
}

TEST_F(Animation, DisablingFreezesAndAClipThatLeavesABoneAloneRestsIt) {
    addSlide("a", 0, 60, WrapMode::Hold);
    addSlide("other", 0, 0, WrapMode::Hold, "");
    animator.play("a");
    engine.step();
    animator.setEnabled(false);
    engine.step();
    // One step moves the bone by 60 / 60 = 1; the second, with the animator disabled, adds
    // nothing.
    EXPECT_FLOAT_EQ(x(), 1.0f);

    animator.play("other");
    // sample() poses the bones without moving time on, even while the animator is disabled.
    animator.sample();
    EXPECT_EQ(x(), 0.0f);
}

}  // namespace
}  // namespace engine
