#pragma once

#include <cstdint>
#include <vector>

namespace brisel {

class CItemSrcDataOne;
class CWinCtrlIcon;
struct t_Shop;

enum class e_ShopItemKind : uint8_t { Heal, Potion, Bomb, Equipment };

/// One line of goods.
class CShopItem {
public:
    explicit CShopItem(const CItemSrcDataOne& isdo);
    CShopItem(int sell, e_ShopItemKind eKind) : m_kind(eKind), m_sell(sell) {}

    e_ShopItemKind kind() const { return m_kind; }
    /// The price of one.
    int sell() const { return m_sell; }
    /// Null for all but equipment.
    const CItemSrcDataOne* isdo() const { return m_isdo; }

    /// The picture of healing, a potion or a bomb; equipment is drawn by its catalogue entry.
    static void setItemIcon(CWinCtrlIcon& icon, e_ShopItemKind kind);

private:
    e_ShopItemKind m_kind;
    int m_sell;
    const CItemSrcDataOne* m_isdo = nullptr;
};

/// The equipment that a shop sells, and what its keeper says before and after.
class CShop {
public:
    explicit CShop(const t_Shop& tShop);

    const std::vector<CShopItem>& shopitems() const { return m_shopitems; }
    uint32_t message0() const { return m_mMessage0; }
    uint32_t message1() const { return m_mMessage1; }

private:
    std::vector<CShopItem> m_shopitems;
    uint32_t m_mMessage0;
    uint32_t m_mMessage1;
};

}  // namespace brisel
