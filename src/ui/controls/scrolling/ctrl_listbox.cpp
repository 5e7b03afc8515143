/*
 * Lays out a scrolled stack of items, slides them aside while the window fades and plays a sound
 * when the top visible item changes. Each update places the items from the scrolled position on
 * and, for a loop, may run a second pass behind the end of the first. Hit tests and rendering then
 * rely on the clip states that placing left in the items.
 */
#include "ui/controls/scrolling/ctrl_listbox.h"

#include <algorithm>

#include "ui/window_mgr.h"

namespace brisel {
namespace {

/// While the window fades, each visible item stands this share of its size further aside than the one before.
constexpr float CASCADE_STEP = 0.3f;

}  // namespace

CWinCtrlListbox::CWinCtrlListbox(CWindowBase& cWindow, e_WinCtrlKind eKind) : CWinCtrlScrollable(cWindow, eKind) {
    if (const CWindowMgr* manager = CWindowMgr::Instance()) m_SEId = manager->scrollSE();
}

void CWinCtrlListbox::updateContents(const Vec3& pos) {
    if (m_aContents.empty()) return;
    // -1 means that no visible item has been met yet in this update; the old index serves to
    // notice a change.
    const int idxPreviousTop = std::exchange(m_idxLastTopContent, -1);
    const Vec3 end = placeItems(pos, false, idxPreviousTop);
    const bool endsInView =
        stackOrientation() == e_StackOrientation::Vertical ? end.y > m_clipRect.yMin() : end.x < m_clipRect.xMax();
    if (isLoop() && endsInView) placeItems(end, true, idxPreviousTop);
}

float CWinCtrlListbox::cascadeFactor() const {
    if (!m_cWindowBase->isFade()) return 0.0f;
    const float progress = m_cWindowBase->fadeInterpolate();
    // At a progress of 0.25 a closing window gives 0.25 and an opening one 0.75, so rows slide out
    // on closing and in on opening.
    return m_cWindowBase->isClose() ? progress : 1.0f - progress;
}

Vec3 CWinCtrlListbox::placeItems(Vec3 pos, bool isWrapPass, int idxPreviousTop) {
    const int along = axisOf(stackOrientation());
    const int across = 1 - along;
    const float slide = cascadeFactor();
    float cascade = 0.0f;
    // By index: a caption hook may resize the list.
    for (int i = 0; i < count(); ++i) {
        CWinContents& item = *m_aContents[i];
        if (isWrapPass && item.clipState() != ClipRect::State::Outside) continue;
        const Vec2 size = itemSize(item);
        if (clipItem(item, pos, size)) {
            cascade += CASCADE_STEP;
            // With 100 across and a slide of 0.5, the first visible item stands 15 aside and the
            // second 30.
            Vec3 place = pos;
            place[across] += size[across] * cascade * slide;
            item.update(place, m_absPriority);
            if (m_idxLastTopContent < 0) {
                m_idxLastTopContent = i;
                if (i != idxPreviousTop) play(m_SEId);
            }
        }
        pos[along] += size[along] + m_lineSpace;
    }
    return pos;
}

std::optional<CCollision> CWinCtrlListbox::checkHitContents(Vec2 touchPos, CStick* stick) {
    return checkHitItems(touchPos, stick);
}

void CWinCtrlListbox::render(const Vec3&, CWindowMesh*, CWinTextMesh*, WinColor color, const ClipRect* clip) {
    renderItems(color, clip);
}

float CWinCtrlListbox::lengthOfItems(int n) const {
    return (contentsSize()[axisOf(stackOrientation())] + m_lineSpace) * static_cast<float>(n);
}

Vec2 CWinCtrlListbox::screensize() const {
    Vec2 size = contentsSize();
    size[axisOf(stackOrientation())] = lengthOfItems(count());
    return size;
}

Vec2 CWinCtrlListbox::getContentsOffset(int index, e_Anchor eAnchor) const {
    const int axis = axisOf(stackOrientation());
    const int item = std::clamp(index, 0, count());
    const float atStart = -lengthOfItems(item);
    const float atEnd = size()[axis] - lengthOfItems(item + 1);
    const float share = eAnchor == e_Anchor::Default ? 0.5f : anchorFactor(eAnchor)[axis];
    Vec2 offset;
    // With a view of 100, items of 20 and a line space of 5, item 2 has -50 at the start and 25 at
    // the end. The default share of 0.5 gives -12.5, which centres the item together with its line
    // space.
    offset[axis] = engine::lerp(atStart, atEnd, share);
    return offset;
}

float CWinCtrlListboxEx::lengthOfItems(int n) const {
    const int axis = axisOf(stackOrientation());
    float length = 0.0f;
    // Counts beyond the list stop at its end.
    for (int i = 0; i < std::min(n, count()); ++i) length += m_aContents[i]->size()[axis] + m_lineSpace;
    return length;
}

Vec2 CWinCtrlListboxEx::screensize() const {
    return stackSize(axisOf(stackOrientation()));
}

}  // namespace brisel
