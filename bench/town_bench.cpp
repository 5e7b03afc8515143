#include "characters/player/player.h"
#include "support/driver.h"
#include "target.h"

namespace brisel::test {
namespace {

/// The hero runs to and fro across the village square, among its people and under the heads-up display.
void StepInTheTown(benchmark::State& state) {
    constexpr Vec2 THUMB{375.0f, 420.0f};
    Driver game;
    game.newGame();
    game.press(THUMB);
    game.step();
    int frame = Driver::SECOND / 2;
    const auto run = [&] {
        game.moveTo(THUMB + Vec2(frame++ / Driver::SECOND % 2 == 0 ? 120.0f : -120.0f, 0.0f));
        game.step();
    };
    setTarget(state, run, 0.72);
}
BENCHMARK(StepInTheTown)->Iterations(1);

}  // namespace
}  // namespace brisel::test
