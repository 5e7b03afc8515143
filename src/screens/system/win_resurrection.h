#pragma once

#include "layouts/win_resurrection_base.h"

namespace brisel {

/// Shown when the hero has fallen; its button leads to the revival point.
class CWinResurrection : public CWinResurrectionBase {
public:
    void onCreate() override;
    void onClick(CWinCtrlBase& cCtrl) override;
};

}  // namespace brisel
