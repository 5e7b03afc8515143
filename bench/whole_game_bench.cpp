/*
 * Judges what shows only over longer play: step times, peak memory, heap growth, allocations while
 * idle, the launch and the cost of drawn frames. Where the steps of the adventure are measured, a
 * customStep hook takes over the stepping, so the stages drive the game while the hook gathers
 * times and maxima. Step and launch times are set against the reference on the same processor
 * clock, drawn frames against a layer drawn in a process of its own.
 */
#include <malloc.h>
#include <sys/resource.h>

#include <ctime>

#include "core/system/main_system.h"
#include "layer.h"
#include "map/map.h"
#include "support/adventure/playthrough.h"
#include "support/counts/steady_scenes.h"
#include "target.h"

namespace brisel::test {
namespace whole_game {

constexpr int SECOND = Driver::SECOND;

/// The processor's time for this thread, which leaves out the wait for the disk.
double processorMilliseconds() {
    timespec time{};
    // Counts only while this thread runs, so work done on other threads is left out as well.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

void playAll(Driver& game) {
    for (const Stage& stage : adventureStages()) stage.play(game);
}

// True in the field while neither the game nor the map is loading.
bool isSteady() {
    return Driver::isInField() && !CMainSystem::Instance()->isLoading() && !CMap::Instance()->isLoading();
}

/// A run of the reference after each second of play.
void WholeGameSteps(benchmark::State& state) {
    UndrawnGame game;
    double total = 0.0, slowest = 0.0;
    int steps = 0;
    std::vector<double> references;
    game.customStep = [&] {
        // Asked before and after the step, since a step can begin or end a load. Only steps that
        // are steady at both ends count for the slowest one.
        const bool wasSteady = isSteady();
        const double begin = processorMilliseconds();
        game.engine().step();
        const double spent = processorMilliseconds() - begin;
        total += spent;
        if (wasSteady && isSteady()) slowest = std::max(slowest, spent);
        // Runs after the step's time is taken, so the reference does not enter the total.
        if (++steps % SECOND == 0) references.push_back(referenceMilliseconds(processorMilliseconds));
    };
    for (auto _ : state) playAll(game);
    // The median needs at least one entry, so the play must last SECOND steps or more.
    const double reference = median(references);
    // The mean covers all steps, those that load included.
    reportRatio(state, "references, the mean step", total / steps, reference, 0.84);
    reportRatio(state, "references, the slowest step", slowest, reference, 10.0);
}
BENCHMARK(WholeGameSteps)->Iterations(1);

void PeakMemory(benchmark::State& state) {
    UndrawnGame game;
    for (auto _ : state) playAll(game);
    // ru_maxrss is the peak of the whole process since its start, so benchmarks run earlier in it
    // count too. Linux gives it in KiB, hence the division by 1024.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report(state, "MiB", static_cast<double>(usage.ru_maxrss) / 1024.0, 64.0);
}
BENCHMARK(PeakMemory)->Iterations(1);

void TwoHundredWarps(benchmark::State& state) {
    UndrawnGame game;
    game.newGame();
    const auto heapAfter = [&](int warps) {
        // Each turn warps twice, to the room and back to the world, so 200 warps are 100 turns and
        // the heap is read in the same place each time.
        for (int i = 0; i < warps; i += 2) {
            game.warp(MulId(255, 50, 1));
            game.warpInWorld(Driver::blockCell(MulId(250, 5, 3), 7, 8));
        }
        // The log's own entries would otherwise count as growth.
        game.log.clear();
        return static_cast<double>(mallinfo2().uordblks);
    };
    // Twenty warps come first, so that what is allocated once and kept is already in the figure to
    // compare with.
    const double before = heapAfter(20);
    // The allocator's own caches waver by a few kilobytes.
    for (auto _ : state) report(state, "KiB of growth", (heapAfter(200) - before) / 1024.0, 32.0);
}
BENCHMARK(TwoHundredWarps)->Iterations(1);

void StandingInTheTown(benchmark::State& state) {
    UndrawnGame game;
    for (auto _ : state)
        report(state, "allocations in half a minute", static_cast<double>(allocationsStandingInTheTown(game)), 0.0);
}
BENCHMARK(StandingInTheTown)->Iterations(1);

void LaunchToTitle(benchmark::State& state) {
    constexpr int RUNS = 15;
    std::vector<double> references;
    // Half of the reference runs come before the launch and half after it, so a change in the
    // machine's speed meanwhile shows in the median.
    for (int i = 0; i < RUNS; ++i) references.push_back(referenceMilliseconds(processorMilliseconds));
    UndrawnGame game;
    // The game is already constructed here, so the launch time covers toTitle alone.
    const double begin = processorMilliseconds();
    for (auto _ : state) game.toTitle();
    const double launch = processorMilliseconds() - begin;
    for (int i = 0; i < RUNS; ++i) references.push_back(referenceMilliseconds(processorMilliseconds));
    reportRatio(state, "references of the processor", launch, median(references), 1400.0);
    report(state, "frames", static_cast<double>(engine::frameCount()), launchFrameLimit());
}
BENCHMARK(LaunchToTitle)->Iterations(1);

/// A frame beside a layer drawn before it, between and after, so that the rest of the machine weighs on both alike.
Timing drawBesideLayers(engine::Engine& engine) {
    // The order is layer, frame, layer, frame, layer: the two frames are averaged, and the middle
    // one of the three layers is their reference.
    std::vector<double> frames, layers{millisecondsOfOneLayerApart()};
    for (int i = 0; i < 2; ++i) {
        frames.push_back(millisecondsToDraw(engine));
        layers.push_back(millisecondsOfOneLayerApart());
    }
    return {(frames[0] + frames[1]) / 2.0, median(layers)};
}

/// Draws every frame of the adventure.
void WholeGameDrawn(benchmark::State& state) {
    Driver game;
    game.takesScreenshots = false;
    engine::DrawStats most;
    Timing town, boss;
    int framesWithBoss = 0;
    game.customStep = [&] {
        game.engine().step();
        game.engine().draw();
        // The maxima cover every frame, while the times are taken at two places only, because each
        // of those starts three more processes.
        most.drawCalls = std::max(most.drawCalls, game.engine().drawStats().drawCalls);
        most.triangles = std::max(most.triangles, game.engine().drawStats().triangles);
        if (!Driver::isInField()) return;
        // A time of zero means that the town has not been measured yet, so this happens once.
        if (town.milliseconds == 0.0 && CMap::Instance()->id() == MulId(250, 5, 3))
            town = drawBesideLayers(game.engine());
        // Eight seconds into the boss's room, the fight is on.
        if (CMap::Instance()->id() == MulId(2, 2, 1) && ++framesWithBoss == 8 * SECOND)
            boss = drawBesideLayers(game.engine());
    };
    for (auto _ : state) playAll(game);
    report(state, "draw calls", most.drawCalls, 150.0);
    report(state, "triangles", most.triangles, 50000.0);
    reportRatio(state, "layers, the town", town.milliseconds, town.reference, 3.0);
    reportRatio(state, "layers, the boss", boss.milliseconds, boss.reference, 3.0);
}
BENCHMARK(WholeGameDrawn)->Iterations(1);

}  // namespace whole_game
}  // namespace brisel::test
