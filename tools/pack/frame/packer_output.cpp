/*
 * Encodes the collected packages and brings the output folder in line with them, touching only
 * files whose bytes differ. Packages are written before the version file that lists them, and
 * bundles that nothing lists are removed last. Each step adds to the count of changed files that
 * write returns.
 */
#include "core/config/brisel_config.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "pack/frame/packer.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace pack {
namespace {

/// False when the file already holds these bytes.
bool writeIfChanged(const std::filesystem::path& path, const Bytes& bytes) {
    // A file that cannot be read compares unequal, so a new one is written.
    if (engine::readFile(path.string()) == bytes) return false;
    if (const auto problem = engine::writeFile(path.string(), bytes)) throw ContentError({path.string()}, *problem);
    return true;
}

brisel::t_AssetVersionOne versionEntry(uint32_t id, const PackageBuilder& package, const Bytes& bytes) {
    const auto digest = engine::md5(bytes);
    // The 16 bytes of the digest are read in order as two 64-bit numbers, so the first getU64 must
    // fill m_uMd5a.
    brisel::CReadVariable halves(digest);
    brisel::t_AssetVersionOne entry;
    entry.m_mId = id;
    entry.m_path = brisel::CAssetBundleMgr::fileName(id);
    entry.m_uFlag = package.remain ? brisel::e_ResourceFlag::REMAIN : brisel::e_ResourceFlag::NONE;
    entry.m_uMd5a = halves.getU64();
    entry.m_uMd5b = halves.getU64();
    // Taken from the digest, the version changes exactly when the package does.
    entry.m_iVersion = static_cast<int32_t>(entry.m_uMd5a & INT32_MAX);
    return entry;
}

}  // namespace

int Packer::write(const std::filesystem::path& outputFolder) {
    const std::filesystem::path folder = outputFolder / brisel::BriselConfigBase::PlatformPath(false);
    std::filesystem::create_directories(folder);

    int changed = writeIfChanged(outputFolder / engine::BUILT_IN_PACKAGE, engine::encodePackage(m_builtIn.assets()));
    for (const auto& [path, bytes] : m_files) {
        // A path given to addFile may include sub-folders that do not exist yet.
        std::filesystem::create_directories((outputFolder / path).parent_path());
        changed += writeIfChanged(outputFolder / path, bytes);
    }
    brisel::CAssetVersion version;
    for (const auto& [id, package] : m_packages) {
        const Bytes bytes = engine::encodePackage(package.assets());
        // The entry is computed from the very bytes written below, so digest and file agree.
        version.Versions().push_back(versionEntry(id, package, bytes));
        changed += writeIfChanged(folder / version.Versions().back().m_path, bytes);
    }

    engine::AssetFile versionAsset{brisel::CAssetVersion::NAME};
    // A failure here leaves the previous version file in place, although the packages are already
    // written.
    if (!version.write(versionAsset.bytes)) throw ContentError({versionAsset.name}, "there are too many packages");
    const std::string versionFile = versionAsset.name + std::string(brisel::BriselConfigBase::AssetbundleExt());
    changed += writeIfChanged(folder / versionFile, engine::encodePackage({versionAsset}));

    const std::string extension(brisel::BriselConfigBase::AssetbundleExt());
    for (const std::filesystem::path file : engine::listFiles(folder.string(), extension)) {
        const std::string name = file.filename().string();
        // Only files with the bundle extension in this folder are considered, and each one removed
        // counts as a change.
        if (name != versionFile && !version.findByPath(name)) changed += std::filesystem::remove(file);
    }
    return changed;
}

}  // namespace pack
