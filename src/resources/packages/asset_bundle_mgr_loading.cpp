/*
 * Brings up the package table and loads packages through coroutines. initilaizeCo() comes first:
 * it fetches the version file, turns its entries into the packages of m_dicPath and marks those
 * already cached. Single packages then load through fetch(), and preload() walks the same table
 * for what is not cached yet. Failures go through error(), and a negative m_iLastError makes
 * initilaizeCo() stop. m_iNowLoadNum is lowered by the cache marking and by package loads alike.
 */
#include "core/config/brisel_config.h"
#include "engine/assets/package_request.h"
#include "engine/platform/services.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {
namespace {

// The codes are negative because initilaizeCo() takes an m_iLastError below zero for a failure.
constexpr int ERROR_VERSION_REQUEST = -1;
constexpr int ERROR_VERSION_MISSING = -2;
constexpr int ERROR_VERSION_BROKEN = -3;
constexpr int ERROR_NO_TABLE = -4;
constexpr int ERROR_NO_VERSION_RECORD = -5;
constexpr int ERROR_PACKAGE_REQUEST = -10;

constexpr float RETRY_SECONDS = 5.0f;

/// Keeps proxies from answering with an old copy.
std::string timeQuery() {
    return fmt::format("?time={}", engine::unixTime());
}

}  // namespace

Routine CAssetBundleMgr::initilaizeCo() {
    if (!m_cVersion) {
        m_eInitializeState = e_InitializeState::CheckVersion;
        m_cVersion = loadAssetVersion();
        // Three things end the wait: the file was accepted, an error is recorded, or m_cVersion
        // was dropped meanwhile, in which case buildTable() reports ERROR_NO_TABLE.
        co_await until([this] { return !m_cVersion || m_cVersion->isLoaded() || m_iLastError < 0; });
    }
    if (m_iLastError < 0 || !buildTable()) {
        m_eInitializeState = e_InitializeState::Error;
        co_return;
    }
    m_eInitializeState = e_InitializeState::CheckCacheFile;
    co_await markCachedPackages();
    m_eInitializeState = e_InitializeState::Finish;
}

std::shared_ptr<CAssetVersion> CAssetBundleMgr::loadAssetVersion() {
    auto version = std::make_shared<CAssetVersion>();
    startRoutine(loading(version));
    return version;
}

Routine CAssetBundleMgr::loading(std::shared_ptr<CAssetVersion> version) {
    constexpr int TRIES = 2;
    if (!version) co_return error(ERROR_NO_VERSION_RECORD, "cAssetVersion == null");

    std::string location = getServerPath(m_isStreaming) + CAssetVersion::NAME;
    location += BriselConfigBase::AssetbundleExt();
    if (!m_isStreaming) location += timeQuery();

    std::shared_ptr<engine::PackageRequest> request;
    // The second request is made only when the first brings no package. A package whose version
    // data is missing or broken ends the loop too, as acceptVersionFile() reports that itself.
    for (int i = 0; i < TRIES; ++i) {
        request = engine::requestPackage(location);
        co_await until([&] { return request->isDone(); });
        if (request->package()) co_return acceptVersionFile(*version, *request->package(), location);
    }
    error(ERROR_VERSION_REQUEST, location + ":" + request->error());
}

void CAssetBundleMgr::acceptVersionFile(CAssetVersion& version, const engine::Package& package,
                                        const std::string& location) {
    const auto file = CSerializableScript::find(package, CAssetVersion::NAME);
    if (!file) {
        log::info("can't load version data from {}", location);
        error(ERROR_VERSION_MISSING, "can't load version data");
    } else if (version.read(file->m_buffer) != 0) {
        log::info("broken version data:{}", location);
        error(ERROR_VERSION_BROKEN, "broken version data");
    }
}

bool CAssetBundleMgr::buildTable() {
    if (!m_cVersion) {
        error(ERROR_NO_TABLE, "initialize error");
        return false;
    }
    // An entry whose path is already known updates the existing object, so holders of that package
    // keep a current one. An illegal path is logged and left out without failing the rest of the
    // table.
    for (const t_AssetVersionOne& entry : m_cVersion->Versions()) {
        if (!entry.hasSafePath()) {
            log::error("package path is illegal:{:?}", entry.m_path);
        } else if (auto& package = m_dicPath[entry.m_path]) {
            package->set(entry);
        } else {
            package = std::make_shared<CAssetBundle>(entry);
        }
    }
    return true;
}

