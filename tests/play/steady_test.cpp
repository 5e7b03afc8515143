#include "engine/scene/scene.h"
#include "support/counts/allocations.h"
#include "support/counts/steady_scenes.h"
#include "support/play.h"

namespace brisel::test {
namespace {

// The benchmarks time these. What they count does not vary with the machine and is held here: the allocations only
// without the sanitizers, which bring their own allocator.
#ifndef __SANITIZE_ADDRESS__
TEST_F(Play, StandingInTheTownAllocatesNothing) {
    EXPECT_EQ(allocationsStandingInTheTown(*this), 0u);
}
#endif

TEST_F(Play, TheLaunchReachesTheTitleInFourSecondsAndAFrameForEachPackage) {
    leaveUndrawn(*this);
    toTitle();
    EXPECT_LE(engine::frameCount(), static_cast<uint64_t>(launchFrameLimit()));
}

}  // namespace
}  // namespace brisel::test
