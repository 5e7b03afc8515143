/*
 * Declares a control that adds only its drawing to `CWinCtrlBase`, and so takes touches in the way
 * the base does.
 */
#pragma once

#include "ui/ctrl_base.h"

namespace brisel {

/// A background that takes touches.
class CWinCtrlFrame : public CWinCtrlBase {
public:
    explicit CWinCtrlFrame(CWindowBase& cWindow);
    CWinCtrlFrame(const CWinCtrlFrame& src, CWinContents* parent) : CWinCtrlBase(src, parent) {}

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
};

}  // namespace brisel
