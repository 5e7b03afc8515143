#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/system/hold.h"

namespace brisel {

class CWinCtrlBase;
class CWindowBase;

/// The field's windows and buttons that stay hidden while anybody holds them: a lesson, a talk, a chest, a scene in
/// place, a share. One shows again once the last of its takers has given it back or ended. Only what was shown when
/// first taken is held, so a window that hides itself for its own reasons is left to them.
class CDisplayHolds {
public:
    struct t_Display {
        Ref<CWindowBase> window;  ///< or else the button
        Ref<CWinCtrlBase> ctrl;
        Hold hold;
    };

    void setHide(CWindowBase* window, bool hide, const engine::Tracked& taker, std::string_view name);
    void setHide(CWinCtrlBase* ctrl, bool hide, const engine::Tracked& taker, std::string_view name);
    /// Gives back everything that `taker` holds.
    void giveBackAll(const engine::Tracked& taker);
    /// Gives back what `taker` holds of the windows of these identifiers: the very windows it took, not those open now.
    void giveBackWindows(std::initializer_list<uint32_t> ids, const engine::Tracked& taker);
    /// Shows what came free because its takers ended; the owner calls it every step.
    void settle();
    /// Forgets every hold: the windows go with the field.
    void releaseAll();

    const std::vector<t_Display>& displays() const { return m_aDisplay; }
    bool isHeld(const CWindowBase* window) const;
    /// "the heads-up display held by the meadow's first lesson and the signpost", one line for each held display.
    std::vector<std::string> describe() const;

private:
    t_Display* find(const engine::Tracked* thing);
    void take(CWindowBase* window, CWinCtrlBase* ctrl, const engine::Tracked& taker, std::string_view name);
    void giveBack(const engine::Tracked* thing, const engine::Tracked& taker);
    /// Shows it again and forgets it when `taker`'s was the last hold.
    void giveBack(std::vector<t_Display>::iterator display, const engine::Tracked& taker);

    std::vector<t_Display> m_aDisplay;
};

}  // namespace brisel
