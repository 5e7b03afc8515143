/*
 * Turns a control's kind into a control of the matching class, either new for a window or copied
 * from an existing control. All lookups go through one constant table, so creating, copying and
 * `hasClass` agree on which kinds exist. `CWinContents` uses the copying path to build list items
 * from a template.
 */
#include "ui/win_factory.h"

#include "ui/controls/ctrl_button.h"
#include "ui/controls/ctrl_canvas.h"
#include "ui/controls/ctrl_frame.h"
#include "ui/controls/ctrl_line.h"
#include "ui/controls/ctrl_meter.h"
#include "ui/controls/ctrl_render.h"
#include "ui/controls/ctrl_texture.h"
#include "ui/controls/scrolling/ctrl_container.h"
#include "ui/controls/scrolling/ctrl_listbox.h"
#include "ui/controls/scrolling/ctrl_log.h"
#include "ui/controls/scrolling/ctrl_scrollbar.h"
#include "ui/controls/text/ctrl_editbox.h"
#include "ui/controls/text/ctrl_label.h"
#include "ui/controls/text/ctrl_rich_text.h"
#include "ui/controls/text/ctrl_text.h"
#include "ui/controls/text/ctrl_textbox.h"

namespace brisel {
namespace {

// One row of the table. Plain function pointers let the table be a compile-time constant.
struct CtrlClass {
    e_WinCtrlKind kind;
    std::unique_ptr<CWinCtrlBase> (*create)(CWindowBase&);
    std::unique_ptr<CWinCtrlBase> (*copy)(const CWinCtrlBase&, CWinContents*);
};

// A class fits here only if it can be constructed from a window and from a source with a parent;
// otherwise its row does not compile.
template <class Ctrl>
constexpr CtrlClass ctrlClass(e_WinCtrlKind kind) {
    return {kind, [](CWindowBase& window) -> std::unique_ptr<CWinCtrlBase> { return std::make_unique<Ctrl>(window); },
            [](const CWinCtrlBase& src, CWinContents* parent) -> std::unique_ptr<CWinCtrlBase> {
                // The cast is unchecked. It relies on `kind()` of the source naming the row of its
                // real class.
                return std::make_unique<Ctrl>(static_cast<const Ctrl&>(src), parent);
            }};
}

// The search takes the first match, so each kind has one row and the order of rows has no effect.
constexpr CtrlClass CTRL_CLASSES[] = {
    ctrlClass<CWinCtrlScrollbar>(e_WinCtrlKind::SCROLLBAR),
    ctrlClass<CWinCtrlListbox>(e_WinCtrlKind::LISTBOX),
    ctrlClass<CWinCtrlListboxEx>(e_WinCtrlKind::LISTBOXEX),
    ctrlClass<CWinCtrlContainer>(e_WinCtrlKind::CONTAINER),
    ctrlClass<CWinCtrlText>(e_WinCtrlKind::TEXT),
    ctrlClass<CWinCtrlRichText>(e_WinCtrlKind::RICHTEXT),
    ctrlClass<CWinCtrlLog>(e_WinCtrlKind::LOG),
    ctrlClass<CWinCtrlLogText>(e_WinCtrlKind::LOGTEXT),
    ctrlClass<CWinCtrlButton>(e_WinCtrlKind::BUTTON),
    ctrlClass<CWinCtrlCheckbox>(e_WinCtrlKind::CHECKBOX),
    ctrlClass<CWinCtrlRadio>(e_WinCtrlKind::RADIO),
    ctrlClass<CWinCtrlCloseButton>(e_WinCtrlKind::WINDOWCLOSEBUTTON),
    ctrlClass<CWinCtrlEditbox>(e_WinCtrlKind::EDITBOX),
    ctrlClass<CWinCtrlTextbox>(e_WinCtrlKind::TEXTBOX),
    ctrlClass<CWinCtrlRichTextbox>(e_WinCtrlKind::RICHTEXTBOX),
    ctrlClass<CWinCtrlMeter>(e_WinCtrlKind::METER),
    ctrlClass<CWinCtrlIcon>(e_WinCtrlKind::ICON),
    ctrlClass<CWinCtrlTexture>(e_WinCtrlKind::TEXTURE),
    ctrlClass<CWinCtrlRender>(e_WinCtrlKind::RENDER),
    ctrlClass<CWinCtrlRenderIcon>(e_WinCtrlKind::RENDERICON),
    ctrlClass<CWinCtrlRecastIcon>(e_WinCtrlKind::RECASTICON),
    ctrlClass<CWinCtrlLine>(e_WinCtrlKind::LINE),
    ctrlClass<CWinCtrlCanvas>(e_WinCtrlKind::CANVAS),
    ctrlClass<CWinCtrlLabel>(e_WinCtrlKind::LABEL),
    ctrlClass<CWinCtrlFrame>(e_WinCtrlKind::FRAME),
    ctrlClass<CWinCtrlBar>(e_WinCtrlKind::BAR),
};

const CtrlClass* findCtrlClass(e_WinCtrlKind kind) {
    const auto found = std::ranges::find(CTRL_CLASSES, kind, &CtrlClass::kind);
    // Searching an array yields a plain pointer, which stays valid because the table is static.
    return found == std::end(CTRL_CLASSES) ? nullptr : found;
}

}  // namespace

// The caller owns the new control, which belongs to no contents until it is appended.
std::unique_ptr<CWinCtrlBase> CWinFactory::create(CWindowBase& cWindow, e_WinCtrlKind eKind) {
    const CtrlClass* found = findCtrlClass(eKind);
    return found ? found->create(cWindow) : nullptr;
}

std::unique_ptr<CWinCtrlBase> CWinFactory::copyCtrl(const CWinCtrlBase& src, CWinContents* parent) {
    // The source's own kind picks the row, so the caller need not know the class.
    const CtrlClass* found = findCtrlClass(src.kind());
    return found ? found->copy(src, parent) : nullptr;
}

bool CWinFactory::hasClass(e_WinCtrlKind eKind) {
    return findCtrlClass(eKind) != nullptr;
}

}  // namespace brisel
