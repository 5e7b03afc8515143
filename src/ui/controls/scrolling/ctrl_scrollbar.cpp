#include "ui/controls/scrolling/ctrl_scrollbar.h"

#include "core/maths/angle.h"
#include "resources/sprites/parts.h"

namespace brisel {

CWinCtrlScrollbar::CWinCtrlScrollbar(CWindowBase& cWindow) : CWinCtrlBase(cWindow, e_WinCtrlKind::SCROLLBAR) {
    m_aTexture[0].partId = FiveCC::Id("SCBRH");
}

void CWinCtrlScrollbar::setIndex(int index) {
    if (checkSlot(index)) m_index = index;
}

void CWinCtrlScrollbar::update(const Vec3& pos, int priority) {
    CWinCtrlBase::update(m_ctrlScrollable ? Vec3(m_ctrlScrollable->absPosition(), pos.z) : pos, priority);
}

Vec2 CWinCtrlScrollbar::getParentSize() const {
    return m_ctrlScrollable ? m_ctrlScrollable->size() : CWinCtrlBase::getParentSize();
}

Vec2 CWinCtrlScrollbar::getTextureSize(int slot) const {
    if (!m_ctrlScrollable || !checkSlot(slot)) return {};
    const int axis = axisOf(stackOrientation());
    Vec2 size = CWinCtrlBase::getTextureSize(slot);
    size[axis] += m_ctrlScrollable->size()[axis];
    return size;
}

void CWinCtrlScrollbar::onResetParts(int slot) {
    if (slot == m_index) {
        m_aTexture[slot].parts = createParts(slot, m_viewsize);
        m_aOldSize[slot] = m_viewsize;
    } else {
        CWinCtrlBase::onResetParts(slot);
        m_aOldSize[slot] = getTextureSize(slot);
    }
}

CWinCtrlScrollbar::Content CWinCtrlScrollbar::check() {
    const Parts* thumb = getParts(m_index);
    if (!m_ctrlScrollable || !thumb) return Content::None;
    const int axis = axisOf(stackOrientation());
    const float view = m_ctrlScrollable->viewsize()[axis];
    const float content = m_ctrlScrollable->screensize()[axis];
    const Vec2 track = getTextureSize(m_index);

    m_viewsize = track;
    m_offset = {};
    if (view < content) {
        const float shortest = axis == 0 ? thumb->minwidth() : thumb->minheight();
        m_viewsize[axis] = std::max(shortest, view * track[axis] / content);
        m_offset[axis] = (m_viewsize[axis] - track[axis]) * m_ctrlScrollable->offset()[axis] / (content - view);
    }
    if (m_viewsize != m_aOldSize[m_index]) onResetParts(m_index);
    if (view >= content) return Content::Fits;
    return m_ctrlScrollable->isMove() ? Content::Moves : Content::Rests;
}

float CWinCtrlScrollbar::stepOpacity(Content content) {
    const e_WinCtrlStyle mode = m_eStyle & e_WinCtrlStyle::SCROLLBAR_DISPLAY_MASK;
    bool isShown = true;
    if (mode == e_WinCtrlStyle::SCROLLBAR_DISPLAY_NORMAL) isShown = content == Content::Moves;
    if (mode == e_WinCtrlStyle::SCROLLBAR_DISPLAY_SCROLLABLE) isShown = content != Content::Fits;
    if (isShown) {
        m_angFade = Angle::InitLerpFactor();
        return 1.0f;
    }
    return m_angFade == 0 ? 0.0f : 1.0f - Angle::LerpFactor(m_angFade, m_fadeSpeed);
}

void CWinCtrlScrollbar::render(const Vec3& pos, CWindowMesh*, CWinTextMesh*, WinColor color, const ClipRect* clip) {
    const Content content = check();
    if (content == Content::None) return;
    color.a = saturate<uint8_t>(color.a * stepOpacity(content));
    if (color.a == 0) return;
    for (int slot = 0; slot < nTexture; ++slot) {
        if (!isSlotDrawable(slot)) continue;
        if (slot != m_index && getTextureSize(slot) != m_aOldSize[slot]) onResetParts(slot);
        renderSlot(slot, slot == m_index ? pos + Vec3(m_offset, 0.0f) : pos, color, clip);
    }
}

}  // namespace brisel
