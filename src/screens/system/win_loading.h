#pragma once

#include "layouts/win_loading_base.h"
#include "screens/system/wait_icon.h"

namespace brisel {

class CWinCtrlMeter;

/// A progress bar above everything else. Nothing reports to it yet, so the bar stays empty.
class CWinLoading : public CWinLoadingBase {
public:
    void created() override;
    void onCreate() override;
    void onUpdate() override;
    bool onClose(int iCloseInfo) override;

    bool isFinish() const { return m_bReady && m_loadNum == 0; }

private:
    Ref<engine::Camera> m_camera;
    Ref<CWinCtrlMeter> m_ctlProgress;
    CWaitIcon m_icon;
    int m_maxLoadNum = 0;
    int m_loadNum = 0;
    bool m_bReady = false;
};

}  // namespace brisel
