#pragma once

#include "layouts/win_share_base.h"

namespace brisel {

/// The share button. It hides itself and stops the field while the screenshot is taken.
class CWinShare : public CWinShareBase {
public:
    void onUpdate() override;
    void onClick(CWinCtrlBase& cCtrl) override;

    static bool isShareable();
    /// Lifts the block that the click made or that was left to the share, and wakes the player; under the open menu,
    /// neither.
    void finish();
    /// Whoever lets go of the field during a share leaves it stopped, and the share's end then gives all of it back.
    /// False when no share runs.
    bool takeOverField();

private:
    void holdStill(bool isSharing);

    bool m_blkArea = false;
    bool m_bSharing = false;
};

}  // namespace brisel
