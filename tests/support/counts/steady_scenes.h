#pragma once

#include <cstddef>

#include "engine/engine.h"
#include "support/driver.h"
#include "support/stages/effect_stage.h"

namespace brisel {
class CSprite;
}  // namespace brisel

/// The scenes that the benchmarks time and the tests count, each made once for both: how often a frame that has run
/// before allocates does not vary with the machine, nor how many frames the launch takes.
namespace brisel::test {

/// Makes a game that has not started yet run without any drawing, as a long run has it.
void leaveUndrawn(Driver& game);

struct UndrawnGame : Driver {
    UndrawnGame() { leaveUndrawn(*this); }
};

/// A new game that has not started yet, undrawn, stands in the town for half a minute, and then for another, whose
/// allocations it answers.
size_t allocationsStandingInTheTown(Driver& game);

/// The most frames that the launch may take to reach the title: four seconds and one a package.
int launchFrameLimit();

/// Forty fountains keep 2,000 particles in the air, and bursts keep all 256 cubes flying. Made warm.
struct Fountains : EffectStage {
    Fountains();
    void frame();
};

/// A thousand quads of one sprite, queued and built into its mesh each frame. Made warm.
struct ThousandQuads {
    ThousandQuads();
    void frame();

    engine::Engine engine;
    Ref<CSprite> sprite;
};

}  // namespace brisel::test
