#pragma once

#include "ui/ctrl_base.h"

namespace brisel {

/// Plain text that sizes the control to itself.
class CWinCtrlTextBase : public CWinCtrlBase {
public:
    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;

protected:
    CWinCtrlTextBase(CWindowBase& cWindow, e_WinCtrlKind eKind) : CWinCtrlBase(cWindow, eKind) { m_bNohit = true; }
    CWinCtrlTextBase(const CWinCtrlTextBase& src, CWinContents* parent) : CWinCtrlBase(src, parent) {}

    void onResetParts(int) override {}
    void onResetCaption() override;

private:
    /// Below 1 when the text is shrunk to the contents width.
    float textScale() const;
};

class CWinCtrlText : public CWinCtrlTextBase {
public:
    explicit CWinCtrlText(CWindowBase& cWindow);
    CWinCtrlText(const CWinCtrlText& src, CWinContents* parent) : CWinCtrlTextBase(src, parent) {}
};

}  // namespace brisel
