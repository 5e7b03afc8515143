/*
 * Gives the log and list controls sample rows when the window is created, then writes a log line
 * for each event its handlers receive, naming the kind of control involved. Nothing is kept
 * between events, so the handlers can run in any order.
 */
#include "screens/debug/win_test.h"

#include "ui/controls/scrolling/ctrl_log.h"
#include "ui/text/rich_text_one.h"

namespace brisel {
namespace {

constexpr int SAMPLE_ROWS = 10;

void logEvent(std::string_view event, const CWinCtrlBase& ctrl) {
    log::info("{} {}", event, kindName(ctrl.kind()));
}

}  // namespace

void CWinTest::onCreate() {
    if (auto* lines = find<CWinCtrlLog>(LOG_Test)) {
        lines->resize(SAMPLE_ROWS);
        for (int i = 0; i < SAMPLE_ROWS; ++i) lines->add(fmt::format("log test {}", i), WinColor::white);
    }
    // The lists are only given a size here, whereas the log above also gets its text, "log test 0"
    // to "log test 9".
    for (const uint32_t id : {LISTBOX_Test, LISTBOXEX_Test}) {
        if (CWinCtrlBase* list = find(id)) list->resize(SAMPLE_ROWS);
    }
}

void CWinTest::onClick(CWinCtrlBase& cCtrl) {
    logEvent("onClick", cCtrl);
}

void CWinTest::onClick(CWinCtrlBase& cCtrl, CRichTextOne& cRun) {
    constexpr std::string_view COMMAND_NAMES[] = {"String", "Window", "Texture", "Image", "Num"};
    // The command's number is the index into the names, so they must follow the enumeration's
    // order, and a command beyond 4 would read past the end.
    log::info("onClick{} {}", kindName(cCtrl.kind()), COMMAND_NAMES[static_cast<int>(cRun.cmd())]);
}

void CWinTest::onHold(CWinCtrlBase& cCtrl) {
    logEvent("onHold", cCtrl);
}

void CWinTest::onClickEnter(CWinCtrlBase& cCtrl) {
    logEvent("onClickEnter", cCtrl);
}

void CWinTest::onBeginDrag(CWinCtrlBase& cCtrl, Vec2) {
    logEvent("onBeginDrag", cCtrl);
}

void CWinTest::onDrag(CWinCtrlBase& cCtrl, Vec2, Vec2) {
    logEvent("onDrag", cCtrl);
}

bool CWinTest::onDragRender(CWinCtrlBase& cCtrl, Node&) {
    logEvent("onDragRender", cCtrl);
    return true;
}

void CWinTest::onDrop(CWinCtrlBase& cCtrl, CWindowBase&, CWinCtrlBase& cDragCtrl) {
    // Reads from source to target: the dragged control comes first, although it is the last
    // parameter.
    log::info("onDrop {} to {}", kindName(cDragCtrl.kind()), kindName(cCtrl.kind()));
}

void CWinTest::onDropGround(CWinCtrlBase& cCtrl) {
    logEvent("onDropGround", cCtrl);
}

}  // namespace brisel
