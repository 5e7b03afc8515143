#include <algorithm>

#include "support/stages/arena.h"
#include "target.h"

namespace brisel::test {
namespace {

constexpr int MONSTERS_OF_A_KIND = 5;
constexpr int FIGHT_FRAMES = 30 * Driver::SECOND;

struct Timings {
    std::vector<double> steps;
    std::vector<double> references;
};

/// The milliseconds of each step of a fight in which the hero keeps swinging at 30 monsters, and nobody dies, and those
/// of a run of the reference after each second of it.
Timings timeFight() {
    Driver game;
    Arena arena(game, {{-3, 2}, {-2, 2}, {3, -1}, {3, -2}});
    t_NpcPops crowd;
    for (const MulId kind :
         {Arena::HOPPER, Arena::FIGHTER, Arena::ARCHER, Arena::FLYER, Arena::CASTER, Arena::BEETLE}) {
        t_NpcPop& entry = crowd.m_aPop.emplace_back();
        entry.m_mId = kind;
        entry.m_num = MONSTERS_OF_A_KIND;
    }
    arena.spawn({crowd});

    Timings timings;
    for (int frame = 0; frame < FIGHT_FRAMES; ++frame) {
        CPlayer& hero = Driver::hero();
        hero.setHp(hero.maxhp());
        hero.doCombinationAttack(hero.lookPosition());
        for (CNpc* monster : Arena::monsters()) monster->setHp(monster->maxhp() * 10.0f);
        timings.steps.push_back(millisecondsOf([&] { game.step(); }));
        if (frame % Driver::SECOND == 0) timings.references.push_back(referenceMilliseconds(steadyMilliseconds));
    }
    return timings;
}

void StepAgainstThirtyMonsters(benchmark::State& state, size_t percentile, double limit) {
    for (auto _ : state) {
        Timings timings = timeFight();
        std::ranges::sort(timings.steps);
        reportRatio(state, REFERENCES, timings.steps[timings.steps.size() * percentile / 100],
                    median(timings.references), limit);
    }
}
BENCHMARK_CAPTURE(StepAgainstThirtyMonsters, median, 50, 2.4)->Iterations(1);
BENCHMARK_CAPTURE(StepAgainstThirtyMonsters, percentile99, 99, 4.9)->Iterations(1);

}  // namespace
}  // namespace brisel::test
