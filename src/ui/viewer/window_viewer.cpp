/*
 * Lists the window files of a folder as buttons and opens the one that is clicked. created() reads
 * and sorts the files, and debugUi() draws the list from them. A click leads to show(), which
 * closes the open window, reads the chosen file again, creates its window and fills the controls
 * with sample content. The label marks the open window by comparing ids.
 */
#include "ui/viewer/window_viewer.h"

#include <algorithm>

#include "core/config/brisel_config.h"
#include "core/system/main_system_base.h"
#include "core/util/brisel_utility.h"
#include "engine/platform/files.h"
#include "engine/render/debug_ui.h"
#include "ui/controls/scrolling/ctrl_log.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

constexpr Vec2 LIST_SIZE(150.0f, 256.0f);
constexpr float LIST_BUTTON_WIDTH = 140.0f;

constexpr int SAMPLE_ITEMS = 16;
constexpr int SAMPLE_LOG_CAPACITY = 120;
constexpr int SAMPLE_LOG_WORDS = 13;
constexpr uint8_t SAMPLE_CLEAR_ALPHA = 128;

std::string windowFolder() {
    return engine::contentFolder() + "/" + std::string(BriselConfigBase::WindowResourceBinaryPath());
}

t_WindowBin readWindowFile(const std::string& path) {
    CReadVariable reader = BriselUtility::read(path);
    t_WindowBin bin;
    bin.read(reader);
    return bin;
}

void fillSampleLog(CWinCtrlLog& lines) {
    std::string words;
    // Thirteen words, sentence0 to sentence12, make each line long enough to show wrapping in a
    // narrow log.
    for (int i = 0; i < SAMPLE_LOG_WORDS; ++i) words += fmt::format("sentence{} ", i);
    lines.resize(SAMPLE_LOG_CAPACITY);
    for (int i = 0; i < SAMPLE_ITEMS; ++i) lines.add(fmt::format("test{}:{}", i, words), WinColor::yellow);
}

}  // namespace

void CWindowViewer::created() {
    for (const std::string& path : engine::listFilesHolding(windowFolder(), ".wrb"))
        m_aBin.push_back({path, readWindowFile(path)});
    // The sort is stable, so files with the same id keep the order in which they were listed.
    std::ranges::stable_sort(m_aBin, {}, [](const File& file) { return file.bin.m_data.m_mId; });
    BriselConfigBase::setLanguage(m_language);
}

void CWindowViewer::debugUi() {
    // show() uses CWindowMgr without a check, so the list waits for the main system.
    if (!CMainSystemBase::Instance() || !CMainSystemBase::Instance()->isInitialized()) return;
    const Rect view{m_listPosition.x, m_listPosition.y, LIST_SIZE.x, LIST_SIZE.y};
    const Vec2 content(LIST_BUTTON_WIDTH, szButton * static_cast<float>(m_aBin.size()));
    // The scroll position is handed back on each call and kept; without that the list would not
    // stay scrolled.
    m_guiPosition = engine::debug_ui::beginScrollView(view, m_guiPosition, content);
    for (size_t i = 0; i < m_aBin.size(); ++i) {
        const Rect button{0.0f, szButton * static_cast<float>(i), LIST_BUTTON_WIDTH, szButton};
        // show() replaces the entry's contents but not the number of entries, so the loop can go
        // on.
        if (engine::debug_ui::button(button, labelOf(m_aBin[i].bin))) show(i);
    }
    engine::debug_ui::endScrollView();
}

std::string CWindowViewer::labelOf(const t_WindowBin& bin) const {
    const MulId id = bin.m_data.m_mId;
    const bool isShown = window() && window()->id() == id;
    return isShown ? fmt::format(">>{}<<\n{}", id, bin.m_name) : fmt::format("  {}  \n{}", id, bin.m_name);
}

CWindowBase* CWindowViewer::window() const {
    // A window that reports isClose() counts as none, so its label loses the mark and show() does
    // not close it again.
    return m_cWindow && !m_cWindow->isClose() ? m_cWindow.get() : nullptr;
}

void CWindowViewer::show(size_t index) {
    if (window()) window()->close(0);
    File& file = m_aBin[index];
    // By the window's name, as the packer names its files: a copy such as "x.wrb.old" shows "x.wrb" as it is now.
    file.bin = readWindowFile(windowFolder() + file.bin.m_name + ".wrb");
    m_cWindow = CWindowMgr::Instance()->create<CWindowBase>(file.bin.m_data, nullptr);
    if (m_cWindow) contentsInitialize(m_cWindow->getContents());
}

// Null contents end the recursion; a control's own contents are visited as well as those of a
// list's items.
void CWindowViewer::contentsInitialize(const CWinContents* cContents) {
    for (int i = 0; cContents && i < cContents->count(); ++i) {
        CWinCtrlBase& ctrl = *cContents->Item(i);
        switch (ctrl.kind()) {
        case e_WinCtrlKind::LISTBOX:
        case e_WinCtrlKind::LISTBOXEX:
            // The items must exist before their contents can be filled.
            ctrl.resize(SAMPLE_ITEMS);
            for (int item = 0; item < ctrl.count(); ++item) contentsInitialize(ctrl.getContentsFromIndex(item));
            break;
        case e_WinCtrlKind::RENDER:
        case e_WinCtrlKind::RENDERICON: {
            WinColor background = ctrl.getColor(1);
            background.a = SAMPLE_CLEAR_ALPHA;
            ctrl.setColor(1, background);
            break;
        }
        case e_WinCtrlKind::LOG: fillSampleLog(static_cast<CWinCtrlLog&>(ctrl)); break;
        default: break;
        }
        contentsInitialize(ctrl.getContents());
    }
}

}  // namespace brisel
