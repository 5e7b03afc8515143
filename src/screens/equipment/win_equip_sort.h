#pragma once

#include "core/save/menu_state.h"
#include "layouts/win_equip_sort_base.h"

namespace brisel {

class CWinEquipListCore;

/// Lets the player choose what an equipment list is sorted by.
class CWinEquipSort : public CWinEquipSortBase {
public:
    static CWinEquipSort* create(e_ItemSortKey eISK, CWinEquipListCore* parent);
    /// Of the key's button, and of the message that names the key.
    static uint32_t idOfKey(e_ItemSortKey eISK);

    using CWinEquipSortBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override;

private:
    Ref<CWinEquipListCore> m_parent;
};

}  // namespace brisel
