/*
 * Runs outside programs in a fresh temporary folder and reports failures as a `ContentError` at
 * the place given to the constructor. A caller puts the input there with `write`, starts the
 * program with `run` and fetches what it made with `read`. `run` calls `read` itself, because the
 * child's output goes to a file in the same folder.
 */
#include "pack/frame/tool.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/platform/files.h"

namespace pack {

Workshop::Workshop(Location where) : m_where(std::move(where)) {
    // `mkdtemp` replaces the six X in place, so `folder` holds the real name only after the call.
    std::string folder = (std::filesystem::temp_directory_path() / "brisel-pack-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw ContentError(m_where, fmt::format("cannot make {}", folder));
    m_folder = folder;
}

Workshop::~Workshop() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void Workshop::write(const std::string& file, std::string_view contents) const {
    if (!(std::ofstream(m_folder / file, std::ios::binary) << contents << std::flush)) {
        throw ContentError(m_where, fmt::format("cannot write {}", (m_folder / file).string()));
    }
}

engine::Bytes Workshop::read(const std::string& file) const {
    auto bytes = engine::readFile((m_folder / file).string());
    if (!bytes) throw ContentError(m_where, fmt::format("the tool made no {}", file));
    return std::move(*bytes);
}

std::string Workshop::run(const std::vector<std::string>& command) const {
    constexpr const char* PRINTED = "printed.txt";
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in order. The folder comes first, so that the relative output
    // path lands in it, and stderr is duplicated once stdout is the file, so that both end up
    // there.
    posix_spawn_file_actions_addchdir_np(&actions, m_folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, PRINTED, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw ContentError(m_where, fmt::format("cannot run {}: {}", command[0], std::strerror(failure)));

    // A `waitpid` that fails leaves -1 here, which counts as a failure like a non-zero exit code
    // or a death by signal.
    int status = -1;
    waitpid(child, &status, 0);
    const engine::Bytes bytes = read(PRINTED);
    std::string printed(bytes.begin(), bytes.end());
    if (status != 0)
        throw ContentError(m_where, fmt::format("{} failed: {}", command[0], printed.substr(0, printed.find('\n'))));
    return printed;
}

}  // namespace pack
