#pragma once

#include "layouts/win_garbage_equip_base.h"

namespace brisel {

/// Sells items that are neither worn nor locked.
class CWinGarbageEquip : public CWinGarbageEquipBase {
public:
    /// `e_EquipPart::Num` lists every part.
    static CWinGarbageEquip* create(e_EquipPart eEP, CWindowBase* parent);

    using CWinGarbageEquipBase::initialize;
    /// Lists the items of that part. What is selected under another part stays selected.
    void initialize(e_EquipPart eEP);
    void refresh() override;
    static int calcSellPrice(const CItemDataOne& ido);
    /// Of the selection.
    int calcSellPrices() const;
    /// The answer to whether the selection is to be sold.
    bool throwout(e_MessageBoxKind eKind, int iMsgBoxId);

    void onUpdate() override;
    using CWinGarbageEquipBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override;
    bool onClose(int iCloseInfo) override;

private:
    void listPart(e_EquipPart eEP) override { initialize(eEP); }
    e_ItemSortKey& savedSortKey(t_SaveData& save) const override;
    void onRowTapped(int row) override;
    void onRowLocked(const CItemDataOne& item) override;

    std::vector<uint64_t> m_lstSelected;
    int m_oldAmount = -1;
    int m_angFlush = 0;
};

}  // namespace brisel
