#pragma once

#include "layouts/win_debug_base.h"

namespace brisel {

/// Cheats for development.
class CWinDebug : public CWinDebugBase {
public:
    void onClick(CWinCtrlBase& cCtrl) override;
};

}  // namespace brisel
