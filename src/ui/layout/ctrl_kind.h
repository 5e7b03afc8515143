#pragma once

#include <cstdint>
#include <string_view>

namespace brisel {

/// Among controls of equal priority the larger kind lies further back.
enum class e_WinCtrlKind : int32_t {
    NONE = -1,
    SCROLLBAR = 0xF000,
    LISTBOX = 0x10000,
    LISTBOXEX,
    CONTAINER,
    TEXT = 0x11000,
    RICHTEXT,
    LOG,
    LOGTEXT,
    BUTTON = 0x12000,
    CHECKBOX,
    COMBOBOX,
    RADIO,
    WINDOWCLOSEBUTTON,
    WINDOWCAPTION,
    WINDOWMINIMIZATION,
    HELPBUTTON,
    EDITBOX = 0x13000,
    TEXTBOX,
    RICHTEXTBOX,
    METER = 0x14000,
    SLIDEBAR,
    ICON = 0x15000,
    IMAGE,
    TEXTURE,
    RENDER,
    RENDERICON,
    RECASTICON,
    LINE,
    CANVAS,
    LABEL = 0x16000,
    FRAME,
    BAR,
};

/// "BUTTON" for BUTTON; "NONE" for a value that is no kind.
std::string_view kindName(e_WinCtrlKind kind);
e_WinCtrlKind kindFromName(std::string_view name);

/// The identifiers of the controls that a window makes for itself.
struct WinSystemCtrl {
    static constexpr uint32_t BAR = 0xFF000000;
    static constexpr uint32_t FRAME = 0xFF000001;
    static constexpr uint32_t CLOSEBUTTON = 0xFF000002;
    static constexpr uint32_t HELPBUTTON = 0xFF000003;
};

}  // namespace brisel
