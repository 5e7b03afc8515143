/*
 * Runs one share at a time as a coroutine. It captures the screen to a file, waits frame by frame
 * until that file exists, passes it with a text and a store link to the share sheet, and then
 * shows a message box. `m_isShare` bars a second start until the routine ends, and `waitOK` clears
 * `m_waitMB`, which the routine polls.
 */
#include "core/system/share_controller.h"

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/services.h"
#include "screens/system/win_share.h"
#include "ui/message_box.h"
#include "ui/messages/message.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

constexpr const char* SHARE_PICTURE = "image.png";
constexpr MulId SHARE_TEXT{0, 0, 10000};
constexpr MulId SHARE_CONFIRMATION{0, 0, 20000};
constexpr float SHARE_SHEET_SECONDS = 1.0f;
/// A capture is written within a frame or two; waiting on one that the disk refused held the share for ever.
constexpr int MOST_CAPTURE_FRAMES = 60;

std::string storeLink() {
#if defined(__ANDROID__)
    return CMessage::window->text(MulId(0, 0, 10020));
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return CMessage::window->text(MulId(0, 0, 10010));
#else
    return "";
#endif
}

}  // namespace

bool CShareController::Share() {
    if (m_isShare) return false;
    m_isShare = true;
    startRoutine(shareRoutine());
    return true;
}

bool CShareController::waitOK(e_MessageBoxKind, int) {
    m_waitMB = false;
    return true;
}

Routine CShareController::shareRoutine() {
    co_await nextFrame();
    const std::string path = engine::dataFolder() + "/" + SHARE_PICTURE;
    // An old picture has to go first, because the wait below takes the file's mere existence as
    // the sign that the new capture is there.
    engine::removeFile(path);
    engine::screen::capture(SHARE_PICTURE);
    for (int frame = 0; frame < MOST_CAPTURE_FRAMES && !engine::fileExists(path); ++frame) co_await nextFrame();

    if (engine::fileExists(path)) {
        engine::shareSheet().share(CMessage::window->text(SHARE_TEXT), storeLink(), path);
        co_await seconds(SHARE_SHEET_SECONDS);
        m_waitMB = true;
        const Ref<CMessageBox> box = CMessageBox::create(SHARE_CONFIRMATION, CMessageBox::e_Type::Ok, 0,
                                                         CMessageBox::bind(this, &CShareController::waitOK));
        // Testing the box as well ends the wait when it disappears without an answer.
        co_await until([&] { return !m_waitMB || !box; });
    }
    // Reached without a picture too, so the window closes and the next share can start.
    if (auto* window = findWindow<CWinShare>()) window->finish();
    m_isShare = false;
}

}  // namespace brisel
