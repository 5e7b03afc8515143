/*
 * Reads, replaces, removes and lists files through the standard library and POSIX calls, reporting
 * failures by return value. Writing goes through a flushed temporary file beside the target, and
 * the reason for a failure travels in errno until it is made into a message. Both listings share
 * one directory walk and differ only in their test of the path.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace engine {
namespace {

// A single write may take only part of the bytes, so the rest is offered again; a signal that
// interrupts it is no failure.
bool writeAll(int file, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

/// Leaves the reason for a failure in `errno`.
bool writeFlushed(const std::string& path, ByteView bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // The result of close counts too, as some file systems report a failed write only there.
    if (writeAll(file, bytes) && ::fsync(file) == 0) return ::close(file) == 0;
    // The close below can overwrite errno, which the caller turns into the message.
    const int reason = errno;
    ::close(file);
    errno = reason;
    return false;
}

// A folder that is missing or can't be opened gives an empty list. Sorting matters because the
// system lists entries in no fixed order.
std::vector<std::string> listFilesWhere(const std::string& folder,
                                        const std::function<bool(const std::filesystem::path&)>& matches) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored) && matches(entry.path())) paths.push_back(entry.path());
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<Bytes> readFile(const std::string& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    if (failure) return {};
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return {};
    return bytes;
}

std::optional<std::string> writeFile(const std::string& path, ByteView bytes) {
    // In the same folder, so that the rename stays within one file system and replaces the target
    // in one step.
    const std::string temporary = path + ".new";
    if (writeFlushed(temporary, bytes) && ::rename(temporary.c_str(), path.c_str()) == 0) return {};
    // Made before the unlink, which may change errno.
    std::string problem = fmt::format("{}: {}", path, std::strerror(errno));
    ::unlink(temporary.c_str());
    return problem;
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& extension) {
    return listFilesWhere(folder, [&](const std::filesystem::path& path) { return path.extension() == extension; });
}

std::vector<std::string> listFilesHolding(const std::string& folder, std::string_view text) {
    return listFilesWhere(folder, [&](const std::filesystem::path& path) {
        return path.filename().string().find(text) != std::string::npos;
    });
}

}  // namespace engine
