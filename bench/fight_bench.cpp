#include <algorithm>
#include <chrono>

#include "support/stages/arena.h"
#include "target.h"

namespace brisel::test {
namespace {

constexpr int MONSTERS_OF_A_KIND = 5;
constexpr int FIGHT_FRAMES = 30 * Driver::SECOND;

/// The seconds of each step of a fight in which the hero keeps swinging at 30 monsters, and nobody dies.
std::vector<double> timeFight() {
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

    std::vector<double> steps;
    for (int frame = 0; frame < FIGHT_FRAMES; ++frame) {
        CPlayer& hero = Driver::hero();
        hero.setHp(hero.maxhp());
        hero.doCombinationAttack(hero.lookPosition());
        for (CNpc* monster : Arena::monsters()) monster->setHp(monster->maxhp() * 10.0f);

        const auto began = std::chrono::steady_clock::now();
        game.step();
        steps.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    return steps;
}

void StepAgainstThirtyMonsters(benchmark::State& state, size_t percentile, double targetMilliseconds) {
    for (auto _ : state) {
        std::vector<double> steps = timeFight();
        std::ranges::sort(steps);
        state.SetIterationTime(steps[steps.size() * percentile / 100]);
    }
    setTarget(state, targetMilliseconds);
}
BENCHMARK_CAPTURE(StepAgainstThirtyMonsters, median, 50, 1.0)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(StepAgainstThirtyMonsters, percentile99, 99, 2.0)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace brisel::test
