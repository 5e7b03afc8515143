#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "reference.h"
#include "support/counts/allocations.h"

/// A figure is printed beside its target, and the program fails when one is above it. A time is judged as a ratio to
/// a reference measured in the same run, so that a target holds on a slower machine and on a faster one alike.
namespace brisel::test {

inline const std::string LIMIT_PREFIX = "at_most:";
/// What a ratio stands for on this machine, in milliseconds.
inline const std::string HERE_PREFIX = "ms_here:";
inline const std::string REFERENCES = "references";

/// Any other figure, and the most that it may be.
inline void report(benchmark::State& state, const std::string& name, double figure, double limit) {
    state.counters[name] = figure;
    state.counters[LIMIT_PREFIX + name] = limit;
}

/// A time as so many times a reference that took `referenceMilliseconds` here.
inline void reportRatio(benchmark::State& state, const std::string& name, double milliseconds,
                        double referenceMilliseconds, double limit) {
    report(state, name, milliseconds / referenceMilliseconds, limit);
    state.counters[HERE_PREFIX + name] = milliseconds;
}

/// The middle one, which is left alone by a few times that the rest of the machine lengthened.
inline double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

inline double millisecondsOf(const auto& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

/// The reference's time on the clock of the figure beside it. A run before the timed one brings its data into the
/// caches, as a frame of the game finds its own after the frame before.
inline double referenceMilliseconds(const auto& clock) {
    referenceWork().run();
    const double begin = clock();
    referenceWork().run();
    return clock() - begin;
}

inline double steadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Timing {
    double milliseconds = 0.0;
    double reference = 0.0;
};

/// Times `frame` in rounds, each a run of the reference and about as long of frames, so that the rest of the machine
/// weighs on both alike; answers the median of each.
inline Timing timeBesideReference(const auto& frame) {
    constexpr int FEWEST_ROUNDS = 31;
    constexpr int MOST_ROUNDS = 2000;
    constexpr double SHORTEST_MILLISECONDS = 500.0;
    const double reference = referenceMilliseconds(steadyMilliseconds);
    const double once = millisecondsOf(frame);
    const int framesInARound = static_cast<int>(std::clamp(std::ceil(reference / std::max(once, 1e-6)), 1.0, 1e5));

    std::vector<double> frames, references;
    double spent = 0.0;
    while (references.size() < FEWEST_ROUNDS || (spent < SHORTEST_MILLISECONDS && references.size() < MOST_ROUNDS)) {
        references.push_back(referenceMilliseconds(steadyMilliseconds));
        const double round = millisecondsOf([&] {
            for (int i = 0; i < framesInARound; ++i) frame();
        });
        frames.push_back(round / framesInARound);
        spent += references.back() + round;
    }
    return {median(frames), median(references)};
}

/// Judges the time of one call of `frame` against the reference. Register the benchmark with one iteration.
void setTarget(benchmark::State& state, const auto& frame, double limit) {
    Timing timing;
    for (auto _ : state) timing = timeBesideReference(frame);
    reportRatio(state, REFERENCES, timing.milliseconds, timing.reference, limit);
}

/// The same for a frame that has run before and must allocate no more.
void measureWarm(benchmark::State& state, const auto& frame, double limit) {
    size_t allocations = 0;
    const auto counted = [&] { allocations += allocationsOf(frame); };
    setTarget(state, counted, limit);
    report(state, "allocations", static_cast<double>(allocations), 0.0);
}

}  // namespace brisel::test
