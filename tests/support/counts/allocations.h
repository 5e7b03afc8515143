#pragma once

#include <cstddef>

namespace brisel::test {

/// How often this thread has called `new`. A program that asks counts through an `operator new` of its own; the
/// other threads, which come and go with the machine's devices, leave the figure alone. Under the sanitizers, which
/// bring their own allocator, nothing is counted, and the tests that count are left out.
size_t allocationCount();

/// How often `work` calls `new`.
size_t allocationsOf(const auto& work) {
    const size_t before = allocationCount();
    work();
    return allocationCount() - before;
}

}  // namespace brisel::test
