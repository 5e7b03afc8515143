#pragma once

#include "ui/ctrl_base.h"

namespace brisel {

/// An area that its window draws, in `CWindowBase::onRender`.
class CWinCtrlCanvas : public CWinCtrlBase {
public:
    explicit CWinCtrlCanvas(CWindowBase& cWindow);
    CWinCtrlCanvas(const CWinCtrlCanvas& src, CWinContents* parent) : CWinCtrlBase(src, parent) {}

    void initialize() override;
    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    void procHit(CWindowMgr& cWindowMgr, CInput::e_State state) override;

    /// The laid-out caption, which the canvas does not draw itself; null while it is empty.
    const CWinTextOne* winTextOne() const;
    bool isTap() const { return m_tProcHit.tap; }

protected:
    void onResetCaption() override;

private:
    t_ProcHit m_tProcHit;
};

}  // namespace brisel
