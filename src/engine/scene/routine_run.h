#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A started routine, with the chain of routines that it awaits and what the innermost one waits for.
struct RoutineRun {
    enum class Wait { Nothing, Time, Condition };

    RoutineRun(Component& component, Routine routine);

    bool isRunning() const { return !ended && owner; }
    /// Runs on until the next wait.
    void resume();
    /// Resumes when the wait is over. Called once in a step.
    void poll();
    void beginWait(Wait kind);

    Ref<Component> owner;
    Routine outermost;
    Routine::Frame innermost;
    bool ended = false;

    Wait wait = Wait::Nothing;
    uint64_t waitingSince = 0;
    float duration = 0.0f;
    std::function<bool()> condition;
};

}  // namespace engine
