/*
 * Ends tasks and runs a manager's ordered list of them. A tick makes the update pass, then the
 * late pass, and disposes last, so a task terminated midway is skipped from then on but stays in
 * the list until both passes are over.
 */
#include "characters/task/task.h"

#include <algorithm>

namespace brisel {

void CTask::terminate() {
    if (m_bTerminate) return;
    // Raised before release(), so a release() that calls terminate() again returns at once.
    m_bTerminate = true;
    release();
    expireRefs();
}

CTask& CTaskMgr::append(std::unique_ptr<CTask> task) {
    // With priorities 1, 3, 3 in the list, a new 3 goes in at index 1, ahead of its equals.
    const auto place =
        std::ranges::find_if(m_aTask, [&](const auto& other) { return other->priority() >= task->priority(); });
    return **m_aTask.insert(place, std::move(task));
}

void CTaskMgr::runPass(void (CTask::*step)()) {
    if (m_bSleep) return;
    // By index, because a task may make others. The one that did so moves back and gets a second turn.
    for (size_t i = 0; i < m_aTask.size(); ++i) {
        CTask& task = *m_aTask[i];
        if (!task.isTerminate() && !task.sleep()) (task.*step)();
    }
}

void CTaskMgr::dispose() {
    for (std::unique_ptr<CTask>& task : m_aTask) {
        if (task->isTerminate()) engine::retire(std::move(task));
    }
    std::erase(m_aTask, nullptr);
}

void CTaskMgr::release() {
    for (size_t i = 0; i < m_aTask.size(); ++i) m_aTask[i]->terminate();
    dispose();
}

void CTaskMgr::created() {
    engine::onSceneLoaded(*this, [this] { release(); });
}

void CTaskMgr::tick() {
    update();
    lateUpdate();
    dispose();
}

}  // namespace brisel
