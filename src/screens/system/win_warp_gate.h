#pragma once

#include "layouts/win_warp_gate_base.h"

namespace brisel {

class CWarp;

/// The other warp gates that the player has opened; choosing one warps there.
class CWinWarpGate : public CWinWarpGateBase {
public:
    /// The flags that mark opened gates, one per gate.
    static constexpr int warpgateflag_top = 180;
    static constexpr int warpgateflag_last = 199;

    /// `idxWhere` is the flag of the gate that asks. Stops that gate and answers the list, or a message box when no
    /// other gate is open; null for a flag that is no gate's.
    static CWindowBase* create(CWarp* cWarp, int idxWhere, CWindowBase* cParent = nullptr);

    bool onClose(int iCloseInfo) override;
    void onClick(CWinCtrlBase& cCtrl) override;

private:
    void initialize(std::vector<uint32_t> aLocationID);
    bool dlMessageBox(e_MessageBoxKind eKind, int row);

    std::vector<uint32_t> m_aLocationID;
    Ref<CWarp> m_cWarp;
};

}  // namespace brisel
