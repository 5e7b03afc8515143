#pragma once

#include "layouts/win_inventory_base.h"
#include "screens/menu/treasure_icons.h"
#include "screens/menu/win_avatar_common.h"

namespace brisel {

/// The six tools, to be read about or dragged onto the shortcut bar.
class CWinInventory : public CWinInventoryBase {
public:
    void onCreate() override;
    void onUpdate() override { m_icons.update(true); }
    using CWinInventoryBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override;
    bool onClose(int iCloseInfo) override;

private:
    CWinAvatarCommon m_cAvatar;
    CTreasureIcons m_icons;
};

}  // namespace brisel
