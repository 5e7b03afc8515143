#pragma once

#include "ui/ctrl_base.h"

namespace brisel {

/// A caption on a background.
class CWinCtrlLabel : public CWinCtrlBase {
public:
    explicit CWinCtrlLabel(CWindowBase& cWindow, e_WinCtrlKind eKind = e_WinCtrlKind::LABEL);
    CWinCtrlLabel(const CWinCtrlLabel& src, CWinContents* parent) : CWinCtrlBase(src, parent) {}

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;

protected:
    void onResetCaption() override { layOutUnwrappedCaption(); }
};

/// A title bar: a label that takes touches.
class CWinCtrlBar : public CWinCtrlLabel {
public:
    explicit CWinCtrlBar(CWindowBase& cWindow);
    CWinCtrlBar(const CWinCtrlBar& src, CWinContents* parent) : CWinCtrlLabel(src, parent) {}
};

}  // namespace brisel
