/*
 * Checks that an interrupted save leaves a game that can be continued, the money telling which
 * save was loaded. One test kills a forked copy of the game at a random moment while it saves over
 * and over. The other makes one write, fsync or rename fail, a call later each round, until a save
 * ends before reaching the failure. The wrappers share one countdown, which is negative, and so
 * idle, outside that second test.
 */
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "core/save/own_data.h"
#include "soak/soak.h"

namespace {

/// How many of the wrapped calls still succeed before one fails; negative for all.
int callsUntilFailure = -1;

// Fails once: from 2, two calls succeed, the third fails and leaves -1, so later calls succeed
// again.
bool failsNow() {
    if (callsUntilFailure < 0 || callsUntilFailure-- > 0) return false;
    errno = ENOSPC;
    return true;
}

}  // namespace

// The linker sends the engine's calls here.
extern "C" {
ssize_t __real_write(int file, const void* data, size_t size);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_write(int file, const void* data, size_t size) {
    // Short writes give a save many more points at which to fail.
    return failsNow() ? -1 : __real_write(file, data, callsUntilFailure < 0 ? size : std::min<size_t>(size, 256));
}
int __wrap_fsync(int file) {
    return failsNow() ? -1 : __real_fsync(file);
}
int __wrap_rename(const char* from, const char* to) {
    return failsNow() ? -1 : __real_rename(from, to);
}
}

namespace brisel::test {
namespace {

/// Runs in a copy of the game's process. The money counts the saves.
[[noreturn]] void saveForEver(std::atomic<int>& lastSaved) {
    for (;;) {
        COwnData::Instance()->addMoney(1);
        // _exit skips the exit handlers copied from the parent.
        if (COwnData::Instance()->save() != 0) _exit(1);
        lastSaved = COwnData::Instance()->money();
    }
}

TEST_P(Soak, AGameKilledWhileSavingContinuesFromTheOldSaveOrTheNew) {
    // Shared across fork, since the child's ordinary writes stay in its own copy of memory.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& lastSaved = *std::construct_at(static_cast<std::atomic<int>*>(shared));
    newGame();
    for (const int number : cases(16, 1000)) {
        Dice dice = beginCase(number, "killed");
        const int before = lastSaved = COwnData::Instance()->money();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) saveForEver(lastSaved);
        int status = 0;
        while (lastSaved == before) ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the game could not save";
        std::this_thread::sleep_for(std::chrono::microseconds(dice.below(20000)));
        kill(game, SIGKILL);
        // Once reaped, the child can no longer change the files or lastSaved.
        waitpid(game, &status, 0);

        restart();
        continueGame();
        // If save 8 took effect but the kill came while lastSaved was still 7, the difference is
        // 1.
        ASSERT_THAT(COwnData::Instance()->money() - lastSaved, testing::AnyOf(0, 1));
    }
    munmap(shared, sizeof(int));
}

using Saving = Play;

TEST_F(Saving, AFailureAtAnyPointLeavesTheOldSave) {
    newGame();
    int failedSaves = 0;
    for (int point = 0, old = 0;; ++point) {
        COwnData::Instance()->setMoney(point + 1);
        callsUntilFailure = point;
        const bool isSaved = COwnData::Instance()->save() == 0;
        // A failure that struck left -1; 0 or more means the save needed fewer calls.
        const bool hasFailed = std::exchange(callsUntilFailure, -1) < 0;
        EXPECT_EQ(log.take("No space left on device"), hasFailed ? 1u : 0u) << point;

        restart();
        continueGame();
        ASSERT_EQ(COwnData::Instance()->money(), isSaved ? point + 1 : old) << point;
        old = COwnData::Instance()->money();
        failedSaves += !isSaved;
        if (!hasFailed) break;
    }
    EXPECT_GE(failedSaves, 3);
}

}  // namespace
}  // namespace brisel::test
