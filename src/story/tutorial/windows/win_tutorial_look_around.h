#pragma once

#include <array>

#include "layouts/win_tutorial_look_around_base.h"

namespace brisel {

/// Blinking strips on the edges of the screen, where a touch turns the player.
class CWinTutorialLookAround : public CWinTutorialLookAroundBase {
public:
    void onCreate() override;
    void onUpdate() override;

private:
    /// Top, bottom, left, right.
    std::array<Ref<CWinCtrlBase>, 4> m_aCtrl;
    int m_angBlink = 0;
};

}  // namespace brisel
