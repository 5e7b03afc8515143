/*
 * Starts the game again and again against a package server that spoils one file in a chosen way. A
 * first clean run to the title collects the requested files; each case then combines one of them
 * with one fault, starts with an empty cache, and ends in the title or in an exit that names the
 * file.
 */
#include <filesystem>

#include "core/system/scene_names.h"
#include "engine/assets/package.h"
#include "engine/platform/files.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "soak/soak.h"
#include "support/package_server.h"

namespace brisel::test {
namespace {

TEST_P(Soak, ABadServerEndsInTheTitleOrAClearMessage) {
    // Relies on Slow being the last fault in the enumeration.
    constexpr int FAULTS = static_cast<int>(PackageServer::Fault::Slow) + 1;
    PackageServer server;
    configure = [&] { server.configureGame(); };
    toTitle();
    const std::vector<std::string> requested = server.takeRequests();
    // The set drops repeated requests and gives a fixed order, so that a case number means the
    // same file in another run.
    const std::set<std::string> sorted(requested.begin(), requested.end());
    const std::vector<std::string> files(sorted.rbegin(), sorted.rend());

    for (const int number : cases(2 * FAULTS, std::ssize(files) * FAULTS)) {
        // The fault changes with each number and the file after all faults have been used, so 2 *
        // FAULTS cases cover two files.
        const std::string& file = files[number / FAULTS % files.size()];
        const auto fault = PackageServer::Fault(number % FAULTS);
        beginCase(number, file);
        // A cached file would not be requested, and the fault would never come into play.
        std::filesystem::remove_all(dataFolder / "cache");
        server.spoilOnce(file, fault);
        start();
        if (reaches([] { return engine::sceneName() == c_Scene::Title; }, 120 * SECOND)) {
            step(10 * SECOND);
        } else {
            // A slow answer is still a good one, so it may not end the game.
            EXPECT_NE(fault, PackageServer::Fault::Slow);
            EXPECT_EQ(engine().exitStatus(), 1);
            EXPECT_TRUE(log.contains(file));
        }
        stop();
        log.clear();
        for (const auto& cached : std::filesystem::recursive_directory_iterator(dataFolder / "cache")) {
            if (!cached.is_regular_file()) continue;
            // Whatever stays in the cache must unpack, or a spoiled download would also break the
            // next start.
            EXPECT_NO_THROW(engine::unpack(engine::readFile(cached.path()).value())) << cached.path();
        }
    }
    stop();
}

}  // namespace
}  // namespace brisel::test
