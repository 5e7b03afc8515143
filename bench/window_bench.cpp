/*
 * Times whole engine steps while a quest list of 100 rows scrolls in a window opened through the
 * viewer scene. The setup waits for the viewer, removes its node, creates the window and fills the
 * rows before any step is timed.
 */
#include "screens/quest/win_quest_list.h"
#include "support/driver.h"
#include "target.h"
#include "ui/controls/scrolling/ctrl_listbox.h"
#include "ui/viewer/main_system_for_viewer.h"

namespace brisel::test {
namespace {

/// A whole step of the engine, with the list moving in every frame.
void WindowWithAScrollingListOf100Rows(benchmark::State& state) {
    Driver game;
    game.start("WindowViewer");
    game.runUntil([] { return CMainSystemForViewer::Instance()->isInitialized(); });
    Node::findInScene("Viewer")->destroyNow();
    const CWindowBase& window = *CWindowMgr::Instance()->create<CWindowBase>(CWinQuestList::windowId);
    auto& list = *window.find<CWinCtrlListbox>(CWinQuestList::LISTBOX_Questlist);
    list.resize(100);
    for (int i = 0; i < list.count(); ++i) {
        list.getContentsFromIndex(i)->setCtrlCaption(CWinQuestList::TEXT_Title, fmt::format("A quest of number {}", i));
    }
    // Steps on until the window takes touches, so that its opening stays out of the timing.
    game.runUntil([&window] { return Driver::takesTouches(&window); });

    float scrolled = 0.0f;
    const auto scroll = [&] {
        // Wraps below the difference of the two heights: if that were 100, an offset of 90 would
        // go on to 107 and become 7.
        scrolled = std::fmod(scrolled + 17.0f, list.screensize().y - list.height());
        list.setOffset({0.0f, -scrolled});
        game.step();
    };
    setTarget(state, scroll, 0.87);
}
BENCHMARK(WindowWithAScrollingListOf100Rows)->Iterations(1);

}  // namespace
}  // namespace brisel::test
