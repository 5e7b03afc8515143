#pragma once

#include "layouts/win_warp_gate_mb_base.h"

namespace brisel {

class CWarp;

/// Explains warp gates when the first one is opened.
class CWinWarpGateMB : public CWinWarpGateMBBase {
public:
    /// Stops the gate until the window closes. It never has a parent.
    static CWinWarpGateMB* create(CWarp* cWarp);

    bool onClose(int iCloseInfo) override;
    void onClick(CWinCtrlBase& cCtrl) override;

private:
    Ref<CWarp> m_cWarp;
};

}  // namespace brisel
