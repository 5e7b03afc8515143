/*
 * Times one warm frame of the ThousandQuads scene against the shared reference and allows it no
 * allocations.
 */
#include "support/counts/steady_scenes.h"
#include "target.h"

namespace brisel::test {
namespace {

void ThousandSpriteQuads(benchmark::State& state) {
    ThousandQuads quads;
    const auto frame = [&] { quads.frame(); };
    measureWarm(state, frame, 0.29);
}
BENCHMARK(ThousandSpriteQuads)->Iterations(1);

}  // namespace
}  // namespace brisel::test
