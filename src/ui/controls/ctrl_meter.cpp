/*
 * Draws bars whose width follows a value from 0 to 1, at once or gradually. `setMeter` stores the
 * target, `render` works out the fraction to show, and `refreshMeter` rebuilds the part when the
 * width has changed.
 */
#include "ui/controls/ctrl_meter.h"

#include "core/maths/angle.h"
#include "core/records/five_cc.h"

namespace brisel {

CWinCtrlMeter::CWinCtrlMeter(CWindowBase& cWindow) : CWinCtrlBase(cWindow, e_WinCtrlKind::METER) {
    m_aTexture[0].partId = FiveCC::Id("MTR");
    m_aTexture[1].partId = FiveCC::Id("MTRB");
    m_bNohit = true;
    for (t_MeterInfo& bar : m_aMeterInfo) bar.val = 1.0f;
}

CWinCtrlMeter::CWinCtrlMeter(const CWinCtrlMeter& src, CWinContents* parent) : CWinCtrlBase(src, parent) {
    m_aMeterInfo[0].val = 1.0f;
}

void CWinCtrlMeter::setMeter(int index, float value, float speed) {
    if (index < 0 || index >= nTexture) return;
    t_MeterInfo& bar = m_aMeterInfo[index];
    const float target = engine::clamp01(value);
    // Speed 0 jumps to the target and ends a running animation. Otherwise a resting bar starts
    // from its present value, while a moving one keeps its start and only gets a new target.
    if (speed == 0.0f) {
        bar.old = target;
        bar.angAnim = 0;
    } else if (bar.angAnim == 0) {
        bar.old = bar.val;
        bar.angAnim = Angle::InitLerpFactor();
    }
    bar.speed = speed;
    bar.val = target;
}

float CWinCtrlMeter::meter(int index) const {
    return index >= 0 && index < nTexture ? m_aMeterInfo[index].val : 0.0f;
}

void CWinCtrlMeter::render(const Vec3& pos, CWindowMesh*, CWinTextMesh*, WinColor color, const ClipRect* clip) {
    for (int slot = 0; slot < nTexture; ++slot) {
        if (!isSlotDrawable(slot)) continue;
        t_MeterInfo& bar = m_aMeterInfo[slot];
        float fraction = bar.val;
        // Halfway from 0.2 to 0.8 the bar shows 0.5.
        if (bar.angAnim != 0) fraction = bar.old + (bar.val - bar.old) * Angle::LerpFactor(bar.angAnim, bar.speed);
        if (refreshMeter(slot, fraction)) renderSlot(slot, pos, color, clip);
    }
}

bool CWinCtrlMeter::refreshMeter(int index, float fraction) {
    const Vec2 full = getTextureSize(index);
    const float width = full.x * fraction;
    // A part of width 0 would take its size from the texture.
    if (width == 0.0f) return false;
    // Parts are rebuilt only for a new width: a full width of 200 at 0.25 needs one of 50, which
    // then serves until the fraction changes.
    if (width != m_aMeterInfo[index].render) {
        m_aMeterInfo[index].render = width;
        m_aTexture[index].parts = createParts(index, {width, full.y});
    }
    return true;
}

void CWinCtrlMeter::onResetParts(int slot) {
    // Uses the width last drawn, so the new part matches what `refreshMeter` remembers.
    m_aTexture[slot].parts = createParts(slot, {m_aMeterInfo[slot].render, getTextureHeight(slot)});
    adjustSize(getParts(slot), slot);
}

}  // namespace brisel
