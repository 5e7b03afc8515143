/*
 * Lists what a shop visit has bought and, on closing, takes the shop window down with it. The rows
 * are filled once, at creation, from the purchase record, and the window keeps no copy of that
 * record.
 */
#include "screens/shop/win_shop_result.h"

#include "screens/equipment/win_equip_list_core.h"
#include "screens/shop/goods.h"
#include "screens/shop/win_shop.h"
#include "ui/controls/ctrl_texture.h"

namespace brisel {
namespace {

constexpr MulId MSG_EMPTY_LINE(100, 2, 10);

}  // namespace

CWinShopResult* CWinShopResult::create(const t_Purchase& bought, CWindowBase* parent) {
    CWinShopResult* window = CWinShopResultBase::create(parent);
    if (window) window->initialize(bought);
    return window;
}

void CWinShopResult::initialize(const t_Purchase& bought) {
    CWinCtrlBase* list = find(LISTBOX_Items);
    if (!list) return;
    list->clear();
    // Appends one row for a kind of supplies, whatever the number bought: 5 potions make one row,
    // while 2 pieces of equipment make two in the loop below.
    const auto addSupplies = [list](e_ShopItemKind kind) {
        CWinContents* row = list->insert(list->count());
        if (!row) return;
        CWinEquipListCore::clearItemDataOne(*row, TEXT_Item, goodsName(kind), e_EquipPart::Num);
        if (auto* icon = row->find<CWinCtrlIcon>(ICON_Item)) CShopItem::setItemIcon(*icon, kind);
    };
    if (bought.isHeal) addSupplies(e_ShopItemKind::Heal);
    if (bought.nPotion > 0) addSupplies(e_ShopItemKind::Potion);
    if (bought.nBomb > 0) addSupplies(e_ShopItemKind::Bomb);
    for (const auto& item : bought.equipments) {
        CWinContents* row = list->insert(list->count());
        if (row) CWinEquipListCore::setItemDataOne(item.get(), *row, TEXT_Item, MSG_EMPTY_LINE, e_EquipPart::Num);
    }
}

void CWinShopResult::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() == BUTTON_Confirm) close(0);
}

bool CWinShopResult::onClose(int) {
    // The shop is looked up among the open windows, as the result holds no pointer to it; if none
    // is found, only this window closes.
    if (CWinShop* shop = findWindow<CWinShop>()) shop->close(0);
    return true;
}

}  // namespace brisel
