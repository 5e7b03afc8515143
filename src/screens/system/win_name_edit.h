#pragma once

#include "layouts/win_name_edit_base.h"

namespace brisel {

/// Asks for the hero's name.
class CWinNameEdit : public CWinNameEditBase {
public:
    void onClickEnter(CWinCtrlBase& cCtrl) override;
    void onOK(int msgBoxWinID) override;
};

}  // namespace brisel
