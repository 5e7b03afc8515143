#pragma once

#include <span>

#include "layouts/win_party_base.h"

namespace brisel {

/// The hearts, the money and the keys.
class CWinParty : public CWinPartyBase {
public:
    /// Shows the present number of hearts, the money and the keys.
    void refresh();
    /// Spells `n` from the first control on and hides the controls left over.
    static void setNumberTexture(std::span<const Ref<CWinCtrlBase>> aCtrl, int n);
    /// How many eighths of a heart the hit points fill.
    static int heartEighths(float hp, int heart);

    void onCreate() override;
    void onUpdate() override;

private:
    std::array<Ref<CWinCtrlBase>, 20> m_aHpCtrl;
    std::array<Ref<CWinCtrlBase>, 6> m_aGoldCtrl;
    std::array<Ref<CWinCtrlBase>, 2> m_aKeyCtrl;
    int m_dungeonNo = 0;  ///< whose keys are shown
};

}  // namespace brisel
