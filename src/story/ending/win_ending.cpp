/*
 * Scrolls the credit lines upward by lowering one shared offset, m_top, to which each line adds
 * its own place in the layout. Near the end of the roll updateClosing takes over: it holds the
 * offset at its end, fades the picture in, waits, and asks for the warp.
 */
#include "story/ending/win_ending.h"

#include "core/maths/saturate.h"
#include "core/system/main_system.h"

namespace brisel {
namespace {

constexpr uint32_t CREDIT_ID_STEP = 10;
constexpr float CREDIT_LINE_HEIGHT = 32.0f;
/// The picture appears when the roll has this many pixels to go.
constexpr float CLOSING_DISTANCE = 100.0f;

void setOpacity(CWinCtrlBase& ctrl, float opacity) {
    WinColor color = ctrl.color();
    color.a = saturate<uint8_t>(opacity * 255.0f);
    ctrl.setColor(color);
}

}  // namespace

void CWinEnding::onCreate() {
    m_top = height();
    for (uint32_t i = 0; i < LINES; ++i) {
        m_aCtrl[i] = find(RICHTEXT_Planner + CREDIT_ID_STEP * i);
        m_aDy[i] = m_aCtrl[i]->position().y;
        placeLine(*m_aCtrl[i], m_top + m_aDy[i]);
    }
    m_texFine = find(TEXTURE_Fine);
    m_texFine->setHide(true);
    // The roll ends with the last line just above the top edge. With a height of 640 and a last
    // line at 1500 this is -1532, so 2172 pixels in 60 seconds give a speed of 36.2.
    m_last = -CREDIT_LINE_HEIGHT - m_aDy.back();
    m_spd = (m_top - m_last) / lenBGM;
}

void CWinEnding::onUpdate() {
    if (CMainSystem::Instance()->isWarp()) return;
    m_top -= deltaTime() * m_spd;
    if (m_top < m_last + CLOSING_DISTANCE) updateClosing();
    for (size_t i = 0; i < LINES; ++i) {
        // A line that has left the top stays hidden and is not placed again.
        if (!m_aCtrl[i]->hide()) placeLine(*m_aCtrl[i], m_top + m_aDy[i]);
    }
}

void CWinEnding::updateClosing() {
    m_top = std::max(m_top, m_last);
    m_texFine->setHide(false);
    m_tmFade = std::min(m_tmFade + deltaTime(), tmFade);
    setOpacity(*m_texFine, m_tmFade / tmFade);
    if (m_tmFade < tmFade) return;
    m_tmWait -= deltaTime();
    if (m_tmWait <= 0.0f) CMainSystem::Instance()->warpFromEnding();
}

void CWinEnding::placeLine(CWinCtrlBase& line, float y) const {
    line.setPosition(Vec2(line.position().x, y));
    if (y < 0.0f) line.setHide(true);
    // With a height of 640, a line at y = 40 or y = 568 is 40 from its edge and so half opaque.
    const float toNearerEdge = std::min(y, height() - CREDIT_LINE_HEIGHT - y);
    setOpacity(line, engine::clamp01(toNearerEdge / fadeY));
}

}  // namespace brisel
