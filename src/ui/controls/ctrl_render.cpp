/*
 * Shows camera pictures in a window: one control draws live what its camera sees, the other keeps
 * a picture in a region of a shared render texture and renders it anew on request. Both get their
 * camera in aimCameraAt during initialize and draw no picture until hasTarget holds. The icon
 * first obtains a region id, then its parts through layOutRegion, and then draws. m_NeedToRender
 * carries a request from one render to the next until onEndRenderIcon answers false.
 */
#include "ui/controls/ctrl_render.h"

#include "core/maths/saturate.h"
#include "engine/render/camera.h"
#include "ui/render/window_mesh.h"
#include "ui/window_base.h"

namespace brisel {
namespace {

constexpr int CLEAR_COLOR_SLOT = 1;

/// A size with its zeros filled in: a square of the other side, or of the whole texture.
Vec2 completedSize(Vec2 size, float textureEdge) {
    // With an edge of 256, {0, 0} gives 256 by 256 and {0, 64} gives 64 by 64. Two zeros need this
    // test of their own, as the line below would leave them at 0.
    if (size == Vec2()) return Vec2(textureEdge);
    return {size.x == 0.0f ? size.y : size.x, size.y == 0.0f ? size.x : size.y};
}

}  // namespace

void CWinCtrlCameraView::release() {
    if (m_camera) m_camera->node().destroyNow();
    CWinCtrlBase::release();
}

void CWinCtrlCameraView::procHit(CWindowMgr& cWindowMgr, CInput::e_State state) {
    CWinCtrlBase::procHit(m_tProcHit, cWindowMgr, state);
}

float CWinCtrlCameraView::checkedTextureEdge() const {
    const float edge = contentsSize().x;
    if (edge >= 1.0f) return edge;
    log::error("{}render size is illegal!!:{}", ToString(), edge);
    return 0.0f;
}

void CWinCtrlCameraView::aimCameraAt(CWindowMesh& renderMesh, WinColor clearColor) {
    if (!m_camera) m_camera = &Node::create("camera:" + ToString()).addComponent<engine::Camera>();
    m_camera->target = renderMesh.renderTexture();
    m_camera->clearMode = engine::ClearMode::Color;
    m_camera->clearColor = clearColor.toColor();
}

bool CWinCtrlCameraView::hasTarget() const {
    return m_camera && m_camera->target;
}

// The live view.

CWinCtrlRender::CWinCtrlRender(CWindowBase& cWindow) : CWinCtrlCameraView(cWindow, e_WinCtrlKind::RENDER) {
    m_aTexture[CLEAR_COLOR_SLOT].color = WinColor();
}

CWinCtrlRender::CWinCtrlRender(const CWinCtrlRender& src, CWinContents* parent) : CWinCtrlCameraView(src, parent) {
    // The base's copy constructor takes over neither camera nor parts, so a copy makes its own
    // here.
    initialize();
}

void CWinCtrlRender::initialize() {
    const float edge = checkedTextureEdge();
    CWindowMesh* mesh = edge == 0.0f ? nullptr : m_cWindowBase->getRenderMesh(texId(), saturate(edge));
    if (!mesh) return;
    setWindowMesh(0, mesh);
    aimCameraAt(*mesh, getColor(CLEAR_COLOR_SLOT));
    // onResetParts returns early without a camera, so this has to follow aimCameraAt.
    onResetParts(0);
}

void CWinCtrlRender::onResetParts(int) {
    const float edge = checkedTextureEdge();
    if (edge == 0.0f || !m_camera) return;
    const Vec2 picture = completedSize(size(), edge);
    // The share of the texture that the picture fills. With an edge of 256, a picture of 128 by 64
    // uses 0.5 by 0.25; one of 512 by 256 is divided by 512 instead and uses 1 by 0.5, so it keeps
    // its proportions inside the texture.
    const Vec2 used = picture / std::max({edge, picture.x, picture.y});
    m_parts = std::make_shared<Parts>(Vec4(Vec2(), picture), Vec4(Vec2(), used));
    m_camera->viewport = {0.0f, 0.0f, used.x, used.y};
    m_camera->fixedAspect = picture.x / picture.y;
}

void CWinCtrlRender::update(const Vec3& pos, int priority) {
    CWinCtrlBase::update(pos, priority);
    if (m_camera) m_camera->node().setActive(!m_cWindowBase->disable());
}

void CWinCtrlRender::render(const Vec3& pos, CWindowMesh*, CWinTextMesh*, WinColor color, const ClipRect* clip) {
    if (hasTarget()) renderParts(getWindowMesh(0), m_parts.get(), slotPosition(0, pos), color * getColor(0), clip);
    m_tProcHit.update();
}

void CWinCtrlRender::setColor(int slot, WinColor color) {
    CWinCtrlBase::setColor(slot, color);
    if (slot == CLEAR_COLOR_SLOT && m_camera) m_camera->clearColor = color.toColor();
}

// The icon.

CWinCtrlRenderIcon::CWinCtrlRenderIcon(CWindowBase& cWindow) : CWinCtrlCameraView(cWindow, e_WinCtrlKind::RENDERICON) {
    m_cTextOne = std::make_unique<CWinTextOne>();
    useClickSound();
}

CWinCtrlRenderIcon::CWinCtrlRenderIcon(const CWinCtrlRenderIcon& src, CWinContents* parent)
    : CWinCtrlCameraView(src, parent) {
    initialize();
}

void CWinCtrlRenderIcon::initialize() {
    const float edge = checkedTextureEdge();
    // The first slot with part id 0 takes the render texture. When no slot is free, there is
    // neither mesh nor camera, and render draws nothing, the caption included.
    const auto freeSlot = std::ranges::find(m_aTexture, 0u, &t_Texture::partId);
    if (edge == 0.0f || freeSlot == m_aTexture.end()) return;
    m_meshRender = m_cWindowBase->getRenderMesh(freeSlot->texId, saturate(edge));
    if (!m_meshRender) return;
    m_idxRenderTex = static_cast<int>(freeSlot - m_aTexture.begin());
    freeSlot->cWindowMesh = m_meshRender;
    aimCameraAt(*m_meshRender, m_clearcolor);
    m_camera->layers = e_Layer::RenderIcon;
    m_camera->node().setActive(false);
}

void CWinCtrlRenderIcon::release() {
    setRegionId(0);
    CWinCtrlCameraView::release();
}

void CWinCtrlRenderIcon::onResetParts(int slot) {
    // The render slot shows m_parts, which layOutRegion fills, so the base has no part to build
    // for it.
    if (slot != m_idxRenderTex) CWinCtrlBase::onResetParts(slot);
}

void CWinCtrlRenderIcon::setRegionId(uint64_t regionId) {
    // Id 0 stands for no region: the old one is given back and none is laid out, and render can
    // ask for a new id later.
    if (regionId == m_regionId || !m_meshRender) return;
    // Without parts the region was refused, so there is none to give back.
    if (m_parts) m_meshRender->releaseRegion(m_regionId);
    m_parts.reset();
    m_regionId = regionId;
    if (regionId != 0) layOutRegion();
}

void CWinCtrlRenderIcon::layOutRegion() {
    const Vec2 wanted = getTextureSize(m_idxRenderTex);
    const Vec2 region = completedSize({engine::roundEven(wanted.x), engine::roundEven(wanted.y)}, contentsSize().x);
    const Parts* parts = m_meshRender->allocRegion(m_camera, m_regionId, region.x, region.y);
    if (parts) m_parts = std::make_shared<Parts>(*parts);
    m_NeedToRender = true;
}

void CWinCtrlRenderIcon::setClearcolor(WinColor color) {
    m_clearcolor = color;
    m_NeedToRender = true;
    if (m_camera) m_camera->clearColor = color.toColor();
}

void CWinCtrlRenderIcon::onRecreatedRenderTexture(uint32_t renderTextureId) {
    if (m_meshRender && m_meshRender->id() == renderTextureId) m_NeedToRender = true;
}

void CWinCtrlRenderIcon::render(const Vec3& pos, CWindowMesh*, CWinTextMesh* textMesh, WinColor color,
                                const ClipRect* clip) {
    // Getting a region takes a call of its own; the pictures and the caption follow from the next
    // call on.
    if (hasTarget() && m_meshRender && m_regionId == 0) {
        setRegionId(m_meshRender->createRegionId());
        // Wipes what the region's last holder left in it. Without a region its camera would clear the whole shared
        // texture, the other icons' pictures with it.
        if (m_parts) m_camera->renderNow();
    } else if (hasTarget() && m_parts) {
        // A hidden mesh leaves the request standing, so the picture is rendered once it is shown
        // again.
        if (m_NeedToRender && !m_bHideRenderMesh) renderIntoRegion();
        renderPictures(pos, textMesh, m_tProcHit.tap ? color * 0.5f : color, clip);
    }
    m_tProcHit.update();
}

void CWinCtrlRenderIcon::renderIntoRegion() {
    m_camera->node().setActive(true);
    // When the window answers false, nothing is rendered and m_NeedToRender stays set, so the next
    // render tries again. The camera is tested anew after the hooks, as it may be gone when they
    // return.
    if (m_cWindowBase->onBeginRenderIcon(*this) && m_camera) {
        m_camera->renderNow();
        m_NeedToRender = m_cWindowBase->onEndRenderIcon(*this);
    }
    if (m_camera) m_camera->node().setActive(false);
}

void CWinCtrlRenderIcon::renderPictures(const Vec3& pos, CWinTextMesh* textMesh, WinColor color,
                                        const ClipRect* clip) const {
    for (int slot = 0; slot < nTexture; ++slot) {
        if (slot != m_idxRenderTex) {
            renderSlot(slot, pos, color, clip);
        } else if (!m_bHideRenderMesh) {
            renderParts(getWindowMesh(slot), m_parts.get(), slotPosition(slot, pos), color * getColor(slot), clip);
        }
    }
    renderCaption(pos, textMesh, color, clip);
}

}  // namespace brisel
