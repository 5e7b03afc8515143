#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/records/ordered_map.h"
#include "core/system/manager.h"
#include "core/system/singleton.h"
#include "resources/packages/asset_bundle.h"

namespace brisel {

/// Reads the version file, then loads the packages it lists on request, from the application's archive or from the
/// server. The packages that it hands out are its own and stay valid for the whole run.
class CAssetBundleMgr : public Component, public ILoader, public Singleton<CAssetBundleMgr> {
public:
    enum class e_InitializeState { None, CheckVersion, CheckCacheFile, Finish, Error };

    static constexpr int MaxConcurrentLoadNum = 8;
    /// The answers of `checkToLoadAssetbundle`.
    static constexpr int POLL_WAIT = 1;
    static constexpr int POLL_LOADED = 0;
    static constexpr int POLL_NOT_LISTED = -2;
    static constexpr int POLL_FAILED = -3;

    CAssetBundleMgr();

    /// The package, which starts to load if it is not loaded. Null for an unknown one and during a scene change.
    CAssetBundle* reference(uint32_t id);
    CAssetBundle* reference(const std::string& file);
    /// False during a scene change.
    bool isExist(uint32_t id) const;
    bool isExist(const std::string& file) const;
    /// Call it once a frame, with `cAB` null at first, until it answers 0 or less.
    int checkToLoadAssetbundle(CAssetBundle*& cAB, uint32_t mId);
    /// The same for a resource's own package, without messages; a failure marks the resource `NOEXIST`.
    int checkToLoadAssetbundle(CAssetBundle*& cAB, CResourceBase& cRes);
    /// Polls for a package. Leaves `package` null when it cannot be had or there is no package manager.
    static Routine awaitPackage(uint32_t mId, CAssetBundle*& package);

    /// Has the resource destroyed in the next pass, unless it is referenced again before.
    void release(std::shared_ptr<CResourceBase> cResource);
    /// Unloads every package without `REMAIN`.
    void release();
    /// Unloads and forgets every package.
    void releaseAll();

    bool isLoading() const override { return m_iNowLoadNum != 0; }
    int loadNum() const { return m_iNowLoadNum; }
    /// The packages whose requests are in flight.
    std::vector<CAssetBundle*> loadings() const { return m_lstNowLoading; }
    e_InitializeState initializeState() const { return m_eInitializeState; }
    bool isInitialized() const { return m_eInitializeState == e_InitializeState::Finish; }

    int lastError() const { return m_iLastError; }
    const std::string& errormessage() const { return m_sError; }
    void error(int iLastError, std::string sError);
    /// The last package that was asked for and is not listed or could not be fetched; empty while there is none.
    const std::string& missingFile() const { return m_sMissingFile; }

    const std::shared_ptr<CAssetVersion>& AssetVersion() const { return m_cVersion; }
    /// One that is set before the manager starts takes the place of the version file.
    void setAssetVersion(std::shared_ptr<CAssetVersion> version) { m_cVersion = std::move(version); }
    /// Starts to read the version file into a new record.
    std::shared_ptr<CAssetVersion> loadAssetVersion();
    /// Where the version file comes from.
    bool isStreaming() const { return m_isStreaming; }
    void setStreaming(bool streaming) { m_isStreaming = streaming; }

    /// Fetches every download that is not cached yet. False when that was started before.
    bool startPreload();
    bool isPreloaded() const { return m_iPreload == Preload::Done; }

    static std::string fileName(uint32_t id);
    static const std::string& httpServerPath();
    static std::string getServerPath(bool UseStreaming);
    /// The folder of plain pictures beside the package folder `path`.
    static std::string getImagePath(const std::string& path);
    /// 0 when a server's answer begins with `sHeader`; otherwise the negated status in its title, or -1.
    static int checkWWW(std::span<const uint8_t> bytes, std::string_view sHeader);

    void created() override;
    void started() override { startRoutine(initilaizeCo()); }
    void tick() override { releaseReservedResources(); }
    void quitting() override;
    void destroyed() override;

private:
    enum class Preload { NotStarted, Running, Done };

    Routine initilaizeCo();
    Routine loading(std::shared_ptr<CAssetVersion> version);
    void acceptVersionFile(CAssetVersion& version, const engine::Package& package, const std::string& location);
    bool buildTable();
    Routine markCachedPackages();
    Routine loading(std::shared_ptr<CAssetBundle> package);
    static std::string locationOf(const CAssetBundle& package);
    Routine preload();
    Routine fetch(CAssetBundle& package, bool isFirstTry);
    int poll(CAssetBundle*& cAB, uint32_t mId);
    void releaseReservedResources();

    std::shared_ptr<CAssetVersion> m_cVersion;
    Preload m_iPreload = Preload::NotStarted;
    bool m_isStreaming;
    OrderedMap<std::string, std::shared_ptr<CAssetBundle>> m_dicPath;
    int m_iNowLoadNum = 0;
    int m_iLastError = 0;
    std::string m_sError;
    std::string m_sMissingFile;
    e_InitializeState m_eInitializeState = e_InitializeState::None;
    std::vector<CAssetBundle*> m_lstNowLoading;
    std::vector<std::shared_ptr<CResourceBase>> m_lstReleaseResource;
};

}  // namespace brisel
