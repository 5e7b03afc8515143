#pragma once

#include "layouts/win_obb_loader_base.h"
#include "screens/system/wait_icon.h"

namespace engine {
class PackageRequest;
}

namespace brisel {

class CWinCtrlMeter;

/// Finds or fetches the application's expansion file, and offers a retry after each failure. Its opener closes it.
class CWinOBBLoader : public CWinOBBLoaderBase {
public:
    void created() override;
    void onCreate() override;
    void onUpdate() override;
    bool onClose(int iCloseInfo) override;

    bool isLoadedExtensionFile() const { return m_isLoadedExtensionFile; }

private:
    Routine CheckAndDownLoadOBBCoroutine();
    Routine CheckDownloadCoroutine();
    void offerRetry(std::string_view problem);
    bool dlRetry(e_MessageBoxKind eKind, int iMsgBoxId);

    Ref<CWinCtrlMeter> m_ctlProgress;
    CWaitIcon m_icon;
    std::shared_ptr<engine::PackageRequest> m_www;
    std::string m_expansionFilePath;
    bool m_isLoadedExtensionFile = false;
};

}  // namespace brisel
