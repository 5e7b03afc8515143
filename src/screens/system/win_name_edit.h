/*
 * Declares the window that checks and stores a typed name; its handlers share the edit box found
 * at creation.
 */
#pragma once

#include "layouts/win_name_edit_base.h"

#include "core/prelude.h"

namespace brisel {

class CWinCtrlEditbox;

/// Asks for the hero's name.
class CWinNameEdit : public CWinNameEditBase {
public:
    void onCreate() override;
    void onClickEnter(CWinCtrlBase& cCtrl) override;
    void onOK(int msgBoxWinID) override;

private:
    Ref<CWinCtrlEditbox> m_ebName;
};

}  // namespace brisel
