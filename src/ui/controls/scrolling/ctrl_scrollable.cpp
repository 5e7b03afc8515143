/*
 * Moves contents inside a smaller view by finger, by momentum or by a timed smooth scroll.
 * checkHit claims a touch, and updateSwipe then follows the finger or, once it is gone, runs the
 * smooth scroll, the coasting and the spring back. These change the position through the
 * two-argument setOffset, which wraps or clamps it. Derived controls supply the size, placing and
 * hit tests of what is scrolled, and the helpers at the end serve those that stack items.
 */
#include "ui/controls/scrolling/ctrl_scrollable.h"

#include "core/maths/angle.h"
#include "ui/controls/scrolling/ctrl_scrollbar.h"
#include "ui/window_base.h"

namespace brisel {
namespace {

constexpr int SCROLL_AXES[] = {0, 1};

bool isFingerDown(const CStick& stick) {
    const CInput::e_State state = stick.state();
    return state == CInput::e_State::Press || state == CInput::e_State::On || state == CInput::e_State::OnMove;
}

}  // namespace

void CWinCtrlScrollable::initialize() {
    for (CWinCtrlBase* peer : m_aGroup) {
        if (auto* scrollbar = dynamic_cast<CWinCtrlScrollbar*>(peer)) scrollbar->setScrollable(this);
    }
}

void CWinCtrlScrollable::update(const Vec3& pos, int priority) {
    CWinCtrlBase::update(pos, priority);
    // The swipe comes first so that the contents are placed at the new offset. updateOffset comes
    // last, as updating the contents may change their size.
    updateSwipe();
    m_clipRect = ClipRect::fromCorner(absPosition(), size());
    if (m_contents) updateContents(m_absPosition + Vec3(m_offset, 0.0f));
    updateOffset();
}

std::optional<CCollision> CWinCtrlScrollable::checkHit(Vec2 touchPos, const ClipRect*, CStick* stick) {
    if (!isHit(touchPos)) return std::nullopt;
    std::optional<CCollision> hit = checkHitContents(touchPos, stick);
    if (!hit) hit.emplace(*this);

    const Vec2 range = screensize() - viewsize();
    // The contents were asked first, so an inner list that claimed the finger keeps it. A missing
    // stick counts as taken too, which guards the dereference below.
    const bool isTaken = hit->isTouchListbox || m_cStick || !stick || stick->isUseListbox();
    if ((range.x > 0.0f || range.y > 0.0f) && !isTaken && isFingerDown(*stick)) {
        m_cStick = stick;
        stick->setUseListbox(true);
        m_posOldTouch = stick->screenPos();
        m_velScroll = {};
        hit->isTouchListbox = true;
    }
    return hit;
}

void CWinCtrlScrollable::onRecreatedRenderTexture(uint32_t renderTextureId) {
    for (const auto& item : m_aContents) item->onRecreatedRenderTexture(renderTextureId);
}

void CWinCtrlScrollable::setTextureSize(int slot, const RatioPair& size) {
    CWinCtrlBase::setTextureSize(slot, size);
    setOffset(m_offset);
}

// The offset.

void CWinCtrlScrollable::setOffset(Vec2 value) {
    setOffset(value, Vec2());
    m_angSmooth = 0;
}

int CWinCtrlScrollable::setOffset(Vec2 value, Vec2 vBounces) {
    const Vec2 content = screensize();
    const Vec2 range = content - viewsize();
    int clampedAxes = 0;
    for (const int axis : SCROLL_AXES) {
        float& offset = m_offset[axis];
        if (!(range[axis] > 0.0f)) {
            offset = 0.0f;
        } else if (isLoop() && axis == axisOf(stackOrientation())) {
            // With contents of 300, a value of 10 becomes -290 and one of -310 becomes -10. One
            // call corrects a single turn.
            offset = value[axis];
            if (value[axis] < -content[axis]) offset += content[axis];
            if (value[axis] > 0.0f) offset -= content[axis];
        } else {
            // Offsets run from 0 down to -range. With a range of 200 and a bounce of 20, -250 is
            // held at -220 and the axis's bit is set in the result.
            offset = std::max(std::min(value[axis], vBounces[axis]), -(vBounces[axis] + range[axis]));
            if (offset != value[axis]) clampedAxes |= 1 << axis;
        }
    }
    m_offsetSmoothEnd = m_offset;
    return clampedAxes;
}

void CWinCtrlScrollable::setSmoothOffset(Vec2 offset, float spd) {
    m_offsetSmoothBegin = m_offset;
    m_offsetSmoothEnd = offset;
    m_spdSmooth = spd;
    m_angSmooth = Angle::InitLerpFactor();
}

void CWinCtrlScrollable::updateOffset() {
    const Vec2 range = screensize() - viewsize();
    for (const int axis : SCROLL_AXES) {
        if (range[axis] > 0.0f) {
            // If the contents shrink and leave the offset outside, the bounce grows to cover the
            // gap, so springBack can ease it in. With a range of 200 and an offset of -230 it
            // becomes at least 30.
            m_vBounces[axis] = std::max({m_vBounces[axis], m_offset[axis], -(range[axis] + m_offset[axis])});
        } else {
            m_offset[axis] = 0.0f;
        }
    }
}

// Movement.

void CWinCtrlScrollable::updateSwipe() {
    // While locked, a running smooth scroll drops the finger, which would otherwise cancel it in
    // followFinger.
    if (isLocked() && isSmoothScrolled()) m_cStick = nullptr;
    if (m_cStick && m_cStick->isUseListbox() && isFingerDown(*m_cStick)) return followFinger();
    m_cStick = nullptr;
    if (isSmoothScrolled()) stepSmoothScroll();
    if (m_velScroll != Vec2()) coast();
    if (m_vBounces != Vec2()) springBack();
}

void CWinCtrlScrollable::followFinger() {
    m_angSmooth = 0;
    const Vec2 touch = m_cStick->screenPos();
    Vec2 step(touch.x - m_posOldTouch.x, m_posOldTouch.y - touch.y);
    m_posOldTouch = touch;
    // Worked out before the early return below, so a finger that rests before lifting leaves no
    // speed to coast on.
    m_velScroll = step / deltaTime();
    for (const int axis : SCROLL_AXES) {
        if (std::abs(m_velScroll[axis]) < m_swipeMergin) m_velScroll[axis] = 0.0f;
        if (std::abs(step[axis]) <= m_swipeMergin) step[axis] = 0.0f;
    }
    if (step == Vec2()) return;

    m_vBounces = Vec2(m_bounceMergin);
    if (isLocked()) {
        m_cWindowBase->onDrag(*this, m_cWindowBase->getTouchPos(touch), m_velScroll);
    } else {
        setOffset(m_offset + step, m_vBounces);
    }
}

void CWinCtrlScrollable::stepSmoothScroll() {
    m_vBounces = {};
    m_velScroll = {};
    // setOffset overwrites m_offsetSmoothEnd with the clamped position, so the target is kept here
    // and put back afterwards.
    const Vec2 target = m_offsetSmoothEnd;
    const float factor = Angle::LinearLerpFactor(m_angSmooth, m_spdSmooth);
    setOffset(isSmoothScrolled() ? engine::lerp(m_offsetSmoothBegin, target, factor) : target, Vec2());
    m_offsetSmoothEnd = target;
}

void CWinCtrlScrollable::coast() {
    const int clampedAxes = isLocked() ? 0 : setOffset(m_offset + m_velScroll * deltaTime(), m_vBounces);
    for (const int axis : SCROLL_AXES) {
        // An axis that hit its limit stops, while the other coasts on.
        if (clampedAxes & 1 << axis) m_velScroll[axis] = 0.0f;
    }
    m_velScroll *= 1.0f - m_dumping;
    if (engine::lengthSquared(m_velScroll) < m_swipeMergin) m_velScroll = {};
}

void CWinCtrlScrollable::springBack() {
    for (const int axis : SCROLL_AXES) {
        if (m_velScroll[axis] != 0.0f) continue;
        // With a range of 200, an offset of -220, a bounce of 20 and a damping of 0.1, the bounce
        // falls to 18 and setOffset pulls the offset to -218. An axis that still coasts keeps its
        // bounce.
        m_vBounces[axis] *= 1.0f - m_dumping;
        if (m_vBounces[axis] < m_swipeMergin) m_vBounces[axis] = 0.0f;
    }
    if (!isLocked()) setOffset(m_offset, m_vBounces);
}

// Stacks of items.

bool CWinCtrlScrollable::clipItem(CWinContents& item, const Vec3& pos, Vec2 size) const {
    // The state stays in the item for checkHitItems and renderItems, so placing has to come before
    // both.
    item.setClipState(m_clipRect.check(pos, size));
    return item.clipState() != ClipRect::State::Outside;
}

Vec2 CWinCtrlScrollable::stackSize(int axis) const {
    Vec2 total;
    for (const auto& item : m_aContents) {
        const Vec2 size = item->size();
        // The line space after the last item counts too: heights of 20 and 30 with a space of 5
        // give 60.
        total[axis] += size[axis] + m_lineSpace;
        total[1 - axis] = std::max(total[1 - axis], size[1 - axis]);
    }
    return total;
}

std::optional<CCollision> CWinCtrlScrollable::checkHitItems(Vec2 touchPos, CStick* stick) {
    for (const auto& item : m_aContents) {
        if (item->clipState() == ClipRect::State::Outside) continue;
        if (auto hit = item->checkHit(touchPos, &m_clipRect, stick)) return hit;
    }
    return std::nullopt;
}

void CWinCtrlScrollable::renderItems(WinColor color, const ClipRect* clip) {
    // update sets m_clipRect anew, so merges do not build up from one update to the next.
    mergeClipRect(clip);
    // By index: a render hook may resize the list.
    for (size_t i = 0; i < m_aContents.size(); ++i) {
        if (m_aContents[i]->clipState() != ClipRect::State::Outside) m_aContents[i]->render(color, &m_clipRect);
    }
}

}  // namespace brisel
