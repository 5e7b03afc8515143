/*
 * Looks for the main expansion file and, if it is absent, starts a fetch and polls until the file
 * turns up, then loads it as a package. The work runs in routines started by onCreate, while
 * onUpdate shows the state of the request they share through m_www. A missing folder or a load
 * error ends the routine with a message box, whose Ok starts the whole check again.
 */
#include "screens/system/win_obb_loader.h"

#include "engine/assets/package_request.h"
#include "engine/platform/screen.h"
#include "engine/platform/services.h"
#include "ui/controls/ctrl_meter.h"
#include "ui/message_box.h"

namespace brisel {
namespace {

constexpr MulId MSG_LOADING_DATA(210, 0, 30);
constexpr float DOWNLOAD_POLL_SECONDS = 0.5f;
constexpr int PROGRESS_BAR = 1;

}  // namespace

void CWinOBBLoader::created() {
    CWindowMgr::Instance()->closeWindow(e_Layer::SystemWindow | e_Layer::ProgressBar);
    CWindowBase::created();
    engine::screen::keepAwake(true);
}

void CWinOBBLoader::onCreate() {
    m_ctlProgress = find<CWinCtrlMeter>(METER_Progress);
    m_icon.attach(find(TEXTURE_Wait));
    startRoutine(CheckAndDownLoadOBBCoroutine());
}

void CWinOBBLoader::onUpdate() {
    if (isClose()) return;
    m_icon.update();
    // Without a request, as during the check and the polling, the bar stands full at 1.
    if (m_ctlProgress) m_ctlProgress->setMeter(PROGRESS_BAR, m_www ? m_www->progress() : 1.0f, 0.0f);
}

bool CWinOBBLoader::onClose(int) {
    engine::screen::keepAwake(false);
    return true;
}

Routine CWinOBBLoader::CheckAndDownLoadOBBCoroutine() {
    const std::optional<std::string> folder = engine::expansionFiles().folder();
    if (!folder) {
        offerRetry("External storage is not available!");
        co_return;
    }
    m_expansionFilePath = *folder;
    if (engine::expansionFiles().mainFile(m_expansionFilePath)) {
        // A file that is already there counts as loaded without a package request.
        m_isLoadedExtensionFile = true;
        co_return;
    }
    engine::expansionFiles().fetch();
    co_await CheckDownloadCoroutine();
}

Routine CWinOBBLoader::CheckDownloadCoroutine() {
    std::optional<std::string> mainPath;
    while (!mainPath) {
        // Waits before the first look too, as the caller has just found no file and begun the
        // fetch.
        co_await seconds(DOWNLOAD_POLL_SECONDS);
        mainPath = engine::expansionFiles().mainFile(m_expansionFilePath);
    }
    setCtrlCaption(RICHTEXT_Message, getCaption(MSG_LOADING_DATA));
    m_www = engine::requestCachedPackage("file://" + *mainPath, 0);
    co_await until([this] { return m_www->isDone(); });

    // The exchange empties m_www, which puts the bar back to full. The old request lives until the
    // end of this statement, long enough for its error text to be copied.
    const std::string error = std::exchange(m_www, nullptr)->error();
    m_isLoadedExtensionFile = error.empty();
    if (!error.empty()) offerRetry("error:" + error + "\n" + *mainPath);
}

void CWinOBBLoader::offerRetry(std::string_view problem) {
    CMessageBox::create(problem, CMessageBox::e_Type::Ok, 0, CMessageBox::bind(this, &CWinOBBLoader::dlRetry));
}

bool CWinOBBLoader::dlRetry(e_MessageBoxKind eKind, int) {
    if (eKind != e_MessageBoxKind::Ok) return false;
    startRoutine(CheckAndDownLoadOBBCoroutine());
    return true;
}

}  // namespace brisel