Routine CAssetBundleMgr::markCachedPackages() {
    // Walks a copy, since m_dicPath may change while the routine is suspended. The full count is
    // added at once and taken off one by one: 300 packages add 300, then remove 300. Those with id
    // 0 are counted off without a cache check or a frame's wait.
    std::vector<std::shared_ptr<CAssetBundle>> packages;
    for (const auto& entry : m_dicPath) packages.push_back(entry.second);
    m_iNowLoadNum += static_cast<int>(packages.size());
    for (const auto& package : packages) {
        if (package->id() != 0) {
            package->m_bIsCached = engine::isPackageCached(package->path(), package->version());
            co_await nextFrame();
        }
        --m_iNowLoadNum;
    }
}

std::string CAssetBundleMgr::locationOf(const CAssetBundle& package) {
    const std::string base = getServerPath(package.isStreaming());
    if (!package.isImage()) return base + package.path();
    return (package.isStreaming() ? base + "image/" : getImagePath(base)) + package.path();
}

// Holds only a reference, so the caller must keep the package alive across the wait; loading()
// does so with its shared_ptr. Only the first try of a streaming package uses the plain request.
Routine CAssetBundleMgr::fetch(CAssetBundle& package, bool isFirstTry) {
    const std::string location = locationOf(package);
    if (isFirstTry && package.isStreaming()) {
        package.m_www = engine::requestPackage(location);
    } else {
        package.m_www = engine::requestCachedPackage(isFirstTry ? location + timeQuery() : location, package.version());
    }
    co_await until([&] { return package.m_www->isDone(); });
}

Routine CAssetBundleMgr::loading(std::shared_ptr<CAssetBundle> package) {
    co_await nextFrame();
    // Nothing suspends between this wait and the push_back, so two waiting loads cannot both take
    // the last free slot.
    co_await until([this] { return std::ssize(m_lstNowLoading) < MaxConcurrentLoadNum; });
    m_lstNowLoading.push_back(package.get());
    co_await fetch(*package, true);
    // The slot is given back before the retry pause, so a failed package does not hold up the
    // others for those five seconds. The second try runs without a slot.
    std::erase(m_lstNowLoading, package.get());

    if (!package->m_www->package()) {
        const std::string reason = package->m_www->error();
        log::error("{}(assset bundle) is not exist{}{}", package->id(), reason.empty() ? "" : ":", reason);
        package->setState(CResourceBase::e_State::NOEXIST);
        m_sMissingFile = package->path();
        co_await seconds(RETRY_SECONDS);
        co_await fetch(*package, false);
    }
    if (package->m_www->package()) {
        package->set(package->m_www->package());
        package->setState(CResourceBase::e_State::LOADED);
    } else {
        error(ERROR_PACKAGE_REQUEST, package->m_www->error());
    }
    // Reached after success and failure alike, so a failed package does not leave the count
    // raised.
    --m_iNowLoadNum;
}

bool CAssetBundleMgr::startPreload() {
    if (m_iPreload != Preload::NotStarted) return false;
    // Set before the routine starts, so a further call is turned down; preload() later moves it on
    // to Done, not back.
    m_iPreload = Preload::Running;
    startRoutine(preload());
    return true;
}

Routine CAssetBundleMgr::preload() {
    std::vector<std::shared_ptr<CAssetBundle>> pending;
    // Only what it references itself is waited for: a package that nothing loads would keep it running for ever.
    for (const auto& [path, package] : m_dicPath) {
        const bool isWanted = package->id() != 0 && !package->isCached() && package->isDownload();
        // reference() stands last, so it is called only for packages that are wanted and still
        // untouched.
        if (isWanted && package->state() == CResourceBase::e_State::NONE && reference(path)) pending.push_back(package);
    }
    while (!pending.empty()) {
        co_await nextFrame();
        // A package leaves the list once it is no longer LOADING, whether it loaded or failed, so
        // a failure does not keep the loop running.
        std::erase_if(pending, [](const auto& package) {
            package->release();
            return package->state() != CResourceBase::e_State::LOADING;
        });
    }
    m_iPreload = Preload::Done;
}

}  // namespace brisel
