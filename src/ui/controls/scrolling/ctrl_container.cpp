/*
 * Draws and hit-tests one scrolled contents, both against m_clipRect, which render merges with the
 * caller's clip; without contents, both do nothing.
 */
#include "ui/controls/scrolling/ctrl_container.h"

namespace brisel {

void CWinCtrlContainer::render(const Vec3&, CWindowMesh*, CWinTextMesh*, WinColor color, const ClipRect* clip) {
    mergeClipRect(clip);
    if (m_contents) m_contents->render(color * getColor(0), &m_clipRect);
}

std::optional<CCollision> CWinCtrlContainer::checkHitContents(Vec2 touchPos, CStick* stick) {
    return m_contents ? m_contents->checkHit(touchPos, &m_clipRect, stick) : std::nullopt;
}

}  // namespace brisel
