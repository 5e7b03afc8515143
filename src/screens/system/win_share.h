#pragma once

#include "core/system/hold.h"
#include "layouts/win_share_base.h"

namespace brisel {

class CArea;
class CChar;
class CEventScene;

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
    // What the share stopped, given back as it was taken: an in-map warp may make another area current meanwhile.
    Holding<CArea> m_areaBlock;
    Holding<CChar> m_heroSleep;
    Ref<CEventScene> m_scene;
};

}  // namespace brisel
