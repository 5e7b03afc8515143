/*
 * Carries the behaviour that controls share from wiring to release. `start` adopts nested controls
 * by id and links the group; `update` then rebuilds what the flags mark and fixes the absolute
 * position, which hit tests and the screen position read, so both reflect the last update. Presses
 * run through a record that the caller keeps between calls and end as a click or a hold. Lists
 * make their items by copying the adopted contents, and removed items are released before they are
 * retired.
 */
#include "ui/ctrl_base.h"

#include <algorithm>

#include "core/util/brisel_utility.h"
#include "ui/controls/ctrl_button.h"
#include "ui/window_mgr.h"

namespace brisel {

CWinCtrlBase::CWinCtrlBase(CWindowBase& cWindow, e_WinCtrlKind eKind) {
    m_cWindowBase = &cWindow;
    m_eKind = eKind;
}

// The copy's default caption is the source's current caption, not the source's own default. The
// text layout and the items are cloned, the items with this control as owner. The update flags are
// not copied and start at `ALL`, so the first update rebuilds every slot and the caption.
CWinCtrlBase::CWinCtrlBase(const CWinCtrlBase& src, CWinContents* parent)
    : CWinCtrlFields(src), m_parent(parent ? parent : src.parent()), m_defaultCaption(src.m_caption) {
    if (src.m_cTextOne) m_cTextOne = std::make_unique<CWinTextOne>(*src.m_cTextOne);
    for (const auto& item : src.m_aContents) m_aContents.push_back(std::make_unique<CWinContents>(*item, this));
}

CWinCtrlBase::~CWinCtrlBase() = default;

void CWinCtrlBase::start() {
    m_contents = createContents(m_aContentsId);
    m_aGroup = createGroup(m_aGroupId);
    if (!m_aGroup.empty()) {
        // Gives a radio group its initial choice: the first member starts checked, and a group led
        // by another kind of control is left alone.
        if (auto* radio = dynamic_cast<CWinCtrlRadio*>(m_aGroup.front().get())) radio->setCheck(true);
    }
    initialize();
    // Comes after `initialize`, so that a text object created by an override there gets its mesh
    // and font too.
    if (m_cTextOne && !m_cTextMesh) bindTextMesh();
}

CWinCtrlBase* CWinCtrlBase::findNamed(uint32_t id) const {
    CWinCtrlBase* ctrl = m_cWindowBase->find(id);
    if (!ctrl) log::warning("can't find ctlr:{}", MulId(id));
    return ctrl;
}

std::shared_ptr<CWinContents> CWinCtrlBase::createContents(std::span<const uint32_t> ids) {
    if (ids.empty()) return nullptr;
    auto contents = std::make_shared<CWinContents>(this);
    for (const uint32_t id : ids) {
        CWinCtrlBase* ctrl = findNamed(id);
        // A control that came to own itself or one above it would never be freed.
        if (!ctrl || ctrl == this || (ctrl->getContents() && ctrl->getContents()->find(m_id))) continue;
        if (auto adopted = m_cWindowBase->remove(ctrl, false)) contents->append(std::move(adopted));
    }
    // Null rather than empty when nothing was adopted, the same result as for an empty id list.
    return contents->count() > 0 ? contents : nullptr;
}

// Holds references only: the members stay with their owners, and unknown ids and the control
// itself are skipped.
std::vector<Ref<CWinCtrlBase>> CWinCtrlBase::createGroup(std::span<const uint32_t> ids) const {
    std::vector<Ref<CWinCtrlBase>> group;
    for (const uint32_t id : ids) {
        CWinCtrlBase* ctrl = findNamed(id);
        if (ctrl && ctrl != this) group.emplace_back(ctrl);
    }
    return group;
}

void CWinCtrlBase::release() {
    // A copy only borrows its source's contents.
    if (m_contents && m_contents->parent() == this) m_contents->release();
    clear();
    m_parent.reset();
    expireRefs();
}

void CWinCtrlBase::update(const Vec3& pos, int priority) {
    // Textures go first, because a slot without a size of its own takes that of its part, and the
    // position below depends on `size()`.
    if (m_eUpdateFlag & e_UpdateFlag::TEXID) updateTexture();
    if (m_eUpdateFlag & e_UpdateFlag::CAPTION && m_cTextOne) updateCaption();
    m_absPosition = BriselUtility::pixelPerfect(calcAbsPosition(pos, m_position));
    m_absPriority = priority + m_priority;
}

std::string CWinCtrlBase::ToString() const {
    return fmt::format("{}:{}", MulId(m_id), kindName(m_eKind));
}

int CWinCtrlBase::CompareTo(const CWinCtrlBase& other) const {
    if (m_priority != other.m_priority) return m_priority < other.m_priority ? -1 : 1;
    // At equal priority the higher kind value lies behind: kind 5 compared with kind 3 gives -2.
    return static_cast<int>(other.m_eKind) - static_cast<int>(m_eKind);
}

void CWinCtrlBase::setPriority(int priority) {
    m_priority = priority;
    if (m_parent) m_parent->sort();
}

void CWinCtrlBase::setDragable(bool dragable) {
    m_eStyle = dragable ? m_eStyle | e_WinCtrlStyle::DRAG : m_eStyle & ~e_WinCtrlStyle::DRAG;
}

// Layout.

Vec2 CWinCtrlBase::getParentSize() const {
    const CWinCtrlBase* owner = m_parent ? m_parent->parent() : nullptr;
    if (!owner) return m_cWindowBase->size();
    // Owners that are not layout parents are passed over, so the search climbs until it meets one
    // or ends at the window.
    return owner->isLayoutParent() ? owner->size() : owner->getParentSize();
}

// Finds the anchor point in the parent, then steps back by the control's own base anchor. With
// both factors 0.5, a base and position of 0, a parent 400 wide and a control 100 wide, x is 200 -
// 50 = 150.
Vec3 CWinCtrlBase::calcAbsPosition(const Vec3& basepos, const RatioPair& pos) const {
    const Vec2 parentSize = getParentSize();
    const Vec2 anchored = Vec2(basepos) + pos.evaluate(parentSize) + anchorFactor(anchor()) * parentSize;
    return {anchored - anchorFactor(baseAnchor()) * size(), basepos.z};
}

Vec2 CWinCtrlBase::screenPosition() const {
    const Vec3 corner = m_cWindowBase->node().position();
    // Subtracting y turns the downward layout axis into the upward screen axis: a window corner at
    // 300 and a layout y of 40 give 260.
    return {corner.x + m_absPosition.x, corner.y - m_absPosition.y};
}

Vec2 CWinCtrlBase::contentsSize() const {
    return getRatioValue(m_contentsSize) + Vec2(std::max(m_lineFeedOffset, 0.0f), 0.0f);
}

void CWinCtrlBase::setContentsSize(Vec2 size) {
    RatioPair pair;
    pair.set(size);
    setContentsSize(pair);
}

// Touches.

std::optional<CCollision> CWinCtrlBase::checkHit(Vec2 touchPos, const ClipRect* clip, CStick*) {
    if ((clip && !clip->check(touchPos)) || !isHit(touchPos)) return std::nullopt;
    return CCollision(*this);
}

bool CWinCtrlBase::isHit(Vec2 touchPos) const {
    return ClipRect::fromCorner(absPosition(), size()).check(touchPos);
}

void CWinCtrlBase::procHit(CWindowMgr&, CInput::e_State state) {
    if (state == CInput::e_State::Release) m_cWindowBase->onClick(*this);
}

// A release clicks only if no hold was reported during the same press. The lines after `onClick`
// still use this control, so it has to outlive its own click handler.
void CWinCtrlBase::procHit(t_ProcHit& record, CWindowMgr& cWindowMgr, CInput::e_State state) {
    if (state == CInput::e_State::Press) {
        record.clear();
    } else if (state == CInput::e_State::On) {
        trackHold(record, cWindowMgr);
    } else if (state == CInput::e_State::Release && !record.hold) {
        m_cWindowBase->onClick(*this);
        play(m_SEId);
    }
    record.state = state;
}

void CWinCtrlBase::procHit(t_ProcHit& record, CWindowMgr& cWindowMgr, CInput::e_State state, bool check) {
    if (state == CInput::e_State::Press) {
        record.hold = false;
        record.tmPress = 0.0f;
    } else if (state == CInput::e_State::On) {
        trackHold(record, cWindowMgr);
    } else if (state == CInput::e_State::Release && !record.hold) {
        // Set before the click is reported, so that the handler already sees the new state.
        setCheckState(check);
        m_cWindowBase->onClick(*this);
        play(m_SEId);
    }
}

// Adds up the time of a press and reports the hold once, guarded by `record.hold`. With a hold
// time of 0.5 and steps of 0.25, the second call reports it; later calls only add time and renew
// `tap`.
void CWinCtrlBase::trackHold(t_ProcHit& record, CWindowMgr& cWindowMgr) {
    record.tmPress += deltaTime();
    if (!record.hold && record.tmPress >= cWindowMgr.holdTime()) {
        m_cWindowBase->onHold(*this);
        record.hold = true;
    }
    record.tap = true;
}

bool CWinCtrlBase::queryDrag(CWindowMgr& cWindowMgr) const {
    const CStick* stick = cWindowMgr.stick();
    return stick && (stick->state() == CInput::e_State::OnMove || stick->state() == CInput::e_State::ReleaseMove);
}

void CWinCtrlBase::play(uint32_t se) {
    if (se != 0) m_cWindowBase->play(se);
}

void CWinCtrlBase::useClickSound() {
    if (const CWindowMgr* manager = CWindowMgr::Instance()) m_SEId = manager->clickSE();
}

// Items.

uint32_t CWinCtrlBase::uniqueId() const {
    return m_cWindowBase->uniqueId();
}

CWinContents* CWinCtrlBase::getContentsFromIndex(int index) const {
    return index >= 0 && index < std::ssize(m_aContents) ? m_aContents[index].get() : nullptr;
}

// Looks at the control's immediate parent only, so a control nested deeper inside an item gives
// -1.
int CWinCtrlBase::getContentsIndex(const CWinCtrlBase* ctrl) const {
    return ctrl ? getContentsIndex(ctrl->parent()) : -1;
}

int CWinCtrlBase::getContentsIndex(const CWinContents* contents) const {
    const auto found = std::ranges::find_if(m_aContents, [contents](const auto& item) { return item.get() == contents; });
    return found == m_aContents.end() ? -1 : static_cast<int>(found - m_aContents.begin());
}

bool CWinCtrlBase::canMakeItems() const {
    return hasItems() && !isExpired() && m_contents && m_contents->count() > 0;
}

void CWinCtrlBase::resize(int count) {
    if (!canMakeItems() || count < 0) return;
    dropItemsFrom(static_cast<size_t>(count));
    while (std::ssize(m_aContents) < count) m_aContents.push_back(std::make_unique<CWinContents>(*m_contents, this));
}

CWinContents* CWinCtrlBase::insert(int pos) {
    // A position equal to the count is valid and appends.
    if (!canMakeItems() || pos < 0 || pos > std::ssize(m_aContents)) return nullptr;
    return m_aContents.insert(m_aContents.begin() + pos, std::make_unique<CWinContents>(*m_contents, this))->get();
}

void CWinCtrlBase::clear() {
    dropItemsFrom(0);
}

void CWinCtrlBase::dropItemsFrom(size_t first) {
    while (m_aContents.size() > first) {
        // Taken off the list before its release, so that the list never holds a released item.
        std::unique_ptr<CWinContents> item = std::move(m_aContents.back());
        m_aContents.pop_back();
        item->release();
        // The click that shrank the list may have come from this very item.
        engine::retire(std::move(item));
    }
}

}  // namespace brisel
