#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/services.h"
#include "engine/render/texture.h"

namespace engine {

/// `Offscreen` draws only when asked to, with no display. `None` does not even draw into render targets; only a capture
/// of the screen draws there.
enum class Display { Window, Offscreen, None };

/// What the engine takes from the world outside. The defaults suit a test.
struct EngineOptions {
    std::string title = "Game";
    std::string version = "0";
    Display display = Display::None;
    bool audioDevice = false;
    std::string dataFolder;
    std::string contentFolder;
    uint64_t seed = 1;
    /// Empty asks the system.
    std::string language = "en";
    /// With a value, the clock starts there and advances with the steps; without one it is the real clock.
    std::optional<int64_t> startTime;
    /// Null takes the desktop's.
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<ExpansionFiles> expansionFiles;
    std::shared_ptr<ScreenKeyboard> screenKeyboard;
};

/// The engine cannot start or draw; the text names the service at fault.
struct PlatformError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the last drawn frame cost, over all passes.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// One run of the engine. Only one exists at a time, and it leaves nothing behind. The free functions of the engine's
/// headers all work on this one. A test of components needs no more than `Engine engine;` and `engine.step()`.
class Engine {
public:
    /// Throws `PlatformError`.
    explicit Engine(EngineOptions options = {});
    ~Engine();

    /// Advances the game by 1/60 s.
    void step();
    /// Draws the present state, which does not change the game.
    void draw();
    /// Draws and answers the picture.
    Image screenshot();
    DrawStats drawStats() const;

    /// Steps and draws in real time until something quits, or after `maxSteps`; a limited run that nobody sees does not
    /// wait for the clock. Answers the exit status.
    int run(std::optional<uint64_t> maxSteps = {});
    /// Has a value once `quit` was called.
    std::optional<int> exitStatus() const;
    /// A package is on its way from a server, which takes real time however fast the steps follow one another.
    bool isDownloading() const;

private:
    struct Systems;
    std::unique_ptr<Systems> m_systems;
};

/// The folder that the system gives an application of this name for its files.
std::string defaultDataFolder(const std::string& application);
/// The folder of the running program.
std::string programFolder();

}  // namespace engine
