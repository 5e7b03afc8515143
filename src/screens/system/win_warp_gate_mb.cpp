/*
 * Shows a notice while a gate is stopped: create stops it once the window exists, and closing
 * passes Ok to the gate's dlErrorMB, as if a message box had been answered.
 */
#include "screens/system/win_warp_gate_mb.h"

#include "mapobjects/warps/warp.h"

namespace brisel {

CWinWarpGateMB* CWinWarpGateMB::create(CWarp* cWarp) {
    CWinWarpGateMB* window = CWinWarpGateMBBase::create();
    if (!window) return nullptr;
    window->m_cWarp = cWarp;
    cWarp->stop();
    return window;
}

void CWinWarpGateMB::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() == BUTTON_OK) close(0);
}

bool CWinWarpGateMB::onClose(int) {
    if (m_cWarp) m_cWarp->dlErrorMB(e_MessageBoxKind::Ok, 0);
    return true;
}

}  // namespace brisel
