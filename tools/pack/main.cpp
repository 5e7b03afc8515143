#include <fmt/core.h>

#include <cstdlib>

#include "pack/frame/packer.h"

namespace {

/// Results of slow tools are kept with the user's other caches, so that every build folder shares them.
std::filesystem::path cacheFolder(const std::filesystem::path& outputFolder) {
    if (const char* caches = std::getenv("XDG_CACHE_HOME")) return std::filesystem::path(caches) / "brisel-pack";
    if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".cache/brisel-pack";
    return outputFolder.string() + "-cache";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "usage: pack CONTENT_FOLDER OUTPUT_FOLDER [KIND...]\n");
        return EXIT_FAILURE;
    }
    pack::Packer packer(argv[1], cacheFolder(argv[2]));
    packer.run({argv + 3, argv + argc});
    // What is sound is written even so: one mistake should not keep the rest of the game from being tried.
    packer.attempt([&] { fmt::print("{} files changed\n", packer.write(argv[2])); });
    for (const std::string& error : packer.errors()) fmt::print(stderr, "error: {}\n", error);
    return packer.errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
