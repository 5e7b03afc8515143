#pragma once

#include "layouts/win_share_base.h"

namespace brisel {

/// The share button. It hides itself and stops the field while the screenshot is taken.
class CWinShare : public CWinShareBase {
public:
    void onUpdate() override;
    void onClick(CWinCtrlBase& cCtrl) override;

    static bool isShareable();
    /// Gives back the share's own holds of the area and the player.
    void finish();

private:
    void holdStill(bool isSharing);

    bool m_bSharing = false;
};

}  // namespace brisel
