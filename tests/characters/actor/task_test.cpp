/*
 * Checks the order in which the task manager runs its tasks by letting each write a letter into a
 * shared diary. A frame steps the engine once and takes the diary away, so each expected string
 * covers one frame alone.
 */
#include "characters/task/task.h"

#include <gmock/gmock.h>

#include "engine/engine.h"

namespace brisel::test {
namespace {

/// Writes its letter into a diary: small for an update, capital for a late update.
struct LetterTask : CTask {
    LetterTask(CTaskMgr& mgr, int priority, char name, std::string& book)
        : CTask(&mgr, priority), letter(name), diary(book) {}

    void update() override {
        diary += letter;
        // Emptied before the call, so a second update in the same frame does not run it again.
        if (once) std::exchange(once, nullptr)();
    }
    void lateUpdate() override { diary += static_cast<char>(std::toupper(letter)); }
    void release() override { diary += '!'; }

    char letter;
    std::string& diary;
    std::function<void()> once;
};

class Tasks : public testing::Test {
protected:
    LetterTask& add(char letter, int priority = 0) { return m_mgr.make<LetterTask>(priority, letter, m_diary); }
    std::string frame() {
        m_engine.step();
        return std::exchange(m_diary, {});
    }

    // Declared before the engine and so destroyed after it: tasks released at the end can still
    // write here.
    std::string m_diary;
    engine::Engine m_engine;
    CTaskMgr& m_mgr = Node::create("tasks").addComponent<CTaskMgr>();
};

TEST_F(Tasks, RunByPriorityAndTheNewestFirst) {
    add('a');
    add('b').setSleep(true);
    add('c', -1);
    add('d', 5);
    add('e');
    // Priority -1 comes before 0 and 5 last; among equals e is newer than a. The sleeping b gets
    // neither update, and the late ones follow when all updates are done.
    EXPECT_EQ(frame(), "ceadCEAD");
}

TEST_F(Tasks, OneThatEndsInItsUpdateIsReleasedOnceAndGetsNoLateUpdate) {
    add('a');
    const Ref<LetterTask> doomed = &add('b');
    doomed->once = [task = doomed.get()] {
        task->terminate();
        task->terminate();
    };
    // The second terminate() adds no second '!'.
    EXPECT_EQ(frame(), "b!aA");
    EXPECT_FALSE(doomed);
    EXPECT_EQ(m_mgr.tasks().size(), 1u);
}

TEST_F(Tasks, MakingATaskInAPassGivesTheMakerASecondTurn) {
    add('a').once = [this] { add('b'); };
    // The new b goes in front of a, so the pass meets a again. In this frame b gets only its late
    // update.
    EXPECT_EQ(frame(), "aaBA");
    EXPECT_EQ(frame(), "baBA");
}

}  // namespace
}  // namespace brisel::test
