#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

/// A coroutine that spreads work over steps. It does nothing until `Component::startRoutine` takes it or another
/// routine awaits it; then it runs at once, up to its first wait.
///
///     co_await nextFrame();
///     co_await seconds(0.5f);
///     co_await until([this] { return isLoaded(); });
///     co_await otherRoutine(argument);   // runs inside this one, and stops with it
///     co_await handle;                   // a routine that was started on its own
///
/// Take parameters by value. A lambda written inside a `co_await` expression may capture only `this` or by reference:
/// GCC 12 destroys by-value captures there twice.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<promise_type> caller;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Names a started routine. An empty handle counts as not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool isRunning() const;
    /// A routine that stops itself runs on to its next wait and ends there.
    void stop();

    bool await_ready() const { return !isRunning(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineRun> m_run;
};

struct [[nodiscard]] TimeWait {
    float duration;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}
};

struct [[nodiscard]] ConditionWait {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame waiter);
    void await_resume() const {}
};

/// Resumes in the next step.
inline TimeWait nextFrame() {
    return {0.0f};
}
/// Resumes in the first later step by which this much game time has passed.
inline TimeWait seconds(float duration) {
    return {duration};
}
/// Goes on at once when the condition holds; otherwise asks it again in every step.
inline ConditionWait until(std::function<bool()> condition) {
    return {std::move(condition)};
}

}  // namespace engine
