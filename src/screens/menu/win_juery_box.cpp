/*
 * Hands the window's fixed list of treasures to the shared icon helper, which looks up a control
 * for each; a treasure left out of the list gets no updates here.
 */
#include "screens/menu/win_juery_box.h"

namespace brisel {

void CWinJueryBox::onCreate() {
    using enum e_Treasure;
    static constexpr e_Treasure TREASURES[] = {
        AmuletArmor, AmuletFire,    AmuletWater, AmuletEarth, AmuletLight, AmuletDark,  CharmAttack, CharmFire,
        CharmWater,  CharmEarth,    CharmLight,  CharmDark,   PowerRing,   EmptyBottle, BombBag,     Life,
        HeartFragment, KeyNesa, KeyZuvavozur, Tapestry, RufusStaff, Fruit, FairyStone0, FairyStone1,
        FairyStone2, FairyStone3, FairyStone4, FairyStone5, FairyStone6, FairyStone7,
    };
    m_icons.initialize(*this, TREASURES);
}

}  // namespace brisel
