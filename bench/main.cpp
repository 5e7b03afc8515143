#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

/// Notes the benchmarks whose time is above their counter "target_ms".
class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto target = run.counters.find("target_ms");
            const double milliseconds = run.GetAdjustedRealTime() * 1e3 / GetTimeUnitMultiplier(run.time_unit);
            if (run.error_occurred || (target != run.counters.end() && milliseconds > target->second))
                shortfalls.push_back(run.benchmark_name());
        }
    }

    std::vector<std::string> shortfalls;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const std::string& name : reporter.shortfalls) std::printf("short of its target: %s\n", name.c_str());
    return reporter.shortfalls.empty() ? 0 : 1;
}
