/*
 * Owns the engine of a test run and advances it frame by frame. The waiting methods come down to
 * reaches, which alternates between a condition and one step; touches are handed to engine::input
 * and take effect through the steps that follow. A wait that fails ends in giveUp, which gathers
 * the state of the game into one text and throws. The engine exists only between start and stop,
 * so stepping needs a start first.
 */
#include "support/driver.h"

#include <thread>

#include "app/scenes/scenes.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "map/area/area.h"
#include "map/map.h"
#include "support/build_paths.h"
#include "support/pictures.h"
#include "ui/window_mgr.h"

namespace brisel::test {

Driver::Driver() {
    options.display = engine::Display::Offscreen;
    options.dataFolder = dataFolder.path();
    options.contentFolder = inBuild("content");
    options.version = "1.0.0";
    options.startTime = 1'700'000'000;
}

Driver::~Driver() = default;

void Driver::start(const std::string& scene) {
    // Comes before the new engine is made: stop moves options.startTime a minute past the old run,
    // and the new engine is built from those options.
    stop();
    m_engine = std::make_unique<engine::Engine>(options);
    setUpGame();
    if (configure) configure();
    if (!scene.empty()) engine::loadScene(scene);
}

void Driver::stop() {
    // Item identifiers are made from the clock, so it must not start over.
    if (m_engine) options.startTime = engine::unixTime() + 60;
    m_engine.reset();
}

void Driver::restart() {
    start();
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Limits count frames, and frames run without waiting, so a download is given real time
        // here; otherwise a limit could run out long before the data has arrived.
        if (m_engine->isDownloading()) std::this_thread::sleep_for(std::chrono::milliseconds(4));
        customStep ? customStep() : m_engine->step();
        if (drawsEveryStep) m_engine->draw();
    }
}

bool Driver::reaches(const Condition& condition, int limit) {
    // The condition is tested before the first step and once more after the last, so a limit of 3
    // means up to three steps and four tests. A condition that holds already costs no step.
    for (int i = 0; !condition(); ++i) {
        if (i == limit || m_engine->exitStatus()) return false;
        step();
    }
    return true;
}

void Driver::runUntil(const Condition& condition, int limit, Caller caller) {
    if (reaches(condition, limit)) return;
    giveUp(m_engine->exitStatus() ? "the game has quit" : fmt::format("nothing came of {} frames", limit), caller);
}

void Driver::giveUp(const std::string& reason, Caller caller) {
    constexpr size_t PROBLEMS_SHOWN = 12;
    std::string text = fmt::format("{}:{}: {} (scene {}, frame {})", caller.file_name(), caller.line(), reason,
                                   engine::sceneName(), engine::frameCount());
    for (size_t i = 0; i < std::min(log.problems().size(), PROBLEMS_SHOWN); ++i) text += "\n  " + log.problems()[i];
    // Who holds the field, by name, for a hero who no longer answers.
    if (const CPlayer* player = currentPlayer()) {
        for (const Hold* hold : {&player->inputHold(), &player->cameraHold(), &player->sleepHold()})
            if (hold->isHeld()) text += "\n  " + hold->describe();
    }
    if (const CArea* area = CMap::Instance() ? CMap::Instance()->getArea() : nullptr;
        area && area->blockHold().isHeld())
        text += "\n  " + area->blockHold().describe();
    log.clear();
    screenshot("stuck");
    throw Stuck(text);
}

engine::Image Driver::screenshot(const std::string& name) {
    if (!takesScreenshots) return {};
    engine::Image image = m_engine->screenshot();
    keepScreenshot(image, screenshotPrefix + name);
    return image;
}

engine::Image Driver::pictureWithout(const CChar& chr) {
    std::vector<engine::Renderer*> shown;
    for (engine::Renderer* renderer : chr.gameObject()->componentsInTree<engine::Renderer>()) {
        // Only renderers that were on are switched off and remembered, so one that was off before
        // is still off afterwards.
        if (!renderer->isEnabled()) continue;
        renderer->setEnabled(false);
        shown.push_back(renderer);
    }
    engine::Image picture = m_engine->screenshot();
    for (engine::Renderer* renderer : shown) renderer->setEnabled(true);
    return picture;
}

void Driver::press(const Vec2& point, int finger) {
    engine::input::press(finger, point);
}

void Driver::moveTo(const Vec2& point, int finger) {
    engine::input::move(finger, point);
}

void Driver::release(int finger) {
    engine::input::release(finger);
}

void Driver::hold(const Vec2& point, int frames) {
    press(point);
    step(frames);
    release();
    step(2);
}

void Driver::drag(const Vec2& from, const Vec2& to, int frames, int restFrames) {
    press(from);
    step(2);
    // With four frames the finger stands at 1/4, 1/2, 3/4 and the whole of the way, one step each,
    // so the last move lands exactly on the target.
    for (int i = 1; i <= frames; ++i) {
        moveTo(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    step(restFrames);
    release();
    step(2);
}

void Driver::type(const std::string& text) {
    engine::input::type(text);
    step(2);
}

void Driver::tap(const CWindowBase& window, uint32_t ctrlId, Caller caller) {
    const CWinCtrlBase* ctrl = window.find(ctrlId);
    if (!ctrl || ctrl->hide()) giveUp(fmt::format("control {} is not shown", ctrlId), caller);
    tap(*ctrl);
}

// A control's position is its top left corner, counted from the middle of the screen with y
// upward, so the center lies half a size to the right and down. On a 750 by 1334 screen, a control
// of 200 by 80 at (-100, 50) has its center at (375, 677).
Vec2 Driver::centerOf(const CWinCtrlBase& ctrl) {
    const Vec2 screen(engine::screen::width(), engine::screen::height());
    return screen * 0.5f + ctrl.screenPosition() + ctrl.size() * Vec2(0.5f, -0.5f);
}

bool Driver::isTopFading() {
    const CWindowBase* top = CWindowMgr::Instance() ? CWindowMgr::Instance()->topMostWindow() : nullptr;
    return top && top->isFade();
}

// Null answers false, so a wait can ask about a window that has not been opened yet.
bool Driver::takesTouches(const CWindowBase* window) {
    return window && window->isLoaded() && !window->isFade() && !window->hide();
}

}  // namespace brisel::test
