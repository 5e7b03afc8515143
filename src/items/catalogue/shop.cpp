/*
 * Builds a shop's stock from the catalogue and draws the goods that have no catalogue entry.
 */
#include "items/catalogue/shop.h"

#include "items/catalogue/item_src_mgr.h"
#include "ui/controls/ctrl_texture.h"

namespace brisel {

CShopItem::CShopItem(const CItemSrcDataOne& isdo)
    : m_kind(e_ShopItemKind::Equipment), m_sell(isdo.sellBase()), m_isdo(&isdo) {}

void CShopItem::setItemIcon(CWinCtrlIcon& icon, e_ShopItemKind kind) {
    static constexpr std::array PICTURES = {FiveCC("heart"), FiveCC("potin"), FiveCC("bomb")};
    // Equipment has no picture in the table, and this test keeps the index inside it.
    if (kind >= e_ShopItemKind::Equipment) return;
    CItemSrcDataOne::clearItemIcon(icon, e_EquipPart::Num);
    icon.setPartId(CItemSrcDataOne::SLOT_PICTURE, PICTURES[static_cast<size_t>(kind)]);
    icon.setTextureId(CItemSrcDataOne::SLOT_PICTURE, 0);
}

CShop::CShop(const t_Shop& tShop) : m_mMessage0(tShop.m_mMessage0), m_mMessage1(tShop.m_mMessage1) {
    for (const MulId id : tShop.m_aItems) {
        // Needs a living manager with its items already loaded. An unknown identifier is logged by
        // find() and left out, so the stock can be shorter than the record.
        if (const CItemSrcDataOne* item = CItemSrcMgr::Instance()->find(id)) m_shopitems.emplace_back(*item);
    }
}

}  // namespace brisel
