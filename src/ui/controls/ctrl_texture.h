#pragma once

#include "ui/ctrl_base.h"

namespace brisel {

/// Up to eight pictures.
class CWinCtrlTexture : public CWinCtrlBase {
public:
    explicit CWinCtrlTexture(CWindowBase& cWindow, e_WinCtrlKind eKind = e_WinCtrlKind::TEXTURE);
    CWinCtrlTexture(const CWinCtrlTexture& src, CWinContents* parent) : CWinCtrlBase(src, parent) {}

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    void procHit(CWindowMgr& cWindowMgr, CInput::e_State state) override;

    CInput::e_State state() const { return m_tProcHit.state; }

protected:
    /// Gives the control what icons have: the "ICON" part, touches and a caption.
    void becomeIcon();
    void onResetCaption() override { layOutUnwrappedCaption(); }
    WinColor pressedColor(WinColor color) const { return m_tProcHit.tap ? color * 0.5f : color; }

    t_ProcHit m_tProcHit;
};

/// Pictures with a caption, which darken while pressed.
class CWinCtrlIcon : public CWinCtrlTexture {
public:
    explicit CWinCtrlIcon(CWindowBase& cWindow) : CWinCtrlTexture(cWindow, e_WinCtrlKind::ICON) { becomeIcon(); }
    CWinCtrlIcon(const CWinCtrlIcon& src, CWinContents* parent) : CWinCtrlTexture(src, parent) {}

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
};

/// An icon whose pictures can be cut away from the top, to show a waiting time.
class CWinCtrlRecastIcon : public CWinCtrlTexture {
public:
    explicit CWinCtrlRecastIcon(CWindowBase& cWindow) : CWinCtrlTexture(cWindow, e_WinCtrlKind::RECASTICON) {
        becomeIcon();
    }
    CWinCtrlRecastIcon(const CWinCtrlRecastIcon& src, CWinContents* parent) : CWinCtrlTexture(src, parent) {}

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;

    /// The share of the slot that is cut away: 0 shows all of it, 1 nothing.
    void setRecastTime(int index, float tmRecast);
    float getRecastTime(int index) const;
    void initializeRecastTime() { m_aRecastTime.fill(0.0f); }

private:
    void renderCutSlot(int slot, const Vec3& pos, WinColor color, const ClipRect* clip) const;

    std::array<float, nTexture> m_aRecastTime{};
};

}  // namespace brisel
