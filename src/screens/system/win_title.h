#pragma once

#include "layouts/win_title_base.h"

namespace brisel {

class CBG;

/// New game, continue and the settings, over the swaying title background.
class CWinTitle : public CWinTitleBase {
public:
    void startFade(e_FadeState state) override;
    void onCreate() override;
    void onUpdate() override;
    void onClick(CWinCtrlBase& cCtrl) override;

private:
    static void start();
    static void resume();
    static bool btnStart(e_MessageBoxKind eKind, int iMsgBoxId);

    Ref<CBG> m_cBG;
    uint16_t m_ang = 0;
};

}  // namespace brisel
