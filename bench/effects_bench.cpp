/*
 * Times one warm frame of the Fountains scene against the shared reference and requires that it
 * allocates nothing.
 */
#include <benchmark/benchmark.h>

#include "support/counts/steady_scenes.h"
#include "target.h"

namespace brisel::test {
namespace {

void StepParticlesAndCubes(benchmark::State& state) {
    Fountains stage;
    const auto frame = [&] { stage.frame(); };
    measureWarm(state, frame, 1.4);
}
BENCHMARK(StepParticlesAndCubes)->Iterations(1);

}  // namespace
}  // namespace brisel::test
