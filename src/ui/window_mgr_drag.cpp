#include "ui/controls/scrolling/ctrl_scrollable.h"
#include "ui/render/window_mesh.h"
#include "ui/text/win_text_mesh.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

/// How much nearer to the camera the dragged picture and its caption lie.
constexpr float DRAG_PICTURE_DEPTH = -50.0f;
constexpr float DRAG_TEXT_DEPTH = -50.1f;
constexpr float DRAG_SLOT_SPACING = 0.001f;

}  // namespace

void CWindowMgr::prepareDrag(const CCollision& cCollision) {
    const Vec2 touch = m_cStick->screenPos();
    if (cCollision.ctrl->isDragable()) {
        setDragInfo(true, cCollision.window, cCollision.ctrl, touch);
    } else if (cCollision.window->isDragable() && !dynamic_cast<CWinCtrlScrollable*>(cCollision.ctrl.get())) {
        setDragInfo(true, cCollision.window, nullptr, touch);
    } else {
        clearDragInfo();
    }
}

void CWindowMgr::setDragInfo(bool bDrag, CWindowBase* cWindow, CWinCtrlBase* cCtrl, Vec2 touch) {
    m_cDragWindow = cWindow;
    m_cDragCtrl = cCtrl;
    if (!cWindow) {
        m_cDragOffset = {};
    } else if (cCtrl) {
        m_cDragOffset = cCtrl->absPosition() - touch + Vec2(cWindow->node().position());
    } else {
        m_cDragOffset = {cWindow->x() - touch.x, cWindow->y() + touch.y};
    }
    m_eDragState = bDrag ? e_DragState::StandByDrag : e_DragState::NotDrag;
    if (bDrag && m_cStick) m_cStick->setUseListbox(false);
}

void CWindowMgr::clearDragInfo() {
    m_eDragState = e_DragState::Free;
    m_cDragWindow.reset();
    m_cDragCtrl.reset();
}

CWinCtrlBase* CWindowMgr::getDragCtrl() {
    return m_cDragWindow && m_cDragCtrl && m_cDragCtrl->queryDrag(*this) ? m_cDragCtrl.get() : nullptr;
}

bool CWindowMgr::isDragCtrl(const CWinCtrlBase* cCtrl) const {
    return cCtrl && cCtrl == m_cDragCtrl && cCtrl->window() == m_cDragWindow;
}

void CWindowMgr::procMouse(std::optional<CCollision> hit) {
    if (hit && !hit->isAlive()) hit.reset();
    const CInput::e_State state = m_cStick ? m_cStick->state() : CInput::e_State::Off;
    if (m_eDragState == e_DragState::StandByDrag && state == CInput::e_State::OnMove) {
        beginDrag(hit);
    } else if (!isDragging()) {
        return;
    } else if (!m_cStick || state == CInput::e_State::Release || state == CInput::e_State::ReleaseMove) {
        procDrop(hit);
        clearDragInfo();
    } else if (m_cDragCtrl && hit) {
        m_cDragCtrl->window()->onDrag(*m_cDragCtrl, hit->window->getTouchPos(m_cStick->screenPos()), dragVelocity());
    }
}

void CWindowMgr::beginDrag(const std::optional<CCollision>& hit) {
    if (!hit) {
        clearDragInfo();
    } else if (hit->ctrl->queryDrag(*this)) {
        m_eDragState = e_DragState::Dragging;
        hit->window->onBeginDrag(*hit->ctrl, hit->window->getTouchPos(m_cStick->screenPos()));
    }
}

void CWindowMgr::procDrop(const std::optional<CCollision>& hit) {
    if (!m_cDragWindow || !m_cDragCtrl) return;
    if (hit) {
        hit->window->onDrop(*hit->ctrl, *m_cDragWindow, *m_cDragCtrl);
    } else {
        m_cDragWindow->onDropGround(*m_cDragCtrl);
    }
}

void CWindowMgr::renderDragObject() {
    if (!m_cDragWindow || m_cDragCtrl.isDestroyed() || (!m_cDragCtrl && !m_cStick)) {
        clearDragInfo();
        return;
    }
    if (!m_cStick) return;
    const Vec2 touch = m_cStick->screenPos();
    CWinCtrlBase* ctrl = m_cDragCtrl;
    if (!ctrl) {
        m_cDragWindow->setPosition({m_cDragOffset.x + touch.x, m_cDragOffset.y - touch.y});
        return;
    }
    m_goDrag->setPosition({touch - ctrl->absPosition() + m_cDragOffset, 0.0f});
    if (ctrl->window()->onDragRender(*ctrl, node()) && !ctrl->isExpired()) renderDragCtrl(*ctrl);
}

/// Draws the control a second time, with the manager's meshes standing in for its own.
void CWindowMgr::renderDragCtrl(CWinCtrlBase& cCtrl) {
    std::array<CWindowMesh*, CWinCtrlBase::nTexture> ownMeshes{};
    for (int slot = 0; slot < CWinCtrlBase::nTexture; ++slot) {
        ownMeshes[slot] = cCtrl.windowMesh(slot);
        CWindowMesh* loaded = cCtrl.getWindowMesh(slot);
        cCtrl.setWindowMesh(slot, loaded ? dragMeshLike(slot, *loaded) : nullptr);
    }
    CWinTextMesh* ownTextMesh = cCtrl.textMesh();
    if (ownTextMesh) cCtrl.setTextMesh(dragTextMeshLike(*ownTextMesh));

    cCtrl.render(WinColor::white, nullptr);

    for (int slot = 0; slot < CWinCtrlBase::nTexture; ++slot) cCtrl.setWindowMesh(slot, ownMeshes[slot]);
    cCtrl.setTextMesh(ownTextMesh);
}

CWindowMesh* CWindowMgr::dragMeshLike(int slot, CWindowMesh& source) {
    Ref<CWindowMesh>& mesh = m_aDragMesh[slot];
    if (!mesh) mesh = CWindowMesh::create(static_cast<uint32_t>(slot), nullptr, m_goDrag, 0.0f);
    if (mesh->material() != source.material()) mesh->CSpriteBase::initialize(source);
    mesh->setLoaded(true);
    // Slots of one texture share a mesh in their window but not here, so the later ones are moved forward.
    const float depth = DRAG_PICTURE_DEPTH - static_cast<float>(slot) * DRAG_SLOT_SPACING;
    mesh->node().setLocalPosition(source.node().localPosition() + Vec3(0.0f, 0.0f, depth));
    return mesh;
}

CWinTextMesh* CWindowMgr::dragTextMeshLike(CWinTextMesh& source) {
    if (!m_cDragTextMesh) m_cDragTextMesh = CWinTextMesh::create(m_goDrag.get(), DRAG_TEXT_DEPTH);
    if (m_cDragTextMesh->material() != source.material()) m_cDragTextMesh->CSpriteBase::initialize(source);
    m_cDragTextMesh->setFont(source.spriteFont());
    return m_cDragTextMesh;
}

}  // namespace brisel
