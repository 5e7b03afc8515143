/*
 * Shows a progress bar and a wait icon on a layer of their own, drawn by an overlay camera that
 * lives as long as the window. The screen is kept awake from created to onClose. isFinish can't be
 * true before the first onUpdate, which sets the ready flag.
 */
#include "screens/system/win_loading.h"

#include "engine/platform/screen.h"
#include "screens/system/overlay_camera.h"
#include "ui/controls/ctrl_meter.h"

namespace brisel {

void CWinLoading::created() {
    CWindowMgr::Instance()->closeWindow(e_Layer::SystemWindow | e_Layer::ProgressBar);
    CWindowBase::created();
    m_camera = &createOverlayCamera("progress bar camera", e_Layer::ProgressBar);
    setLayer(e_LayerId::ProgressBar);
    engine::screen::keepAwake(true);
}

void CWinLoading::onCreate() {
    m_ctlProgress = find<CWinCtrlMeter>(METER_Progress);
    if (m_ctlProgress) m_ctlProgress->setMeter(1, 1.0f, 0.0f);
    m_icon.attach(find(TEXTURE_Wait));
}

void CWinLoading::onUpdate() {
    constexpr float METER_SECONDS = 0.2f;
    m_loadNum = 0;
    m_maxLoadNum = std::max(0, m_maxLoadNum);
    m_bReady = true;
    const float loaded = static_cast<float>(m_maxLoadNum - m_loadNum);
    // A maximum of 0 would divide by zero, so the bar then stands at 0.
    const float progress = m_maxLoadNum > 0 ? loaded / static_cast<float>(m_maxLoadNum) : 0.0f;
    if (m_ctlProgress) m_ctlProgress->setMeter(0, progress, METER_SECONDS);
    if (m_camera) m_camera->orthographicSize = BriselUtility::uiCameraSize();
    m_icon.update();
}

bool CWinLoading::onClose(int) {
    // created made this camera for the window, so it goes with it.
    if (m_camera) m_camera->node().destroy();
    engine::screen::keepAwake(false);
    return true;
}

}  // namespace brisel
