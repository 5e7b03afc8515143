#pragma once

#include "core/save/menu_state.h"
#include "core/system/hold.h"
#include "items/inventory/equip_item_box.h"
#include "layouts/win_menu_base.h"

namespace brisel {

class CArea;
class CChar;
class CPlayer;
class CWinCtrlRadio;

/// The pause menu: five tabs, each with a window of its own. Closing it wakes the field.
class CWinMenu : public CWinMenuBase {
public:
    /// Opens the window of the chosen tab.
    void refresh();
    /// Chooses the tab and opens its window.
    void refresh(e_Menu eMenu);
    /// Closes the tabs' windows but one, and opens or closes the shortcut bar. Answers whether that one was open.
    bool closeChildWindow(bool viewShortcut, uint32_t idNotCloseWindow);
    /// The window of the tab that is shown.
    CWindowBase* current() const { return m_current; }
    /// Freezes the area and puts the hero to sleep for as long as the menu stays open. The close gives back these
    /// very holds, whichever area is current by then.
    void holdField(CArea* area, CChar* hero, std::string_view name);
    /// The menu that the sale of an over-full bag has opened holds the field until enough is sold. False when there is
    /// no such menu, and so nobody to sell in or to give the field back.
    static bool holdFieldForSale(CArea* area, CChar* hero);

    void onCreate() override;
    bool onClose(int iCloseInfo) override;
    using CWinMenuBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override;

private:
    std::optional<e_Menu> chosenTab() const;
    void putOnChangedEquipment(CPlayer& player) const;

    EquipItemUIDs m_aEquipItemUID{};  ///< what was worn when the menu opened
    std::array<Ref<CWinCtrlRadio>, 5> m_aCtrlRadio;
    Ref<CWindowBase> m_current;
    Holding<CArea> m_areaBlock;
    Holding<CChar> m_heroSleep;
};

}  // namespace brisel
