#pragma once

#include "layouts/win_share_base.h"

namespace brisel {

/// The share button. It hides itself and stops the field while the screenshot is taken.
class CWinShare : public CWinShareBase {
public:
    void onUpdate() override;
    void onClick(CWinCtrlBase& cCtrl) override;

    static bool isShareable();
    /// Lifts the block and wakes the player, each only where the click made it.
    void finish();

private:
    void holdStill(bool isSharing);

    bool m_blkArea = false;
    bool m_wasPlayerAsleep = false;
};

}  // namespace brisel
