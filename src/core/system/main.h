#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/prelude.h"
#include "core/system/display_holds.h"
#include "core/system/singleton.h"

namespace brisel {

class CMap;
class CNameDisp;
class CPopDisp;
class CWinCtrlBase;
class CWindowBase;
class CWinTarget;

/// The controller of the scene "Main": it opens the heads-up display and drives the map and the pop-ups.
class CMain : public Component, public Singleton<CMain> {
public:
    CMain();
    ~CMain() override;

    /// True until the displays are ready; a map entry waits for that.
    bool isLoading() const { return m_isLoading; }
    CWinTarget* winTarget() const { return m_winTarget; }
    /// Hides the heads-up display and the shortcut bar for `taker`, or gives back its hold of them: they show again
    /// once nobody else holds them.
    /// Outside the main scene it changes nothing.
    static void setWindowHideState(bool hide, const engine::Tracked& taker, std::string_view name);
    /// The same for the open windows of these identifiers; the give-back is of the very windows that were taken.
    static void hideDisplays(std::initializer_list<uint32_t> ids, bool hide, const engine::Tracked& taker,
                             std::string_view name);
    /// The same for any window or button of the field. Outside the scene nobody else can hold it, and it is hidden or
    /// shown at once.
    static void hideDisplay(CWindowBase* window, bool hide, const engine::Tracked& taker, std::string_view name);
    static void hideDisplay(CWinCtrlBase* ctrl, bool hide, const engine::Tracked& taker, std::string_view name);
    static void giveBackDisplays(const engine::Tracked& taker);
    /// Who holds which display hidden.
    const CDisplayHolds& displayHolds() const { return m_displays; }

    void created() override;
    void started() override { startRoutine(prepare()); }
    void tick() override;
    void destroyed() override;

private:
    template <class Display>
    static void hideOne(Display* display, bool hide, const engine::Tracked& taker, std::string_view name);

    Routine prepare();
    void openWindows();
    Routine createDisplays();
    static void handOverToPlayer();

    Ref<CMap> m_map;
    std::unique_ptr<CPopDisp> m_cPopDisp;
    std::unique_ptr<CNameDisp> m_cNameDisp;
    Ref<CWinTarget> m_winTarget;
    CDisplayHolds m_displays;
    bool m_isLoading = true;
};

}  // namespace brisel
