#pragma once

#include "ui/ctrl_base.h"

namespace brisel {

/// A part stretched from the control's position to its second one, as thick as the control is high.
class CWinCtrlLine : public CWinCtrlBase {
public:
    explicit CWinCtrlLine(CWindowBase& cWindow);
    CWinCtrlLine(const CWinCtrlLine& src, CWinContents* parent) : CWinCtrlBase(src, parent) {}

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    std::optional<CCollision> checkHit(Vec2 touchPos, const ClipRect* clip, CStick* stick) override;

protected:
    void onResetParts(int slot) override;

private:
    Vec2 span() const { return getRatioValue(m_position2) - position(); }
};

}  // namespace brisel
