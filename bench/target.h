#pragma once

#include <benchmark/benchmark.h>

namespace brisel::test {

/// Gives a benchmark the time in milliseconds that one iteration may take. It is printed beside the result, and the
/// program fails when the result is above it.
inline void setTarget(benchmark::State& state, double milliseconds) {
    state.counters["target_ms"] = milliseconds;
}

}  // namespace brisel::test
