#pragma once

#include "layouts/win_change_equip_base.h"

namespace brisel {

class CEquipItemBox;

/// Offers the items for one part of a set. The status window, its parent, carries the change out.
class CWinChangeEquip : public CWinChangeEquipBase {
public:
    static CWinChangeEquip* create(int idxEB, e_EquipPart eEP, CWindowBase* parent);

    using CWinChangeEquipBase::initialize;
    /// A negative index is the current set.
    bool initialize(int idxEIB);
    /// Lists the items of that part.
    void refresh(e_EquipPart eEP);
    void refresh() override;
    /// The answer to whether the item of row `idx` is to be taken from another set.
    bool swap(e_MessageBoxKind eKind, int idx);

    using CWinChangeEquipBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override;

private:
    void listPart(e_EquipPart eEP) override { refresh(eEP); }
    e_ItemSortKey& savedSortKey(t_SaveData& save) const override;
    void onRowTapped(int row) override;
    void onRowLocked(const CItemDataOne&) override { refresh(); }
    void showWornItem();
    void wear(int row);

    CEquipItemBox* m_cEIB = nullptr;
    std::shared_ptr<CItemDataOne> m_idoSrc;  ///< what the set wears on the part
};

}  // namespace brisel
