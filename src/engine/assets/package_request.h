#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/package.h"

namespace engine {

/// A package on its way. It is done in a later step at the earliest; dropping it cancels it.
class PackageRequest {
public:
    bool isDone() const { return m_done; }
    /// From 0 to 1.
    float progress() const { return m_progress; }
    /// Empty unless it failed; then it names the package.
    const std::string& error() const { return m_error; }
    /// Null unless it succeeded.
    const std::shared_ptr<Package>& package() const { return m_package; }

private:
    friend class PackageLoader;

    bool m_done = false;
    float m_progress = 0.0f;
    std::string m_error;
    std::shared_ptr<Package> m_package;
};

/// The address of the content folder, which is the application's archive: "file://", its path and a closing "/".
std::string contentAddress();

/// Asks for a package at an "http://" or "https://" address, or at a "file://" address inside the content or data
/// folder.
std::shared_ptr<PackageRequest> requestPackage(const std::string& address);
/// The same through the cache, which keeps one version of each file name. Only a sound package enters it.
std::shared_ptr<PackageRequest> requestCachedPackage(const std::string& address, uint32_t version);
/// Whether the cache holds this version of the file that an address or path ends in. The cache is always ready.
bool isPackageCached(std::string_view address, uint32_t version);

}  // namespace engine
