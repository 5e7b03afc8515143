#pragma once

#include "items/item_kinds.h"
#include "layouts/win_status_base.h"
#include "screens/menu/win_avatar_common.h"

namespace brisel {

/// One equipment set: its figure, its four items, and the values and skills that they give.
class CWinStatus : public CWinStatusBase {
public:
    /// Null for a set that does not exist.
    static CWinStatus* create(int idxSet, CWindowBase* parent);
    /// Tells the player that the set cannot be worn as it is.
    static void refuseUnusableSet();

    using CWinStatusBase::initialize;
    void initialize(int idxSet);
    void refresh();
    /// Shows another set and makes it the current one.
    void changeTab(int idxSet);
    bool canClose() const;

    /// Puts the item (0 for none) on that part; a set that held it gets this one's in exchange. 0 on success.
    int changeEquip(uint64_t uid, e_EquipPart ep);
    void removeEquip(e_EquipPart ep);

    using CWinStatusBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override;
    bool onClose(int iCloseInfo) override;

private:
    void showItems(const CEquipItemBox& set) const;
    void showSkills(const CEquipItemBox& set) const;
    void commitChange();

    bool m_bChangeEquip = false;
    int m_idxSet = 0;
    CWinAvatarCommon m_cAvatar;
};

}  // namespace brisel
