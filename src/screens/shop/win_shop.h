#pragma once

#include "layouts/win_shop_base.h"

namespace brisel {

class CShop;
class CShopItem;
struct t_Purchase;

/// A shop's goods, with a count to choose for each.
class CWinShop : public CWinShopBase {
public:
    /// Null when there is no such shop.
    static CWinShop* create(std::string_view owner, uint32_t mShopId, CWindowBase* parent = nullptr);
    /// What full health costs with that many life units.
    static int healPrice(int lifeLevel);

    CWinShop();
    ~CWinShop() override;

    void onClick(CWinCtrlBase& cCtrl) override;

    int calcPrice() const;

private:
    struct Line;

    void initialize(std::string_view owner, const CShop& shop);
    void refresh(const CShop& shop);
    void showGoods(const Line& line, CWinContents& row) const;
    int mostOf(const Line& line) const;
    /// Holds each count to what is allowed, and shows the counts and the total.
    void updateCounts();
    void purchase();
    void deliver(const Line& line, t_Purchase& bought) const;

    Ref<CWinCtrlBase> m_lbItem;
    int m_capBomb = 0;
    int m_capPotion = 0;
    std::vector<Line> m_lines;
};

}  // namespace brisel
