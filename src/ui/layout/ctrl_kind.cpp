/*
 * Translates control kinds to their names and back through one table, so that both directions
 * agree. Each lookup walks the table from the start and falls back to NONE when nothing matches.
 */
#include "ui/layout/ctrl_kind.h"

#include <utility>

namespace brisel {
namespace {

// A new kind needs an entry here as well as in the enum; without it kindName answers "NONE" and
// its name cannot be read back. NONE itself is left out, because the fallbacks below cover it.
constexpr std::pair<e_WinCtrlKind, std::string_view> CTRL_KIND_NAMES[] = {
    {e_WinCtrlKind::SCROLLBAR, "SCROLLBAR"},
    {e_WinCtrlKind::LISTBOX, "LISTBOX"},
    {e_WinCtrlKind::LISTBOXEX, "LISTBOXEX"},
    {e_WinCtrlKind::CONTAINER, "CONTAINER"},
    {e_WinCtrlKind::TEXT, "TEXT"},
    {e_WinCtrlKind::RICHTEXT, "RICHTEXT"},
    {e_WinCtrlKind::LOG, "LOG"},
    {e_WinCtrlKind::LOGTEXT, "LOGTEXT"},
    {e_WinCtrlKind::BUTTON, "BUTTON"},
    {e_WinCtrlKind::CHECKBOX, "CHECKBOX"},
    {e_WinCtrlKind::COMBOBOX, "COMBOBOX"},
    {e_WinCtrlKind::RADIO, "RADIO"},
    {e_WinCtrlKind::WINDOWCLOSEBUTTON, "WINDOWCLOSEBUTTON"},
    {e_WinCtrlKind::WINDOWCAPTION, "WINDOWCAPTION"},
    {e_WinCtrlKind::WINDOWMINIMIZATION, "WINDOWMINIMIZATION"},
    {e_WinCtrlKind::HELPBUTTON, "HELPBUTTON"},
    {e_WinCtrlKind::EDITBOX, "EDITBOX"},
    {e_WinCtrlKind::TEXTBOX, "TEXTBOX"},
    {e_WinCtrlKind::RICHTEXTBOX, "RICHTEXTBOX"},
    {e_WinCtrlKind::METER, "METER"},
    {e_WinCtrlKind::SLIDEBAR, "SLIDEBAR"},
    {e_WinCtrlKind::ICON, "ICON"},
    {e_WinCtrlKind::IMAGE, "IMAGE"},
    {e_WinCtrlKind::TEXTURE, "TEXTURE"},
    {e_WinCtrlKind::RENDER, "RENDER"},
    {e_WinCtrlKind::RENDERICON, "RENDERICON"},
    {e_WinCtrlKind::RECASTICON, "RECASTICON"},
    {e_WinCtrlKind::LINE, "LINE"},
    {e_WinCtrlKind::CANVAS, "CANVAS"},
    {e_WinCtrlKind::LABEL, "LABEL"},
    {e_WinCtrlKind::FRAME, "FRAME"},
    {e_WinCtrlKind::BAR, "BAR"},
};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view kindName(e_WinCtrlKind kind) {
    for (const auto& [candidate, name] : CTRL_KIND_NAMES) {
        if (candidate == kind) return name;
    }
    return "NONE";
}

// The match is exact, including case: "BUTTON" gives BUTTON, while "Button" gives NONE.
e_WinCtrlKind kindFromName(std::string_view name) {
    for (const auto& [kind, candidate] : CTRL_KIND_NAMES) {
        if (candidate == name) return kind;
    }
    return e_WinCtrlKind::NONE;
}

}  // namespace brisel
