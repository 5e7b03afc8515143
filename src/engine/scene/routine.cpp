#include "engine/scene/routine.h"

#include "engine/scene/routine_run.h"
#include "engine/scene/scene.h"

namespace engine {

RoutineRun::RoutineRun(Component& component, Routine routine)
    : owner(&component), outermost(std::move(routine)), innermost(outermost.m_frame) {
    innermost.promise().run = this;
}

// Entering and leaving an inner routine both come back to this loop, so the stack stays flat.
void RoutineRun::resume() {
    wait = Wait::Nothing;
    while (innermost && wait == Wait::Nothing) {
        innermost.resume();
        if (innermost.done()) innermost = innermost.promise().caller;
    }
    if (!innermost) ended = true;
}

void RoutineRun::poll() {
    if (!isRunning() || waitingSince == frameCount()) return;
    // The margin keeps a whole number of steps, such as 0.5 s, from being rounded up to one more.
    const float waited = static_cast<float>(frameCount() - waitingSince) * STEP_SECONDS + 1e-5f;
    const bool over = wait == Wait::Time ? waited >= duration : condition();
    if (over && isRunning()) resume();
}

void RoutineRun::beginWait(Wait kind) {
    wait = kind;
    waitingSince = frameCount();
}

void Routine::await_suspend(Frame caller) {
    RoutineRun* run = caller.promise().run;
    m_frame.promise().run = run;
    m_frame.promise().caller = caller;
    run->innermost = m_frame;
}

void TimeWait::await_suspend(Routine::Frame waiter) const {
    RoutineRun& run = *waiter.promise().run;
    run.duration = duration;
    run.beginWait(RoutineRun::Wait::Time);
}

void ConditionWait::await_suspend(Routine::Frame waiter) {
    RoutineRun& run = *waiter.promise().run;
    run.condition = std::move(condition);
    run.beginWait(RoutineRun::Wait::Condition);
}

bool RoutineHandle::isRunning() const {
    const auto run = m_run.lock();
    return run && run->isRunning();
}

void RoutineHandle::stop() {
    if (const auto run = m_run.lock()) run->ended = true;
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    until([awaited = *this] { return !awaited.isRunning(); }).await_suspend(waiter);
}

}  // namespace engine
