/*
 * Loads packages from local folders, the cache or the network. A request just queues a job, and
 * each `step` moves the queued jobs on until they deliver a package or an error. Jobs hold their
 * request weakly, so a caller cancels by letting go of it. The cache is used only when a version
 * is given and there is a data folder. The built-in package takes a separate path and is read at
 * once.
 */
#include "engine/assets/package_loader.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FILE_SCHEME = "file://";

bool liesBelow(const fs::path& path, const std::string& folder) {
    if (folder.empty()) return false;
    // Below "/game/data", the path "/game/data/../x" becomes "/game/x" and then "../x", which is
    // refused. An empty result means that the two paths can't be related, as with a relative and
    // an absolute one.
    const fs::path inside = path.lexically_normal().lexically_relative(folder);
    return !inside.empty() && *inside.begin() != "..";
}

std::shared_ptr<Package> readPackage(const std::string& path) {
    const std::optional<Bytes> bytes = readFile(path);
    if (!bytes) throw AssetError("can't read the file");
    return Package::decode(*bytes);
}

std::shared_ptr<Package> readLocalPackage(const std::string& address) {
    const fs::path path = fs::path(address.substr(FILE_SCHEME.size())).lexically_normal();
    if (!liesBelow(path, contentFolder()) && !liesBelow(path, dataFolder()))
        throw AssetError("outside the content and data folders");
    return readPackage(path);
}

/// The cache keeps each package in a folder of its own, which is named after the end of its address and holds one file,
/// named after the version. Only harmless characters reach the folder's name.
fs::path cacheFile(std::string_view address, uint32_t version) {
    // For "packs/tree a.pak?v=2" and version 7 the query is cut off, the part after the last slash
    // is kept, and the file is "cache/_tree%20a.pak/7". Without a slash `rfind` gives `npos`, and
    // adding 1 wraps to 0, so the whole address is used.
    address = address.substr(0, address.find('?'));
    // The underscore keeps the name from being empty or "..", since dots are let through.
    std::string name = "_";
    // `isalnum` must not be given a negative value, hence the unsigned type.
    for (const unsigned char c : address.substr(address.rfind('/') + 1))
        name += std::isalnum(c) || c == '_' || c == '.' ? std::string(1, c) : fmt::format("%{:02X}", c);
    return fs::path(dataFolder()) / "cache" / name / std::to_string(version);
}

/// A damaged copy is dropped, so that it is downloaded again.
std::shared_ptr<Package> readCachedPackage(const fs::path& file) {
    if (!fileExists(file)) return nullptr;
    try {
        return readPackage(file);
    } catch (const AssetError& problem) {
        log::info("dropping {} from the cache: {}", file.string(), problem.what());
        removeFile(file);
        return nullptr;
    }
}

void storeInCache(const fs::path& file, ByteView bytes) {
    std::error_code ignored;
    // Clears out other versions of the package. Errors are ignored because a folder that can't be
    // used makes the write below fail, which is logged; the caller has its package either way.
    fs::remove_all(file.parent_path(), ignored);
    fs::create_directories(file.parent_path(), ignored);
    if (const auto problem = writeFile(file, bytes)) log::warning("can't cache a package:{}", *problem);
}

}  // namespace

std::shared_ptr<PackageRequest> PackageLoader::request(const std::string& address, std::optional<uint32_t> version) {
    auto request = std::make_shared<PackageRequest>();
    // Nothing is read yet. Without a data folder the version is dropped, which turns the cache off
    // for this job.
    m_jobs.push_back({request, address, dataFolder().empty() ? std::nullopt : version});
    return request;
}

// Returns the package when it is there and null while the download is still running, and throws
// when the job has failed.
std::shared_ptr<Package> PackageLoader::advance(Job& job, PackageRequest& request) {
    if (job.address.starts_with(FILE_SCHEME)) return readLocalPackage(job.address);
    // The cache is tried once, before the download exists. Later steps go straight to polling.
    if (!job.download) {
        if (auto cached = job.version ? readCachedPackage(cacheFile(job.address, *job.version)) : nullptr)
            return cached;
        job.download = std::make_unique<HttpDownload>(job.address);
    }

    const bool done = job.download->poll();
    request.m_progress = job.download->progress();
    if (!done) return nullptr;
    if (!job.download->error().empty()) throw AssetError(job.download->error());
    // Decoded before it is stored, so a body that can't be read never reaches the cache.
    auto package = Package::decode(job.download->body());
    if (job.version) storeInCache(cacheFile(job.address, *job.version), job.download->body());
    return package;
}

void PackageLoader::step() {
    // Returning true removes the job, along with its download. That happens when nobody holds the
    // request any more, or when it has succeeded or failed.
    std::erase_if(m_jobs, [](Job& job) {
        const auto request = job.request.lock();
        if (!request) return true;
        try {
            request->m_package = advance(job, *request);
            if (!request->m_package) return false;
        } catch (const AssetError& problem) {
            request->m_error = job.address + ": " + problem.what();
        }
        // Reached after an error too, so a finished request has to be judged by its error or
        // package and not by its progress.
        request->m_progress = 1.0f;
        request->m_done = true;
        return true;
    });
}

bool PackageLoader::isDownloading() const {
    // Jobs served from a folder or the cache have no download and don't count.
    return std::ranges::any_of(m_jobs, [](const Job& job) { return job.download != nullptr; });
}

const Package& PackageLoader::builtIn() {
    if (m_builtIn) return *m_builtIn;
    const std::string path = contentFolder() + "/" + std::string(BUILT_IN_PACKAGE);
    try {
        m_builtIn = readPackage(path);
    } catch (const AssetError& problem) {
        log::error("{}: {}", path, problem.what());
        // The empty package is kept, so a failed read is logged once and not tried again.
        m_builtIn = std::make_shared<Package>();
    }
    return *m_builtIn;
}

const Package& builtIn() {
    return PackageLoader::get().builtIn();
}

std::string contentAddress() {
    // Ends in a slash, so that a file name can be appended.
    return std::string(FILE_SCHEME) + contentFolder() + "/";
}

std::shared_ptr<PackageRequest> requestPackage(const std::string& address) {
    return PackageLoader::get().request(address, std::nullopt);
}

std::shared_ptr<PackageRequest> requestCachedPackage(const std::string& address, uint32_t version) {
    return PackageLoader::get().request(address, version);
}

bool isPackageCached(std::string_view address, uint32_t version) {
    // Tests just that the file exists. If it turns out to be damaged, the request downloads the
    // package after all.
    return !dataFolder().empty() && fileExists(cacheFile(address, version));
}

}  // namespace engine
