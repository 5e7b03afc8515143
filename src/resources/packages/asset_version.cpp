/*
 * Reads, checks and writes the version file and looks up its entries. The fields() methods set the
 * order of the stored values, and read() and write() rely on it to find the digest at a fixed
 * place in the header. An instance counts as loaded only after read() has passed every check.
 */
#include "resources/packages/asset_version.h"

#include <algorithm>

#include "core/config/brisel_config.h"
#include "engine/platform/crypto.h"

namespace brisel {

void t_AssetVersionOne::fields(CFieldIo& io) {
    io.value("m_mId", m_mId);
    io.string("m_path", m_path, 255);
    io.value("m_iVersion", m_iVersion);
    io.value("m_uFlag", m_uFlag);
    io.value("m_width", m_width);
    io.value("m_height", m_height);
    io.value("m_uMd5a", m_uMd5a);
    io.value("m_uMd5b", m_uMd5b);
}

// The added slashes let one search catch ".." as a whole path part anywhere: "../a" becomes
// "/../a/" and is refused, while "a..b" passes. The unsigned parameter keeps bytes from 0x80 up
// from counting as negative, and so as control characters.
bool t_AssetVersionOne::hasSafePath() const {
    const auto isControl = [](unsigned char character) { return character < ' ' || character == 0x7F; };
    return !m_path.starts_with('/') && ("/" + m_path + "/").find("/../") == std::string::npos &&
           m_path.find_first_of("\\:?#%") == std::string::npos && std::ranges::none_of(m_path, isControl);
}

// The constants of CAssetVersion depend on this order: two 4-byte versions fill bytes 0 to 7, the
// two digest halves bytes 8 to 23, and the list starts at 24.
void t_AssetVersion::fields(CFieldIo& io) {
    io.value("m_verionAsset", m_verionAsset);
    io.value("m_versionClient", m_versionClient);
    io.value("m_uMd5a", m_uMd5a);
    io.value("m_uMd5b", m_uMd5b);
    io.list("m_aVersion", m_aVersion, COUNT_16);
}

CAssetVersion::CAssetVersion() {
    m_verionAsset = BriselConfigBase::VERSION_ASSET;
    m_versionClient = BriselConfigBase::VERSION_CLIENT;
}

int CAssetVersion::read(std::span<const uint8_t> bytes) {
    constexpr int BAD_DIGEST = -2;
    constexpr int UNREADABLE = -3;
    // Must come first, because taking a subspan beyond the end is undefined.
    if (bytes.size() < size) return UNREADABLE;
    if (!std::ranges::equal(engine::md5(bytes.subspan(size)), bytes.subspan(hashdataoffset, size - hashdataoffset))) {
        log::error("version hash is illegal");
        return BAD_DIGEST;
    }
    if (!t_AssetVersion::read(bytes)) return UNREADABLE;
    m_isLoaded = true;
    return 0;
}

bool CAssetVersion::write(std::vector<uint8_t>& aResult) const {
    CWriteVariable writer(2048);
    if (!t_AssetVersion::write(writer)) return false;
    aResult = writer.copybuffer();
    // The digest can be filled in only after writing, since it covers the finished bytes from 24
    // on. Putting it at bytes 8 to 23 leaves those bytes unchanged.
    std::ranges::copy(engine::md5(std::span(aResult).subspan(size)), aResult.begin() + hashdataoffset);
    return true;
}

bool CAssetVersion::isValidClientVersion() const {
    return m_versionClient == BriselConfigBase::VERSION_CLIENT;
}

// Id 0 gives null even if entries carry it, because it marks packages known by path only. The
// result points into m_aVersion and goes stale when that list changes.
const t_AssetVersionOne* CAssetVersion::findById(uint32_t id) const {
    const auto found = std::ranges::find_if(m_aVersion, [id](const auto& entry) { return entry.m_mId == id; });
    return id == 0 || found == m_aVersion.end() ? nullptr : &*found;
}

const t_AssetVersionOne* CAssetVersion::findByPath(std::string_view path) const {
    const auto found = std::ranges::find(m_aVersion, path, &t_AssetVersionOne::m_path);
    return found == m_aVersion.end() ? nullptr : &*found;
}

}  // namespace brisel
