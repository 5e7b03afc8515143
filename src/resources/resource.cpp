/*
 * Holds the part of a resource's life that does not depend on its type: where its package comes
 * from, and how its references run out.
 */
#include "resources/resource.h"

#include "core/config/brisel_config.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {

bool CResourceBase::isStreaming() const {
    switch (m_eFlag & e_ResourceFlag::DOWNLOAD_MASK) {
    case e_ResourceFlag::DOWNLOAD_STREAMING: return true;
    case e_ResourceFlag::DOWNLOAD_NETWORK: return false;
    // Also taken when both download bits are set.
    default: return BriselConfigBase::UseStreaming();
    }
}

bool CResourceBase::isDownload() const {
    const bool isDefault = (m_eFlag & e_ResourceFlag::DOWNLOAD_MASK) == e_ResourceFlag::DOWNLOAD_DEFAULT;
    return isDefault ? isStreaming() : !isStreaming();
}

void CResourceBase::release() {
    if (!isLoaded()) return;
    // A count of 2 drops to 1 and stops here; a count of 1, or one already at 0, goes on to the
    // final release.
    if (m_cntRef > 0 && --m_cntRef > 0) return;
    m_cntRef = 0;
    if (auto* packages = CAssetBundleMgr::Instance()) {
        packages->release(shared_from_this());
    } else {
        // Without a manager nothing would destroy the resource later, so it happens at once.
        Destroy();
    }
}

std::string CResourceBase::ToString() const {
    return CAssetBundleMgr::fileName(m_id);
}

void CResourceBase::releaseAsset() {
    // m_cAB is emptied before the release, so a repeated call does not release the package twice.
    if (const auto package = std::exchange(m_cAB, nullptr)) package->release();
}

void CResourceBase::logAlreadySet() const {
    log::error("already set object:{}", m_id);
}

}  // namespace brisel
