/*
 * Ties icon controls to treasures through the control's id, whose upper and middle parts mark it
 * as an icon and whose lower part gives the treasure. The window's icons are looked up once, and
 * each later update refreshes them and sets dragging and touch by whether the treasure is owned.
 */
#include "screens/menu/treasure_icons.h"

#include "core/records/mul_id.h"
#include "items/treasure_info.h"
#include "ui/message_box.h"

namespace brisel {

e_Treasure getTreasure(const CWinCtrlBase& cCtrl) {
    constexpr uint32_t TREASURE_ICONS = 250;
    const MulId id = cCtrl.id();
    const bool isTreasure = id.Upper() == TREASURE_ICONS && id.Middle() == TREASURE_ICONS;
    return isTreasure ? static_cast<e_Treasure>(id.Lower()) : e_Treasure::None;
}

void describeTreasure(const CWinCtrlBase& cCtrl) {
    const e_Treasure treasure = getTreasure(cCtrl);
    if (treasure == e_Treasure::None) return;
    CMessageBox::create(CTreasureInfo::getTreasureComment(treasure, true).value_or(""), CMessageBox::e_Type::Ok);
}

void CTreasureIcons::initialize(const CWindowBase& window, std::span<const e_Treasure> aTreasure) {
    for (const e_Treasure treasure : aTreasure)
        m_aIcon.emplace_back(window.find(CTreasureInfo::getTreasureIconCtrlId(treasure)));
}

void CTreasureIcons::update(bool dragable) const {
    for (CWinCtrlBase* icon : m_aIcon) {
        if (!icon) continue;
        const e_Treasure treasure = getTreasure(*icon);
        // The call does two things: it brings the icon up to date, and its answer, above zero for
        // an owned treasure, settles dragging and touch.
        const bool isOwned = CTreasureInfo::setTreasureIcon(treasure, *icon) > 0;
        icon->setDragable(dragable && isOwned);
        // The fragments' description tells a newcomer what to look for.
        icon->setNohit(!isOwned && treasure != e_Treasure::HeartFragment);
    }
}

}  // namespace brisel
