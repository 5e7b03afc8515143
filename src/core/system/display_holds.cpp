/*
 * Hides windows and buttons for their takers and shows each again when the last taker is gone.
 * Each entry pairs one thing with a `Hold`, and exists only because `take` hid that thing here. An
 * entry ends through `giveBack`, when a taker releases it, or through `settle`, which finds takers
 * that ended without a call. `releaseAll` drops the entries without showing anything.
 */
#include "core/system/display_holds.h"

#include <algorithm>

#include "layouts/win_main_base.h"
#include "layouts/win_menu_base.h"
#include "layouts/win_party_base.h"
#include "layouts/win_share_base.h"
#include "layouts/win_short_cut_base.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

struct DisplayName {
    uint32_t id;
    const char* name;
};

constexpr DisplayName WINDOW_NAMES[] = {
    {CWinMainBase::windowId, "the heads-up display"}, {CWinShortCutBase::windowId, "the shortcut bar"},
    {CWinPartyBase::windowId, "the hearts"},          {CWinMenuBase::windowId, "the menu"},
    {CWinShareBase::windowId, "the share button"},
};

// `window` may be null only when `ctrl` is given, which is why the button is tested first.
std::string displayName(const CWindowBase* window, const CWinCtrlBase* ctrl) {
    if (ctrl) return ctrl->id() == CWinMainBase::BUTTON_Menu ? "the menu button" : "a button";
    const auto known = std::ranges::find(WINDOW_NAMES, window->uid(), &DisplayName::id);
    return known != std::end(WINDOW_NAMES) ? known->name : "the window " + MulId::ToString(window->uid());
}

// Yields the address that identifies an entry, or null once its window or button has been
// destroyed. `take` sets just one of the two references.
const engine::Tracked* thingOf(const CDisplayHolds::t_Display& display) {
    if (CWindowBase* window = display.window) return window;
    return display.ctrl.get();
}

void show(const CDisplayHolds::t_Display& display) {
    if (CWindowBase* window = display.window) window->setHide(false);
    if (CWinCtrlBase* ctrl = display.ctrl) ctrl->setHide(false);
}

}  // namespace

void CDisplayHolds::setHide(CWindowBase* window, bool hide, const engine::Tracked& taker, std::string_view name) {
    if (!window) return;
    hide ? take(window, nullptr, taker, name) : giveBack(window, taker);
}

void CDisplayHolds::setHide(CWinCtrlBase* ctrl, bool hide, const engine::Tracked& taker, std::string_view name) {
    if (!ctrl) return;
    hide ? take(nullptr, ctrl, taker, name) : giveBack(ctrl, taker);
}

CDisplayHolds::t_Display* CDisplayHolds::find(const engine::Tracked* thing) {
    const auto found = std::ranges::find(m_aDisplay, thing, thingOf);
    return found != m_aDisplay.end() ? &*found : nullptr;
}

void CDisplayHolds::take(CWindowBase* window, CWinCtrlBase* ctrl, const engine::Tracked& taker, std::string_view name) {
    const engine::Tracked* thing = window ? static_cast<const engine::Tracked*>(window) : ctrl;
    // This comes before the test for hidden things: a held display is itself hidden, so a second
    // taker would otherwise be turned away and the first release would show it too early.
    if (t_Display* held = find(thing)) {
        held->hold.take(taker, name);
        return;
    }
    // Something already hidden gets no entry, so the taker's later release finds nothing and
    // leaves it hidden.
    if (window ? window->hide() : ctrl->hide()) return;
    window ? window->setHide(true) : ctrl->setHide(true);
    t_Display& display = m_aDisplay.emplace_back(t_Display{window, ctrl, Hold(displayName(window, ctrl))});
    display.hold.take(taker, name);
}

void CDisplayHolds::giveBack(const engine::Tracked* thing, const engine::Tracked& taker) {
    const auto held = std::ranges::find(m_aDisplay, thing, thingOf);
    if (held != m_aDisplay.end()) giveBack(held, taker);
}

void CDisplayHolds::giveBackAll(const engine::Tracked& taker) {
    // Goes backwards because `giveBack` may erase the entry. With three entries, erasing index 1
    // moves the last one down to 1, and the loop goes on to 0 without missing any.
    for (size_t i = m_aDisplay.size(); i-- > 0;) {
        const auto display = m_aDisplay.begin() + static_cast<ptrdiff_t>(i);
        // Asking first keeps `Hold::giveBack` from logging a refusal for each display that others
        // hold.
        if (display->hold.isHeldBy(taker)) giveBack(display, taker);
    }
}

void CDisplayHolds::giveBackWindows(std::initializer_list<uint32_t> ids, const engine::Tracked& taker) {
    for (size_t i = m_aDisplay.size(); i-- > 0;) {
        const auto display = m_aDisplay.begin() + static_cast<ptrdiff_t>(i);
        const CWindowBase* window = display->window;
        // Entries for buttons have no window and are passed over, as are windows that have been
        // destroyed.
        if (window && std::ranges::count(ids, window->uid()) > 0 && display->hold.isHeldBy(taker))
            giveBack(display, taker);
    }
}

void CDisplayHolds::giveBack(std::vector<t_Display>::iterator display, const engine::Tracked& taker) {
    // False means that others still hold it or that `taker` never did; either way the entry stays
    // and the display remains hidden.
    if (!display->hold.giveBack(taker)) return;
    show(*display);
    m_aDisplay.erase(display);
}

void CDisplayHolds::settle() {
    std::erase_if(m_aDisplay, [](t_Display& display) {
        // There is nothing left to show, so the entry goes even if its takers are still alive.
        if (!thingOf(display)) return true;
        const bool cameFree = display.hold.settle();
        if (cameFree) show(display);
        return cameFree || !display.hold.isHeld();
    });
}

void CDisplayHolds::releaseAll() {
    m_aDisplay.clear();
}

bool CDisplayHolds::isHeld(const CWindowBase* window) const {
    return std::ranges::any_of(m_aDisplay, [window](const t_Display& display) {
        return display.window.get() == window && display.hold.isHeld();
    });
}

std::vector<std::string> CDisplayHolds::describe() const {
    std::vector<std::string> lines;
    for (const t_Display& display : m_aDisplay) {
        // Things and takers that ended since the last `settle` may still be listed, so both are
        // checked here.
        if (thingOf(display) && display.hold.isHeld()) lines.push_back(display.hold.describe());
    }
    return lines;
}

}  // namespace brisel
