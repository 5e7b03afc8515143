#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/prelude.h"

namespace brisel {

class CTaskMgr;

/// Work that runs once per frame until it is terminated. A `Ref` to it reads as null from then on.
class CTask : public engine::Tracked {
public:
    CTask(CTaskMgr* mgr, int priority) : m_mgr(mgr), m_priority(priority) {}
    CTask(const CTask&) = delete;
    CTask& operator=(const CTask&) = delete;

    virtual void update() {}
    virtual void lateUpdate() {}
    /// Runs once, when the task is terminated.
    virtual void release() {}
    virtual bool sleep() const { return m_bSleep; }
    virtual void setSleep(bool sleep) { m_bSleep = sleep; }

    /// The only way that a task ends. Its memory lives to the end of the step.
    void terminate();

    bool isTerminate() const { return m_bTerminate; }
    int priority() const { return m_priority; }
    CTaskMgr* mgr() const { return m_mgr; }

private:
    CTaskMgr* m_mgr;
    bool m_bSleep = false;
    bool m_bTerminate = false;
    int m_priority;
};

/// Owns tasks and runs them by ascending priority, the newest first among equals.
class CTaskMgr : public Component {
public:
    /// Constructs a task with this manager as its first argument, and appends it.
    template <class Task, class... Args>
    Task& make(Args&&... args) {
        return static_cast<Task&>(append(std::make_unique<Task>(*this, std::forward<Args>(args)...)));
    }
    CTask& append(std::unique_ptr<CTask> task);

    void update() { runPass(&CTask::update); }
    void lateUpdate() { runPass(&CTask::lateUpdate); }
    /// Drops the terminated tasks.
    void dispose();
    /// Terminates and drops every task.
    virtual void release();

    const std::vector<std::unique_ptr<CTask>>& tasks() const { return m_aTask; }
    bool sleep() const { return m_bSleep; }
    void setSleep(bool sleep) { m_bSleep = sleep; }

    void created() override;
    void tick() override;

private:
    void runPass(void (CTask::*step)());

    std::vector<std::unique_ptr<CTask>> m_aTask;
    bool m_bSleep = false;
};

}  // namespace brisel
