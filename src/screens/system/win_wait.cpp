/*
 * Shows a wait icon with an optional caption through an overlay camera that is made in created and
 * destroyed in onClose. The caption is kept in the base class and copied to the text control once
 * there is one, so it may be set before or after onCreate.
 */
#include "screens/system/win_wait.h"

#include "screens/system/overlay_camera.h"

namespace brisel {

CWinWait* CWinWait::create(std::optional<std::string_view> msg) {
    CWinWait* window = CWinWaitBase::create();
    if (window && msg) window->setCaption(*msg);
    return window;
}

void CWinWait::destroy() {
    if (CWinWait* window = findWindow<CWinWait>()) window->close(0);
}

void CWinWait::created() {
    CWindowMgr::Instance()->closeWindow(e_Layer::SystemWindow);
    CWindowBase::created();
    m_camera = &createOverlayCamera("wait window camera", e_Layer::SystemWindow);
    setLayer(e_LayerId::SystemWindow);
}

void CWinWait::onCreate() {
    m_cCaption = find(RICHTEXT_MESSAGE);
    // Catches up on a caption that was set before the control was found.
    if (m_cCaption && !CWindowBase::caption().empty()) m_cCaption->setCaption(CWindowBase::caption());
    m_icon.attach(find(TEXTURE_Wait));
}

bool CWinWait::onClose(int) {
    if (m_camera) m_camera->node().destroy();
    return true;
}

const std::string& CWinWait::caption() const {
    return m_cCaption ? m_cCaption->caption() : CWindowBase::caption();
}

void CWinWait::setCaption(std::string_view caption) {
    // The base keeps the text first, as the control is then filled from that copy.
    CWindowBase::setCaption(caption);
    if (m_cCaption) m_cCaption->setCaption(CWindowBase::caption());
}

}  // namespace brisel
