/*
 * Replaces the global operator new and delete with ones over malloc and free, and adds one to a
 * thread-local figure for each call of new; delete leaves that figure as it is.
 */
#include "support/counts/allocations.h"

#include <cstdlib>
#include <new>

namespace brisel::test {
namespace {
thread_local size_t g_allocations = 0;
}

size_t allocationCount() {
    return g_allocations;
}

}  // namespace brisel::test

#ifndef __SANITIZE_ADDRESS__

[[gnu::noinline]] void* operator new(size_t bytes) {
    ++brisel::test::g_allocations;
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
