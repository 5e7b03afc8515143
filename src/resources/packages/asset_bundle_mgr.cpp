/*
 * Looks packages up by file name, starts them loading on first request, answers those who poll for
 * them and unloads them again. `reference` moves a package from NONE to LOADING, and the polling
 * functions turn its state into an answer code. Released resources wait in a queue whose next pass
 * destroys those that still have no references. When a scene has loaded, the packages without
 * REMAIN go the same way, whatever their counts.
 */
#include "resources/packages/asset_bundle_mgr.h"

#include <charconv>

#include "core/config/brisel_config.h"
#include "core/system/main_system_base.h"
#include "engine/platform/text.h"

namespace brisel {
namespace {

using PackageState = CResourceBase::e_State;

constexpr std::string_view LOG_RULE = "====================================";

bool isRefusedDuringSceneChange() {
    if (!CMainSystemBase::isAnySceneChanging()) return false;
    log::warning("chaging scene now....");
    return true;
}

}  // namespace

CAssetBundleMgr::CAssetBundleMgr() : m_isStreaming(BriselConfigBase::UseStreaming()) {}

void CAssetBundleMgr::created() {
    engine::onSceneLoaded(*this, [this] { release(); });
    becomeInstance();
    log::info("{}", LOG_RULE);
}

void CAssetBundleMgr::quitting() {
    log::info("{}", LOG_RULE);
}

void CAssetBundleMgr::destroyed() {
    // The queue is emptied while this is still the instance, since destroying a model hands its
    // package back.
    releaseReservedResources();
    resignInstance();
}

void CAssetBundleMgr::error(int iLastError, std::string sError) {
    m_iLastError = iLastError;
    m_sError = std::move(sError);
    log::error("{}({})", m_sError, m_iLastError);
}

CAssetBundle* CAssetBundleMgr::reference(uint32_t id) {
    return reference(fileName(id));
}

CAssetBundle* CAssetBundleMgr::reference(const std::string& file) {
    if (isRefusedDuringSceneChange()) return nullptr;
    const auto* listed = m_dicPath.get(file);
    if (!listed) {
        log::error("this asset bundle is not exist!!:{}", file);
        m_sMissingFile = file;
        return nullptr;
    }
    // The state changes before the routine starts, so further requests share one load. A package
    // that is NOEXIST is returned as it is and not tried again here.
    if ((*listed)->state() == PackageState::NONE) {
        (*listed)->setState(PackageState::LOADING);
        ++m_iNowLoadNum;
        startRoutine(loading(*listed));
    }
    return listed->get();
}

bool CAssetBundleMgr::isExist(uint32_t id) const {
    return isExist(fileName(id));
}

bool CAssetBundleMgr::isExist(const std::string& file) const {
    // Tells that the file is listed, not that it is loaded.
    return !isRefusedDuringSceneChange() && m_dicPath.contains(file);
}

int CAssetBundleMgr::poll(CAssetBundle*& cAB, uint32_t mId) {
    // A package unloaded between two polls would otherwise be waited for for ever.
    if (!cAB || cAB->state() == PackageState::NONE) {
        // Until initialization has finished, an unknown id cannot be told from one that is not
        // listed yet, so the caller waits.
        if (!isInitialized()) return POLL_WAIT;
        cAB = reference(mId);
        // `reference` also gives null during a scene change, so a first poll made then gets this
        // answer even for a listed package.
        if (!cAB) return POLL_NOT_LISTED;
    }
    if (cAB->isLoaded()) return POLL_LOADED;
    return cAB->state() == PackageState::NOEXIST ? POLL_FAILED : POLL_WAIT;
}

int CAssetBundleMgr::checkToLoadAssetbundle(CAssetBundle*& cAB, uint32_t mId) {
    const int answer = poll(cAB, mId);
    if (answer == POLL_NOT_LISTED) log::error("can't find assetbundle:{}", MulId(mId));
    if (answer == POLL_FAILED) log::error("not exist assetbundle:{}", MulId(mId));
    return answer;
}

int CAssetBundleMgr::checkToLoadAssetbundle(CAssetBundle*& cAB, CResourceBase& cRes) {
    const int answer = poll(cAB, cRes.id());
    if (answer < 0) cRes.setState(PackageState::NOEXIST);
    return answer;
}

Routine CAssetBundleMgr::awaitPackage(uint32_t mId, CAssetBundle*& package) {
    package = nullptr;
    // Counts as failed from the start, so that without a manager, when the loop never polls, the
    // result is null.
    int answer = POLL_FAILED;
    while (Instance() && (answer = Instance()->checkToLoadAssetbundle(package, mId)) == POLL_WAIT) co_await nextFrame();
    // A failed package is still in the variable after polling; clearing it leaves callers a single
    // test for null.
    if (answer != POLL_LOADED) package = nullptr;
}

void CAssetBundleMgr::release(std::shared_ptr<CResourceBase> cResource) {
    m_lstReleaseResource.push_back(std::move(cResource));
}

void CAssetBundleMgr::release() {
    for (const auto& [path, package] : m_dicPath) {
        // For the others the count is forced to 0, because the pass at the end leaves alone
        // whatever is still referenced.
        if (package->isRemain()) continue;
        package->setRefcnt(0);
        package->release();
    }
    releaseReservedResources();
}

void CAssetBundleMgr::releaseAll() {
    // Without REMAIN no package is passed over by `release`, which walks the table and so must run
    // before it is cleared.
    for (const auto& [path, package] : m_dicPath) package->setFlag(package->flag() & ~e_ResourceFlag::REMAIN);
    release();
    m_dicPath.clear();
}

void CAssetBundleMgr::releaseReservedResources() {
    // Destroying a model hands its package back, which lengthens the list.
    for (size_t i = 0; i < m_lstReleaseResource.size(); ++i) {
        // Holds its own pointer: `Destroy` may lengthen the list and move its elements, which
        // would invalidate a reference into it.
        const std::shared_ptr<CResourceBase> resource = m_lstReleaseResource[i];
        // A resource queued twice is NONE the second time, and one that was referenced again has a
        // count. Both are skipped and leave the queue with the rest.
        if (resource->state() == PackageState::NONE || resource->refcnt() != 0) continue;
        resource->Destroy();
        resource->setState(PackageState::NONE);
    }
    m_lstReleaseResource.clear();
}

std::string CAssetBundleMgr::fileName(uint32_t id) {
    return MulId::ToString(id) + std::string(BriselConfigBase::AssetbundleExt());
}

const std::string& CAssetBundleMgr::httpServerPath() {
    return BriselConfigBase::httpserver();
}

std::string CAssetBundleMgr::getServerPath(bool UseStreaming) {
    return (UseStreaming ? "" : httpServerPath()) + BriselConfigBase::PlatformPath(UseStreaming);
}

std::string CAssetBundleMgr::getImagePath(const std::string& path) {
    // For "a/b/c/" the search starts at the "c", finds the slash before it and keeps "a/b/",
    // giving "a/b/image/"; "a/b/c" gives the same. With no such slash, `npos` + 1 wraps to 0 and
    // the result is "image/".
    const size_t lastFolder = path.rfind('/', path.find_last_not_of('/')) + 1;
    return path.substr(0, lastFolder) + "image/";
}

int CAssetBundleMgr::checkWWW(std::span<const uint8_t> bytes, std::string_view sHeader) {
    constexpr std::string_view TITLE = "<title>";
    constexpr size_t STATUS_DIGITS = 3;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with(sHeader)) return 0;
    // Bytes that are not text cannot be an error page, so they are neither searched nor logged.
    if (!engine::isValidUtf8(text)) return -1;

    int status = 1;
    if (const size_t title = text.find(TITLE); title != text.npos) {
        const std::string_view digits = text.substr(title + TITLE.size(), STATUS_DIGITS);
        // A title of "404 Not Found" yields 404 and the answer -404. Without leading digits
        // `from_chars` leaves `status` at 1, so the answer is -1, as it is without a title.
        std::from_chars(digits.data(), digits.data() + digits.size(), status);
    }
    log::error("{}:{}", status, text);
    return status > 0 ? -status : -1;
}

}  // namespace brisel
