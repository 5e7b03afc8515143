/*
 * Scrolls a single contents of fixed size, leaving offset, touches and clip rectangle to the base
 * and adding what is specific to one contents.
 */
#pragma once

#include "ui/controls/scrolling/ctrl_scrollable.h"

namespace brisel {

/// Scrolls its contents, which are as large as the contents size says.
class CWinCtrlContainer : public CWinCtrlScrollable {
public:
    explicit CWinCtrlContainer(CWindowBase& cWindow) : CWinCtrlScrollable(cWindow, e_WinCtrlKind::CONTAINER) {}
    CWinCtrlContainer(const CWinCtrlContainer& src, CWinContents* parent) : CWinCtrlScrollable(src, parent) {}

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    Vec2 screensize() const override { return contentsSize(); }

protected:
    // m_contents needs no test here, as the base's update makes this call only when it is set.
    void updateContents(const Vec3& pos) override { m_contents->update(pos, m_absPriority); }
    std::optional<CCollision> checkHitContents(Vec2 touchPos, CStick* stick) override;
};

}  // namespace brisel
