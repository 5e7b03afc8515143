#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "resources/packages/asset_bundle_id.h"
#include "resources/packages/asset_version.h"
#include "resources/packages/serializable_script.h"
#include "resources/resource.h"

namespace engine {
class Package;
class PackageRequest;
class Texture;
}  // namespace engine

namespace brisel {

/// One package of the version file. `get` gives the engine's package while it is loaded.
class CAssetBundle : public CResource<engine::Package> {
public:
    explicit CAssetBundle(const t_AssetVersionOne& entry);

    using CResource::set;
    /// Replaces the entry and the flags.
    void set(const t_AssetVersionOne& entry);

    int version() const { return m_version.m_iVersion; }
    const std::string& path() const { return m_version.m_path; }
    int width() const { return m_version.m_width; }
    int height() const { return m_version.m_height; }
    bool isImage() const { return width() != 0 && height() != 0; }
    /// Whether the cache held it at start-up.
    bool isCached() const { return m_bIsCached; }
    /// 0 to 1; -1 when it was not requested.
    float progress() const;
    /// The request that fetched it.
    const std::shared_ptr<engine::PackageRequest>& www() const { return m_www; }

    /// Its data assets in order; none while it is not loaded.
    std::vector<CSerializableScript> scripts() const;
    /// The same, logging `complaint` as an error for each asset of another kind.
    std::vector<CSerializableScript> scripts(std::string_view complaint) const;
    std::optional<CSerializableScript> script(std::string_view name) const;
    /// The picture of a loaded image package, or null.
    std::shared_ptr<engine::Texture> texture() const;

    void Destroy() override;

private:
    friend class CAssetBundleMgr;

    std::shared_ptr<engine::PackageRequest> m_www;
    bool m_bIsCached = false;
    t_AssetVersionOne m_version;
};

}  // namespace brisel
