#pragma once

#include <benchmark/benchmark.h>

#include <string>

/// A figure is printed beside its target, and the program fails when one is above it.
namespace brisel::test {

inline const std::string LIMIT_PREFIX = "at_most:";

/// The time in milliseconds that one iteration may take.
inline void setTarget(benchmark::State& state, double milliseconds) {
    state.counters["target_ms"] = milliseconds;
}

/// Any other figure, and the most that it may be.
inline void report(benchmark::State& state, const std::string& name, double figure, double limit) {
    state.counters[name] = figure;
    state.counters[LIMIT_PREFIX + name] = limit;
}

/// How often the program has called `new`.
size_t allocationCount();

/// Times a frame that has run before and must allocate no more.
void measureWarm(benchmark::State& state, const auto& frame) {
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = allocationCount();
        frame();
        allocations += allocationCount() - before;
    }
    report(state, "allocations", static_cast<double>(allocations), 0.0);
}

}  // namespace brisel::test
