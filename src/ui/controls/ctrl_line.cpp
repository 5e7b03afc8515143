/*
 * Draws a part along the line between two points and tests touches against that slanted strip, not
 * an upright box.
 */
#include "ui/controls/ctrl_line.h"

#include "ui/render/window_mesh.h"

namespace brisel {

CWinCtrlLine::CWinCtrlLine(CWindowBase& cWindow) : CWinCtrlBase(cWindow, e_WinCtrlKind::LINE) {
    m_aTexture[0].partId = FiveCC::Id("LINE");
    m_bNohit = true;
}

void CWinCtrlLine::onResetParts(int slot) {
    if (slot != 0) return;
    // The part is as long as the line, rounded down: a span of 30 by 40 gives 50.
    m_aTexture[0].size.set(std::floor(length(span())), height());
    CWinCtrlBase::onResetParts(0);
}

void CWinCtrlLine::render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh*, WinColor color, const ClipRect* clip) {
    if (!mesh || !parts()) return;
    mesh->request(*parts(), pos, pos + Vec3(span(), 0.0f), height(), color * getColor(0), clip);
}

std::optional<CCollision> CWinCtrlLine::checkHit(Vec2 touchPos, const ClipRect* clip, CStick*) {
    const float reach = length(span());
    // A line without length is turned away before the division by `reach`, and one with neither
    // height nor part before `parts()` is used.
    if ((clip && !clip->check(touchPos)) || reach == 0.0f || (height() == 0.0f && !parts())) return std::nullopt;
    const Vec2 direction = span() / reach;
    const Vec2 fromStart = touchPos - absPosition();
    const float along = dot(direction, fromStart);
    const float halfThickness = (height() != 0.0f ? height() : parts()->height()) * 0.5f;
    const bool isNear = engine::lengthSquared(fromStart - direction * along) <= halfThickness * halfThickness;
    if (along < 0.0f || along > reach || !isNear) return std::nullopt;
    return CCollision(*this);
}

}  // namespace brisel
