#pragma once

#include <string>
#include <vector>

#include "core/records/record.h"

namespace brisel {

/// One package as the version file lists it.
struct t_AssetVersionOne : Record<t_AssetVersionOne> {
    MulId m_mId;  ///< 0 for a package that is known by its path only
    std::string m_path;
    int32_t m_iVersion = 0;
    uint32_t m_uFlag = 0;  ///< `e_ResourceFlag` bits
    uint16_t m_width = 0;  ///< both non-zero for a plain picture
    uint16_t m_height = 0;
    uint64_t m_uMd5a = 0;
    uint64_t m_uMd5b = 0;

    void fields(CFieldIo& io);
    /// Whether the path stays below the package folder, on a disk as in an address.
    bool hasSafePath() const;
};

/// The version file.
struct t_AssetVersion : Record<t_AssetVersion> {
    uint32_t m_verionAsset = 0;
    uint32_t m_versionClient = 0;
    uint64_t m_uMd5a = 0;  ///< the digest of everything after the header
    uint64_t m_uMd5b = 0;
    std::vector<t_AssetVersionOne> m_aVersion;

    void fields(CFieldIo& io);
};

/// The version file with its digest checked.
class CAssetVersion : public t_AssetVersion {
public:
    static constexpr size_t hashdataoffset = 8;
    static constexpr size_t size = 24;
    /// The name of the package, before its extension, and of the asset inside it.
    static constexpr const char* NAME = "version";

    CAssetVersion();

    /// 0 when the file is accepted, -2 when the digest does not match, -3 when it cannot be read.
    int read(std::span<const uint8_t> bytes);
    bool write(std::vector<uint8_t>& aResult) const;

    bool isLoaded() const { return m_isLoaded; }
    uint32_t version() const { return m_verionAsset; }
    uint64_t md5a() const { return m_uMd5a; }
    uint64_t md5b() const { return m_uMd5b; }
    bool isEqual(uint64_t uMd5a, uint64_t uMd5b) const { return uMd5a == m_uMd5a && uMd5b == m_uMd5b; }
    bool isValidClientVersion() const;

    std::vector<t_AssetVersionOne>& Versions() { return m_aVersion; }
    /// The first such entry, or null.
    const t_AssetVersionOne* findById(uint32_t id) const;
    const t_AssetVersionOne* findByPath(std::string_view path) const;

private:
    bool m_isLoaded = false;
};

}  // namespace brisel
