#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/package_request.h"
#include "engine/platform/http.h"
#include "engine/system.h"

namespace engine {

/// Serves the package requests. One from a file or the cache is done at the beginning of the next step, which keeps a
/// run repeatable; a download takes as long as it takes.
class PackageLoader : public System<PackageLoader> {
public:
    /// With a version, the request goes through the cache.
    std::shared_ptr<PackageRequest> request(const std::string& address, std::optional<uint32_t> version);
    void step();
    bool isDownloading() const;

    const Package& builtIn();

private:
    struct Job {
        std::weak_ptr<PackageRequest> request;
        std::string address;
        std::optional<uint32_t> version;
        std::unique_ptr<HttpDownload> download;
    };

    /// Null while the job goes on. Throws `AssetError`.
    static std::shared_ptr<Package> advance(Job& job, PackageRequest& request);

    std::vector<Job> m_jobs;
    std::shared_ptr<Package> m_builtIn;
};

}  // namespace engine
