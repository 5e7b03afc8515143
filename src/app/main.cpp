/*
 * Turns the command line into engine options, tests the built-in package, then starts the engine
 * and runs the first scene to its exit status. One CommandLine carries everything: describeOptions
 * binds its fields to the parser and play reads them once parsing is done. The engine is created
 * before setUpGame registers the components and scenes with it, and a scene is loaded only after
 * that. Problems travel as exceptions up to main.
 */
#include <CLI/CLI.hpp>

#include <filesystem>
#include <random>

#include "app/scenes/scenes.h"
#include "core/config/brisel_config.h"
#include "core/system/scene_names.h"
#include "engine/assets/package.h"
#include "engine/engine.h"
#include "engine/platform/files.h"

namespace brisel {
namespace {

struct CommandLine {
    std::string dataFolder;
    std::string contentFolder = engine::programFolder() + "/../content";
    std::string server;
    // Optional, because 0 is a seed too: "--seed 0" fixes the clock, while leaving the option out
    // does not.
    std::optional<uint64_t> seed;
    std::string scene = c_Scene::Boot;
    bool offscreen = false;
    std::optional<uint64_t> frames;
    std::string screenshot;
    bool verbose = false;
};

// The parser keeps references to the fields of line, so line must live until parsing is over. A
// scene that is not an entrance, such as the title, is refused as a parse error.
void describeOptions(CLI::App& app, CommandLine& line) {
    std::vector<std::string> entrances;
    for (const SceneEntry& scene : allScenes())
        if (scene.isEntrance) entrances.emplace_back(scene.name);

    app.add_option("--data-dir", line.dataFolder, "Folder for the save, the settings and the cache");
    app.add_option("--content-dir", line.contentFolder, "Folder of the packed content");
    app.add_option("--server", line.server, "Download the packages from this address");
    app.add_option("--seed", line.seed, "Seed of everything random; it also fixes the clock");
    app.add_option("--scene", line.scene, "Scene to begin with")->check(CLI::IsMember(entrances));
    app.add_flag("--offscreen", line.offscreen, "Run without a window and without sound");
    app.add_option("--frames", line.frames, "Quit after this many steps");
    app.add_option("--screenshot", line.screenshot, "Write the last frame to this PNG file");
    app.add_flag("--verbose", line.verbose, "Log information too");
    app.set_version_flag("--version", "Brisel " BRISEL_VERSION);
}

engine::EngineOptions engineOptions(const CommandLine& line) {
    // The game seeds its own generator from the clock, so a repeatable run needs a repeatable clock.
    constexpr int64_t SEEDED_EPOCH = 1'700'000'000;

    engine::EngineOptions options;
    options.title = "Brisel";
    options.version = BRISEL_VERSION;
    options.display = line.offscreen ? engine::Display::Offscreen : engine::Display::Window;
    options.audioDevice = !line.offscreen;
    options.dataFolder = line.dataFolder.empty() ? engine::defaultDataFolder("Brisel") : line.dataFolder;
    // Folds ".." by text alone, without looking at the disk: "bin/../content" becomes "content".
    options.contentFolder = std::filesystem::path(line.contentFolder).lexically_normal();
    options.seed = line.seed ? *line.seed : std::random_device()();
    options.language.clear();
    // The remainder keeps the start within 100,000,000 seconds of the epoch. Seeds 7 and
    // 100,000,007 both start at 1,700,000,007, though options.seed still tells them apart.
    if (line.seed) options.startTime = SEEDED_EPOCH + static_cast<int64_t>(*line.seed % 100'000'000);
    return options;
}

/// Throws what keeps the game from starting.
int play(const CommandLine& line) {
    const engine::EngineOptions options = engineOptions(line);
    const std::string builtIn = fmt::format("{}/{}", options.contentFolder, engine::BUILT_IN_PACKAGE);
    if (!engine::fileExists(builtIn)) throw engine::PlatformError("can't find " + builtIn);
    // Without its built-in resources the game could show no window, so a damaged file stops it here.
    try {
        // The unpacked result is dropped, since the call is made for the AssetError that it may
        // throw.
        engine::unpack(engine::readFile(builtIn).value_or(engine::Bytes()));
    } catch (const engine::AssetError& problem) {
        throw engine::PlatformError(fmt::format("can't read {}: {}", builtIn, problem.what()));
    }

    engine::Engine engine(options);
    setUpGame();
    if (!line.server.empty()) {
        // Has to follow setUpGame, which resets BriselConfig and would wipe both settings.
        BriselConfig::setUseStreaming(false);
        BriselConfig::setHttpserver(line.server.ends_with('/') ? line.server : line.server + '/');
    }
    engine::loadScene(line.scene);
    const int status = engine.run(line.frames);

    // The picture is taken after the run, while the engine still exists. A failed write throws, so
    // main returns 1 instead of the status of the run.
    if (!line.screenshot.empty())
        if (const auto problem = engine::writeFile(line.screenshot, engine::encodePng(engine.screenshot())))
            throw engine::PlatformError("can't write " + *problem);
    return status;
}

}  // namespace
}  // namespace brisel

int main(int argc, char** argv) {
    // Whatever keeps the game from starting ends it with one line rather than an abort.
    try {
        brisel::CommandLine line;
        CLI::App app("Brisel, an action role-playing game. The mouse is your finger.", "brisel");
        brisel::describeOptions(app, line);
        // On a parse error, and for --help or --version, this macro returns from main by itself,
        // so nothing below it runs.
        CLI11_PARSE(app, argc, argv);

        engine::log::setVerbose(line.verbose);
        return brisel::play(line);
    } catch (const std::exception& problem) {
        engine::log::error("{}", problem.what());
        return 1;
    }
}
