#pragma once

#include "core/save/menu_state.h"
#include "items/item_kinds.h"
#include "ui/window_base.h"

namespace brisel {

class CItemDataOne;
class CWinCtrlListbox;
struct t_SaveData;

/// The base of the windows that list equipment: the rows, how an item is shown, the order and the part's tabs.
class CWinEquipListCore : public CWindowBase {
public:
    /// The identifier that the controls of a list's row count from.
    static constexpr uint32_t ROW_BASE = 0x01010000;

    /// Shows an item in the controls from `idBase` on; null is the empty part `eEP`, labelled with `mClearMsg`.
    static void setItemDataOne(const CItemDataOne* ido, CWinContents& con, uint32_t idBase, uint32_t mClearMsg,
                               e_EquipPart eEP);
    static void clearItemDataOne(CWinContents& cContents, uint32_t idBase, uint32_t mMsg, e_EquipPart eEP);

    /// `Num` for all parts.
    e_EquipPart equipPart() const { return m_eEP; }
    /// In the order shown. The first may be null: the row that takes the part off.
    const std::vector<std::shared_ptr<CItemDataOne>>& rows() const { return m_aIDO; }

    /// Each window keeps its own in the save data.
    e_ItemSortKey itemsortkey() const;
    /// Sorts the rows and shows them.
    void setItemsortkey(e_ItemSortKey key);
    /// Shows the rows as they are.
    virtual void refresh();

    void onCreate() override;
    using CWindowBase::onClick;
    /// The tabs, the sort buttons, the close button and the rows.
    void onClick(CWinCtrlBase& cCtrl) override;

protected:
    /// Builds the rows of a part anew.
    virtual void listPart(e_EquipPart eEP) = 0;
    virtual e_ItemSortKey& savedSortKey(t_SaveData& save) const = 0;
    virtual void onRowTapped(int row) = 0;
    /// The lock of a row's item has been switched.
    virtual void onRowLocked(const CItemDataOne& item) = 0;

    /// Checks the part's tab, and sorts and shows the rows.
    void showRows(e_EquipPart eEP, std::vector<std::shared_ptr<CItemDataOne>> rows);
    CWinContents* rowContents(int row) const;

private:
    void setSortButtons(e_ItemSortKey isk, uint32_t mSortKind, uint32_t mSortAscDesc);
    void tapRow(const CWinCtrlBase& cCtrl);

    e_EquipPart m_eEP = e_EquipPart::Num;
    std::vector<std::shared_ptr<CItemDataOne>> m_aIDO;
    Ref<CWinCtrlListbox> m_lbItem;
};

}  // namespace brisel
