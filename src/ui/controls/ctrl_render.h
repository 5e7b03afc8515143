#pragma once

#include "ui/ctrl_base.h"

namespace engine {
class Camera;
}

namespace brisel {

/// What the two render controls share: a camera of their own, whose target is a texture of the window.
class CWinCtrlCameraView : public CWinCtrlBase {
public:
    void release() override;
    void procHit(CWindowMgr& cWindowMgr, CInput::e_State state) override;

    engine::Camera* camera() const { return m_camera; }

protected:
    CWinCtrlCameraView(CWindowBase& cWindow, e_WinCtrlKind eKind) : CWinCtrlBase(cWindow, eKind) {}
    CWinCtrlCameraView(const CWinCtrlCameraView& src, CWinContents* parent) : CWinCtrlBase(src, parent) {}

    /// The edge of the render texture in pixels; 0 is logged.
    float checkedTextureEdge() const;
    void aimCameraAt(CWindowMesh& renderMesh, WinColor clearColor);
    bool hasTarget() const;

    std::shared_ptr<const Parts> m_parts;
    Ref<engine::Camera> m_camera;
    t_ProcHit m_tProcHit;
};

/// Shows what its camera sees, live. The colour of slot 1 is the camera's clear colour.
class CWinCtrlRender final : public CWinCtrlCameraView {
public:
    using CWinCtrlBase::setColor;

    explicit CWinCtrlRender(CWindowBase& cWindow);
    CWinCtrlRender(const CWinCtrlRender& src, CWinContents* parent);

    void initialize() override;
    void update(const Vec3& pos, int priority) override;
    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    void setColor(int slot, WinColor color) override;

protected:
    void onResetParts(int slot) override;
};

/// An icon whose first slot without a part shows a region of a shared render texture. It renders into the region on
/// request, between the window's `onBeginRenderIcon` and `onEndRenderIcon`.
class CWinCtrlRenderIcon final : public CWinCtrlCameraView {
public:
    explicit CWinCtrlRenderIcon(CWindowBase& cWindow);
    CWinCtrlRenderIcon(const CWinCtrlRenderIcon& src, CWinContents* parent);

    void initialize() override;
    void release() override;
    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    void onRecreatedRenderTexture(uint32_t renderTextureId) override;

    uint64_t regionId() const { return m_regionId; }
    void setRegionId(uint64_t regionId);
    void setNeedToRender(bool needToRender) { m_NeedToRender = needToRender; }
    bool hideRenderMesh() const { return m_bHideRenderMesh; }
    void setHideRenderMesh(bool hide) { m_bHideRenderMesh = hide; }
    WinColor clearcolor() const { return m_clearcolor; }
    void setClearcolor(WinColor color);
    CInput::e_State state() const { return m_tProcHit.state; }

protected:
    void onResetParts(int slot) override;
    void onResetCaption() override { layOutUnwrappedCaption(); }

private:
    void layOutRegion();
    void renderIntoRegion();
    void renderPictures(const Vec3& pos, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) const;

    uint64_t m_regionId = 0;
    bool m_NeedToRender = true;
    bool m_bHideRenderMesh = false;
    Ref<CWindowMesh> m_meshRender;
    int m_idxRenderTex = -1;
    WinColor m_clearcolor;
};

}  // namespace brisel
