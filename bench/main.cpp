/*
 * Runs the registered benchmarks and turns their counters into an exit code: 0 when no figure is
 * above its limit, 1 when one is or a benchmark reports an error, 2 for an unrecognized argument.
 * A figure, its limit and its time reach the reporter as separate counters that share a name
 * behind different prefixes.
 */
#include <fmt/core.h>

#include "layer.h"
#include "target.h"

namespace brisel::test {
namespace {

/// Prints each figure beside its target, and a ratio with the time that it stands for here.
class TargetReporter : public benchmark::BenchmarkReporter {
public:
    // Returning true lets the benchmarks run; the usual header about the machine is not printed.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) fmt::print("{}: {}\n", name, run.error_message);
            // Once set, the flag stays set, whatever later runs bring.
            fellShort |= run.error_occurred;
            for (const auto& [counter, limit] : run.counters) {
                // The limit leads to the rest: from at_most:MiB come the figure MiB and, if there
                // is one, ms_here:MiB.
                if (!counter.starts_with(LIMIT_PREFIX)) continue;
                const std::string figure = counter.substr(LIMIT_PREFIX.size());
                const auto here = run.counters.find(HERE_PREFIX + figure);
                print(name, figure, run.counters.at(figure), limit,
                      here == run.counters.end() ? "" : fmt::format(", {:.3g} ms here", here->second.value));
            }
        }
    }

    bool fellShort = false;

private:
    void print(const std::string& benchmark, const std::string& unit, double figure, double limit,
               const std::string& here) {
        fmt::print("{:34} {:>10.5g}  at most {:<7g} {}{}{}\n", benchmark, figure, limit, unit, here,
                   figure > limit ? "  SHORT OF ITS TARGET" : "");
        fellShort |= figure > limit;
    }
};

}  // namespace
}  // namespace brisel::test

int main(int argc, char** argv) {
    // Has to come before the benchmark library sees the arguments, which would reject this option.
    if (argc == 2 && argv[1] == brisel::test::ONE_LAYER_OPTION) {
        fmt::print("{}\n", brisel::test::millisecondsOfOneLayer());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    brisel::test::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.fellShort ? 1 : 0;
}
