/*
 * Counts the allocations made while effects run, to prove that frames need none once the buffers
 * have grown. Each test first builds its scene outside the counted part and then steps through 120
 * frames.
 */
#include "effects/effect_test.h"
#include "resources/textures/texture_resource.h"
#include "support/counts/allocations.h"
#include "support/counts/steady_scenes.h"

// The sanitizers bring their own allocator.
#ifndef __SANITIZE_ADDRESS__

namespace brisel::test {
namespace {

constexpr int FRAMES = 120;

TEST_F(Effects, WarmParticlesCubesAndTrailsAllocateNothing) {
    addParticles(A, Flag::Loop_Loop).m_span = 0.01f;
    addBillboard(B, Flag::Loop_Loop | Flag::TrajectoryAxis);
    load();
    // The cubes need a renderer and a sheet here; without a texture they would put nothing into
    // their mesh, and its growth would go untested.
    cubes().node().addComponent<engine::Renderer>();
    cubes().initialize(makeSheet());
    for (int i = 0; i < 10; ++i) dispatcher.play(A, emitter);
    dispatcher.play(B, emitter);

    const auto allocationsIn = [&](int frames) {
        return allocationsOf([&] {
            const Color32 shard{255, 128, 0, 255};
            for (int frame = 0; frame < frames; ++frame) {
                cubes().crash({&shard, 1}, {}, true, 3.0f, 5.0f);
                step();
            }
        });
    };
    // The first run warms the buffers and must come first. That it does allocate also shows that
    // the counter works, so the zero after it means something.
    EXPECT_GT(allocationsIn(FRAMES), 0u);
    EXPECT_EQ(allocationsIn(FRAMES), 0u);
}

// The benchmark's scene, with far more in the air than the one above.
TEST(EffectsAtFullLoad, FortyFountainsAndAllTheCubesAllocateNothingWhenWarm) {
    Fountains stage;
    EXPECT_EQ(allocationsOf([&] {
                  for (int frame = 0; frame < FRAMES; ++frame) stage.frame();
              }),
              0u);
    EXPECT_THAT(stage.log.problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace brisel::test

#endif
