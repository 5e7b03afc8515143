#pragma once

#include "ui/ctrl_base.h"

namespace brisel {

class CWinCtrlButton : public CWinCtrlBase {
public:
    explicit CWinCtrlButton(CWindowBase& cWindow, e_WinCtrlKind eKind = e_WinCtrlKind::BUTTON);
    CWinCtrlButton(const CWinCtrlButton& src, CWinContents* parent) : CWinCtrlBase(src, parent) {}

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    void procHit(CWindowMgr& cWindowMgr, CInput::e_State state) override;

    bool isTap() const { return m_tProcHit.tap; }
    CInput::e_State state() const { return m_tProcHit.state; }

protected:
    void onResetParts(int slot) override;
    void onResetCaption() override { layOutUnwrappedCaption(); }
    virtual bool looksPressed() const { return m_tProcHit.tap; }

    t_ProcHit m_tProcHit;

private:
    TwoLooks m_aParts;
};

/// A button that stays down. Its contents are laid out beside it, not inside it, and exist only while it is on.
class CWinCtrlCheckbox : public CWinCtrlButton {
public:
    explicit CWinCtrlCheckbox(CWindowBase& cWindow, e_WinCtrlKind eKind = e_WinCtrlKind::CHECKBOX)
        : CWinCtrlButton(cWindow, eKind) {}
    CWinCtrlCheckbox(const CWinCtrlCheckbox& src, CWinContents* parent)
        : CWinCtrlButton(src, parent), m_bCheckState(src.m_bCheckState) {}

    void update(const Vec3& pos, int priority) override;
    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    std::optional<CCollision> checkHit(Vec2 touchPos, const ClipRect* clip, CStick* stick) override;
    void procHit(CWindowMgr& cWindowMgr, CInput::e_State state) override;
    void setCheckState(bool check) override { m_bCheckState = check; }

    bool check() const { return m_bCheckState; }
    void setCheck(bool check) { setCheckState(check); }

protected:
    /// While pressed it shows the state that a release will give.
    bool looksPressed() const override { return m_tProcHit.tap != m_bCheckState; }

    bool m_bCheckState = false;
};

/// A check box that gives the other radios of its group the opposite state, also when it is turned off.
class CWinCtrlRadio : public CWinCtrlCheckbox {
public:
    explicit CWinCtrlRadio(CWindowBase& cWindow) : CWinCtrlCheckbox(cWindow, e_WinCtrlKind::RADIO) {}
    CWinCtrlRadio(const CWinCtrlRadio& src, CWinContents* parent) : CWinCtrlCheckbox(src, parent) {}

    void procHit(CWindowMgr& cWindowMgr, CInput::e_State state) override;
    void setCheckState(bool check) override;
};

/// Closes its window, silently.
class CWinCtrlCloseButton : public CWinCtrlButton {
public:
    explicit CWinCtrlCloseButton(CWindowBase& cWindow);
    CWinCtrlCloseButton(const CWinCtrlCloseButton& src, CWinContents* parent) : CWinCtrlButton(src, parent) {}

    void procHit(CWindowMgr& cWindowMgr, CInput::e_State state) override;
};

}  // namespace brisel
