/*
 * Refreshes its treasure icons on every update with dragging switched off, and opens the
 * description of the one clicked.
 */
#pragma once

#include "layouts/win_juery_box_base.h"
#include "screens/menu/treasure_icons.h"

namespace brisel {

/// The treasures other than tools.
class CWinJueryBox : public CWinJueryBoxBase {
public:
    void onCreate() override;
    void onUpdate() override { m_icons.update(false); }
    using CWinJueryBoxBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override { describeTreasure(cCtrl); }

private:
    CTreasureIcons m_icons;
};

}  // namespace brisel
