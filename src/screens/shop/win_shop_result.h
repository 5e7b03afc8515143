#pragma once

#include "layouts/win_shop_result_base.h"

namespace brisel {

class CItemDataOne;

/// What one visit to a shop has bought.
struct t_Purchase {
    bool isHeal = false;
    int nPotion = 0;
    int nBomb = 0;
    std::vector<std::shared_ptr<CItemDataOne>> equipments;
};

/// Lists a purchase. Closing it closes the shop too.
class CWinShopResult : public CWinShopResultBase {
public:
    static CWinShopResult* create(const t_Purchase& bought, CWindowBase* parent = nullptr);

    void onClick(CWinCtrlBase& cCtrl) override;
    bool onClose(int iCloseInfo) override;

private:
    void initialize(const t_Purchase& bought);
};

}  // namespace brisel
