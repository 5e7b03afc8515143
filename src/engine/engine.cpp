/*
 * Owns all the systems and drives them. `step` advances the game by one fixed step in a set order,
 * `draw` shows the result without advancing it, and `run` decides when each of them happens. Real
 * time only affects how many steps `run` takes and when, not the length that a step stands for.
 */
#include "engine/engine.h"

#include <chrono>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/assets/package_loader.h"
#include "engine/audio/mixer.h"
#include "engine/input/input_queue.h"
#include "engine/maths/random.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/running.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration STEP_DURATION = std::chrono::nanoseconds(1'000'000'000 / 60);
/// On a machine that is slower still, the game slows down.
constexpr int MOST_STEPS_PER_FRAME = 4;

}  // namespace

/// In the order in which they need one another.
struct Engine::Systems {
    // The mixer's argument is read from `host`, not from the moved `options`, so `host` must stay
    // declared before `mixer`.
    explicit Systems(EngineOptions options) : host(std::move(options)), mixer(host.options.audioDevice) {}

    void animate() {
        // A clip's event may switch animators on and off.
        animators = Running<Animator>::all();
        // The loop goes over a copy, as the list of running animators may change meanwhile. The
        // check skips those switched off earlier in the loop; those switched on wait for the next
        // step.
        for (Animator* animator : animators)
            if (animator->isRunning()) animator->advance(STEP_SECONDS);
    }

    Host host;
    Graphics graphics;
    Mixer mixer;
    InputQueue input;
    PackageLoader packages;
    World world;
    std::vector<Animator*> animators;
};

Engine::Engine(EngineOptions options) : m_systems(std::make_unique<Systems>(std::move(options))) {
    seedRandom(m_systems->host.options.seed);
}

Engine::~Engine() {
    // Runs while all systems still exist, so components that are being shut down can reach them,
    // as a source does to stop its voice.
    m_systems->world.shutDown();
}

void Engine::step() {
    Systems& systems = *m_systems;
    // Input comes first so that the ticks see this step's touches and keys. The mixer comes last,
    // so that voices follow where their sources and the listener ended up.
    systems.input.beginStep();
    systems.packages.step();
    systems.world.beginStep();
    systems.world.fixedTick();
    systems.world.tick();
    systems.world.resumeRoutines();
    systems.animate();
    systems.world.lateTick();
    systems.graphics.prepare();
    systems.world.endStep();
    systems.mixer.step();

    // The exchange clears the request, so each capture is written once.
    if (const auto fileName = std::exchange(systems.host.pendingCapture, {}))
        if (const auto problem = writeFile(dataFolder() + "/" + *fileName, encodePng(screenshot())))
            log::error("can't write the screenshot:{}", *problem);
}

void Engine::draw() {
    m_systems->graphics.drawFrame();
    m_systems->graphics.present();
}

Image Engine::screenshot() {
    m_systems->graphics.drawFrame();
    return m_systems->graphics.readScreen();
}

DrawStats Engine::drawStats() const {
    return m_systems->graphics.lastFrame;
}

std::optional<int> Engine::exitStatus() const {
    return m_systems->world.exitStatus;
}

bool Engine::isDownloading() const {
    return m_systems->packages.isDownloading();
}

int Engine::run(std::optional<uint64_t> maxSteps) {
    const bool isShown = m_systems->host.options.display == Display::Window;
    const auto goesOn = [&] { return !exitStatus() && (!maxSteps || frameCount() < *maxSteps); };
    // Steps are due half a step early, so that a display of 60 Hz gets exactly one for each of its frames.
    Clock::time_point due = Clock::now();
    while (goesOn()) {
        const bool isWatched = isShown || !maxSteps || isDownloading();
        // Nobody waits for this run: with `due` set to now, the sleep below returns at once.
        if (!isWatched) due = Clock::now();
        std::this_thread::sleep_until(due - STEP_DURATION / 2);
        m_systems->graphics.pumpEvents();
        int steps = 0;
        do {
            step();
            due += STEP_DURATION;
        } while (++steps < MOST_STEPS_PER_FRAME && due < Clock::now() && goesOn());
        // Drops any backlog beyond one step. After a long stall the game resumes at its normal
        // pace instead of racing to catch up.
        due = std::max(due, Clock::now() - STEP_DURATION);
        if (isShown) draw();
    }
    return exitStatus().value_or(0);
}

}  // namespace engine
