#pragma once

#include "core/records/five_cc.h"
#include "ui/ctrl_base.h"

namespace brisel {

/// Turns a wait icon: characters 2 and 3 of its part's name count through the twelve frames.
class CWaitIcon {
public:
    void attach(CWinCtrlBase* cIcon) { m_ctlWait = cIcon; }
    void update();

private:
    Ref<CWinCtrlBase> m_ctlWait;
    float m_fAnimation = 0.0f;
};

}  // namespace brisel
