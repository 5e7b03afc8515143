#pragma once

#include "ui/ctrl_base.h"

namespace brisel {

enum class e_StackOrientation { Vertical, Horizontal };

inline e_StackOrientation stackOrientationOf(const CWinCtrlBase& ctrl) {
    return ctrl.hasStyle(e_WinCtrlStyle::ITEM_STACK_H) ? e_StackOrientation::Horizontal : e_StackOrientation::Vertical;
}

/// The component of a vector that lies along a stack.
inline int axisOf(e_StackOrientation orientation) {
    return orientation == e_StackOrientation::Horizontal ? 0 : 1;
}

/// A control whose content can be larger than it is. The content follows a finger, coasts, and springs back from
/// beyond its ends. The offset is 0 at the content's start and negative once it has moved left or up.
class CWinCtrlScrollable : public CWinCtrlBase {
public:
    using CWinCtrlBase::setTextureSize;

    void initialize() override;
    void update(const Vec3& pos, int priority) override;
    std::optional<CCollision> checkHit(Vec2 touchPos, const ClipRect* clip, CStick* stick) override;
    void onRecreatedRenderTexture(uint32_t renderTextureId) override;
    void setTextureSize(int slot, const RatioPair& size) override;
    bool isDragable() const override { return false; }

    virtual Vec2 viewsize() const { return size(); }
    /// The size of the whole content.
    virtual Vec2 screensize() const = 0;

    Vec2 offset() const { return m_offset; }
    /// Jumps there, and ends a smooth scroll.
    void setOffset(Vec2 value);
    /// Keeps within `vBounces` of the ends; answers bit 0 when x was clamped and bit 1 when y was.
    int setOffset(Vec2 value, Vec2 vBounces);
    /// Where the content is going.
    Vec2 smoothOffset() const { return m_offsetSmoothEnd; }
    void setSmoothOffset(Vec2 offset, float spd = SMOOTH_SECONDS);

    bool isSmoothScrolled() const { return m_angSmooth != 0; }
    bool isSwipe() const { return m_cStick || m_velScroll != Vec2(); }
    bool isMove() const { return m_velScroll != Vec2() || m_vBounces != Vec2() || isSmoothScrolled(); }
    bool isLoop() const { return hasStyle(e_WinCtrlStyle::SCROLL_LOOP); }
    e_StackOrientation stackOrientation() const { return stackOrientationOf(*this); }

protected:
    CWinCtrlScrollable(CWindowBase& cWindow, e_WinCtrlKind eKind) : CWinCtrlBase(cWindow, eKind) {}
    CWinCtrlScrollable(const CWinCtrlScrollable& src, CWinContents* parent) : CWinCtrlBase(src, parent) {}

    virtual void updateContents(const Vec3& /*pos*/) {}
    virtual std::optional<CCollision> checkHitContents(Vec2 touchPos, CStick* stick) = 0;
    bool isLayoutParent() const override { return true; }
    void mergeClipRect(const ClipRect* cr) { m_clipRect.intersect(cr); }

    /// For stacks of items: notes whether an item at `pos` can be seen, and answers it.
    bool clipItem(CWinContents& item, const Vec3& pos, Vec2 size) const;
    /// The size of the items, each as large as its own controls, stacked along an axis.
    Vec2 stackSize(int axis) const;
    std::optional<CCollision> checkHitItems(Vec2 touchPos, CStick* stick);
    void renderItems(WinColor color, const ClipRect* clip);

    ClipRect m_clipRect;

private:
    static constexpr float SMOOTH_SECONDS = 0.25f;
    static constexpr float m_swipeMergin = 1.0f;
    static constexpr float m_dumping = 0.09f;
    static constexpr float m_bounceMergin = 32.0f;

    bool isLocked() const { return hasStyle(e_WinCtrlStyle::SCROLL_LOCK); }
    void updateSwipe();
    void followFinger();
    void stepSmoothScroll();
    void coast();
    void springBack();
    /// Widens the overshoot margins to where the content is, so that it springs back instead of jumping.
    void updateOffset();

    Vec2 m_offset;
    Vec2 m_velScroll;
    Vec2 m_vBounces;
    Vec2 m_posOldTouch;
    CStick* m_cStick = nullptr;
    Vec2 m_offsetSmoothBegin;
    Vec2 m_offsetSmoothEnd;
    float m_spdSmooth = SMOOTH_SECONDS;
    int m_angSmooth = 0;
};

}  // namespace brisel
