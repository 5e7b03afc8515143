#include "core/maths/angle.h"
#include "ui/render/window_renderer.h"
#include "ui/window_base.h"
#include "ui/window_mgr.h"

namespace brisel {

void CWindowBase::close(int iCloseInfo) {
    if (m_bClose) {
        log::warning("this window is already closed:{}", node().name());
        return;
    }
    if (!onClose(iCloseInfo)) return;
    CWindowMgr* manager = CWindowMgr::Instance();
    // Also a press that has not moved yet: its control must not begin to move with a window that is going.
    if (manager && manager->dragCtrl() && manager->dragCtrl()->window() == this) {
        onDropGround(*manager->dragCtrl());
        manager->clearDragInfo();
    }
    startFade(e_FadeState::Close);
    m_bClose = true;
}

bool CWindowBase::isLoaded() const {
    return m_cWindowRenderer->isLoaded();
}

void CWindowBase::startFade(e_FadeState state) {
    m_eFadeState = state;
    m_angFade = Angle::InitLerpFactor();
    if (state == e_FadeState::None) return;

    const t_FadePose open{color(), position(), Vec2(1.0f)};
    t_FadePose closed{color(), getRatioValue(m_posClose), m_scaleClose};
    closed.color.a = 0;
    const bool isOpening = state == e_FadeState::Open;
    m_fadeStart = isOpening ? closed : open;
    m_fadeEnd = isOpening ? open : closed;
    m_bFadeLoaded = !isOpening;
    if (!isOpening) return;

    // The window waits unseen until its textures have loaded.
    for (const t_Texture& texture : m_aTexture) {
        if (texture.texId != 0) getWindowMesh(texture.texId);
    }
    m_aColor[WINDOW_SLOT] = closed.color;
}

void CWindowBase::stepFade() {
    if (!isFade()) return;
    if (!m_bFadeLoaded) {
        m_bFadeLoaded = isLoaded();
    } else if (!doFade(m_eFadeState)) {
        m_eFadeState = e_FadeState::None;
    }
}

bool CWindowBase::doFade(e_FadeState state) {
    if (state == e_FadeState::None) return false;
    m_cWindowRenderer->clearTransform();
    const float previous = Angle::Cos(m_angFade);
    const float k = Angle::LerpFactor(m_angFade, m_fadeSpeed);
    m_aColor[WINDOW_SLOT] = WinColor::Lerp(m_fadeStart.color, m_fadeEnd.color, k);
    if (m_bCloseAnimation) {
        // The position takes effect at the next update, so the scale lags a step to stay with it.
        setScale(engine::lerp(m_fadeStart.scale, m_fadeEnd.scale, previous));
        const Vec2 shrink = Vec2(1.0f) - engine::lerp(m_fadeStart.scale, m_fadeEnd.scale, k);
        setPosition(engine::lerp(m_fadeStart.position, m_fadeEnd.position, k) +
                    shrink * (m_offsetClose + size() * 0.5f));
    }
    if (k != 1.0f) return true;
    setScale(m_fadeEnd.scale);
    return false;
}

float CWindowBase::fadeInterpolate() const {
    constexpr float LOOK_AHEAD_SECONDS = 0.5f;
    int counter = m_angFade;
    return Angle::LerpFactor(counter, LOOK_AHEAD_SECONDS);
}

}  // namespace brisel
