/*
 * Ties a manager's release() to scene loads and keeps its number of running loads.
 */
#include "resources/resource_mgr.h"

#include "core/system/main_system_base.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {

void CResourceMgrBase::created() {
    engine::onSceneLoaded(*this, [this] { release(); });
}

bool CResourceMgrBase::isChangingScene() {
    return CMainSystemBase::isAnySceneChanging();
}

void CResourceMgrBase::startLoading(Routine load) {
    startRoutine(counted(std::move(load)));
}

Routine CResourceMgrBase::counted(Routine load) {
    ++m_iNumLoading;
    // An early co_return inside the load ends this wait too, so the count still comes down.
    co_await load;
    --m_iNumLoading;
}

}  // namespace brisel
