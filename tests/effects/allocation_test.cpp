#include <cstdlib>
#include <new>

#include "effects/effect_test.h"
#include "resources/textures/texture_resource.h"

// The sanitizers bring their own allocator.
#ifndef __SANITIZE_ADDRESS__

namespace {
thread_local size_t g_allocations = 0;
}

[[gnu::noinline]] void* operator new(size_t bytes) {
    ++g_allocations;
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace brisel::test {

TEST_F(Effects, WarmParticlesCubesAndTrailsAllocateNothing) {
    addParticles(A, Flag::Loop_Loop).m_span = 0.01f;
    addBillboard(B, Flag::Loop_Loop | Flag::TrajectoryAxis);
    load();
    cubes().node().addComponent<engine::Renderer>();
    cubes().initialize(makeSheet());
    for (int i = 0; i < 10; ++i) dispatcher.play(A, emitter);
    dispatcher.play(B, emitter);

    const auto allocationsIn = [&](int frames) {
        const size_t before = g_allocations;
        const Color32 shard{255, 128, 0, 255};
        for (int frame = 0; frame < frames; ++frame) {
            cubes().crash({&shard, 1}, {}, true, 3.0f, 5.0f);
            step();
        }
        return g_allocations - before;
    };
    EXPECT_GT(allocationsIn(120), 0u);
    EXPECT_EQ(allocationsIn(120), 0u);
}

}  // namespace brisel::test

#endif
