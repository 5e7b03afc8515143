/*
 * Holds the controls of a window, of a control or of one list item, and passes each update, draw,
 * touch test and release on to them. List order is drawing order, so touches are tested from the
 * back of the list. Adding a control or calling `sort` only raises a flag, and the next `update`
 * sorts before it visits anything. The contents own their controls, while the parent is only a
 * reference.
 */
#include "ui/win_contents.h"

#include <algorithm>

#include "ui/ctrl_base.h"
#include "ui/win_factory.h"

namespace brisel {

CWinContents::CWinContents(CWinCtrlBase* parent) : m_parent(parent) {}

// The id is not taken over, so a copy starts with id 0. Without a parent of its own it uses the
// source's.
CWinContents::CWinContents(const CWinContents& src, CWinCtrlBase* parent)
    : m_parent(parent ? parent : src.parent()),
      m_position(src.m_position),
      m_clipState(src.m_clipState),
      m_bSort(src.m_bSort),
      m_bHide(src.m_bHide),
      m_bNohit(src.m_bNohit),
      m_bDisable(src.m_bDisable) {
    m_aCtrl.reserve(src.m_aCtrl.size());
    for (const auto& original : src.m_aCtrl) {
        std::unique_ptr<CWinCtrlBase> copy = CWinFactory::copyCtrl(*original, this);
        // Gives every copied control its own contents id, replacing whatever the copy constructor
        // left there.
        copy->setContentsId(copy->uniqueId());
        m_aCtrl.push_back(std::move(copy));
    }
}

CWinContents::~CWinContents() = default;

/// Goes by index and skips released controls, since a window's hook may change the list or release all of it.
template <class Visit>
void CWinContents::forEach(Visit visit) {
    // The size is read again at each step, so a control appended by a hook is visited in the same
    // pass.
    for (size_t i = 0; i < m_aCtrl.size(); ++i) {
        if (!m_aCtrl[i]->isExpired()) visit(*m_aCtrl[i]);
    }
}

void CWinContents::update(const Vec3& pos, int priority) {
    if (m_bSort) doSort();
    m_position = pos;
    forEach([&](CWinCtrlBase& ctrl) { ctrl.update(pos, priority); });
}

void CWinContents::render(WinColor color, const ClipRect* clip) {
    if (m_bHide) return;
    forEach([&](CWinCtrlBase& ctrl) {
        if (ctrl.hide() || !ctrl.isEnableToRender()) return;
        // The condition is the whole `||`, so either flag, the contents' or the control's own,
        // dims the colour to 0.7.
        ctrl.render(m_bDisable || ctrl.disable() ? color * m_disableColorRate : color, clip);
    });
}

std::optional<CCollision> CWinContents::checkHit(Vec2 touch, const ClipRect* clip, CStick* stick) {
    if (!isNeedToCheckHit()) return std::nullopt;
    // Backwards, because the control drawn last lies on top and must win where controls overlap.
    for (auto ctrl = m_aCtrl.rbegin(); ctrl != m_aCtrl.rend(); ++ctrl) {
        if (!(*ctrl)->isNeedToCheckHit()) continue;
        if (auto collision = (*ctrl)->checkHit(touch, clip, stick)) return collision;
    }
    return std::nullopt;
}

void CWinContents::resetParts() {
    forEach([](CWinCtrlBase& ctrl) { ctrl.resetParts(); });
}

void CWinContents::onRecreatedRenderTexture(uint32_t renderTextureId) {
    forEach([&](CWinCtrlBase& ctrl) { ctrl.onRecreatedRenderTexture(renderTextureId); });
}

void CWinContents::release() {
    forEach([](CWinCtrlBase& ctrl) { ctrl.release(); });
}

// The new control sits at the end until the next sort. The reference outlives growth of the list,
// which holds pointers.
CWinCtrlBase& CWinContents::append(std::unique_ptr<CWinCtrlBase> ctrl) {
    ctrl->setParent(this);
    m_bSort = true;
    return *m_aCtrl.emplace_back(std::move(ctrl));
}

// A null `ctrl` matches no entry and gives null, so callers may pass an empty reference.
std::unique_ptr<CWinCtrlBase> CWinContents::remove(CWinCtrlBase* ctrl, bool release) {
    const auto found = std::ranges::find(m_aCtrl, ctrl, &std::unique_ptr<CWinCtrlBase>::get);
    if (found == m_aCtrl.end()) return nullptr;
    // Taken out before the erase, which would otherwise destroy the control.
    std::unique_ptr<CWinCtrlBase> removed = std::move(*found);
    m_aCtrl.erase(found);
    if (!release) return removed;
    removed->release();
    engine::retire(std::move(removed));
    return nullptr;
}

std::unique_ptr<CWinCtrlBase> CWinContents::remove(uint32_t ctrlId, bool release) {
    // An unknown id becomes index -1, then a null item, then a null result. Only direct controls
    // are searched.
    return remove(Item(getIndex(ctrlId)), release);
}

CWinCtrlBase* CWinContents::find(uint32_t id, uint32_t contentsId) const {
    for (const auto& ctrl : m_aCtrl) {
        if (ctrl->id() == id && (contentsId == 0 || ctrl->contentsId() == contentsId)) return ctrl.get();
        CWinCtrlBase* found = nullptr;
        if (contentsId == 0) {
            if (const CWinContents* nested = ctrl->getContents()) found = nested->find(id);
        } else {
            // Each item is searched in turn until one holds a control with both ids.
            for (int i = 0; i < ctrl->count() && !found; ++i) found = ctrl->getContentsFromIndex(i)->find(id, contentsId);
        }
        if (found) return found;
    }
    return nullptr;
}

void CWinContents::setCtrlCaption(uint32_t id, std::string_view caption) const {
    if (CWinCtrlBase* ctrl = find(id)) ctrl->setCaption(caption);
}

void CWinContents::setCtrlHide(uint32_t id, bool hide) const {
    if (CWinCtrlBase* ctrl = find(id)) ctrl->setHide(hide);
}

void CWinContents::setCtrlDisable(uint32_t id, bool disable) const {
    if (CWinCtrlBase* ctrl = find(id)) ctrl->setDisable(disable);
}

int CWinContents::getIndex(uint32_t ctrlId) const {
    const auto found = std::ranges::find(m_aCtrl, ctrlId, &CWinCtrlBase::id);
    return found == m_aCtrl.end() ? -1 : static_cast<int>(found - m_aCtrl.begin());
}

CWinCtrlBase* CWinContents::Item(int i) const {
    return i >= 0 && i < count() ? m_aCtrl[i].get() : nullptr;
}

void CWinContents::doSort() {
    // Stable, so controls that compare equal keep the order in which they were appended.
    std::ranges::stable_sort(m_aCtrl, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    m_bSort = false;
}

Vec2 CWinContents::size() const {
    Vec2 extent;
    for (const auto& ctrl : m_aCtrl) {
        // Measured from the origin: controls at x 10 with width 30 and at x 25 with width 5 give
        // max(40, 30) = 40.
        if (!ctrl->hide()) extent = glm::max(extent, ctrl->position() + ctrl->size());
    }
    return extent;
}

void CWinContents::setDisableRecursive(bool disable) {
    forEach([disable](CWinCtrlBase& ctrl) {
        ctrl.setDisable(disable);
        for (int i = 0; i < ctrl.count(); ++i) ctrl.getContentsFromIndex(i)->setDisableRecursive(disable);
        // Reached only without items, so a list that has items leaves its template's controls
        // unchanged.
        if (ctrl.count() == 0 && ctrl.getContents()) ctrl.getContents()->setDisableRecursive(disable);
    });
}

}  // namespace brisel
