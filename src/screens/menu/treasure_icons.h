#pragma once

#include <span>
#include <vector>

#include "core/prelude.h"
#include "items/treasure_kinds.h"

namespace brisel {

class CWinCtrlBase;
class CWindowBase;

/// The treasure that an icon stands for; `None` for any other control.
e_Treasure getTreasure(const CWinCtrlBase& cCtrl);
/// Opens the description of an icon's treasure.
void describeTreasure(const CWinCtrlBase& cCtrl);

/// A window's icons of treasures, which take touches once their treasure has been found.
class CTreasureIcons {
public:
    void initialize(const CWindowBase& window, std::span<const e_Treasure> aTreasure);
    /// Shows the present levels and counts.
    void update(bool dragable) const;

private:
    std::vector<Ref<CWinCtrlBase>> m_aIcon;
};

}  // namespace brisel
