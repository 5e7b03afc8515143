#pragma once

#include <algorithm>

#include "core/prelude.h"

namespace brisel {

/// The rectangle that drawing and touches are cut to, in layout pixels. Passed as `const ClipRect*`; null is no clip.
class ClipRect {
public:
    enum class State { Inside, Clipped, Outside };

    ClipRect() = default;
    /// `y` names the edge at the larger y.
    ClipRect(float x, float y, float width, float height) : m_x(x), m_y(y - height), m_width(width), m_height(height) {}

    /// The rectangle whose top-left corner is `corner`.
    static ClipRect fromCorner(Vec2 corner, Vec2 size) {
        ClipRect rect(corner.x, 0.0f, size.x, size.y);
        rect.m_y = corner.y;
        return rect;
    }

    float x() const { return m_x; }
    float y() const { return m_y; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    float ex() const { return m_x + m_width; }
    float ey() const { return m_y + m_height; }
    void setX(float value) { m_x = value; }
    void setY(float value) { m_y = value; }
    void setWidth(float value) { m_width = value; }
    void setHeight(float value) { m_height = value; }
    void setEx(float value) { m_width = value - m_x; }
    void setEy(float value) { m_height = value - m_y; }

    float xMin() const { return m_x; }
    float xMax() const { return ex(); }
    float yMin() const { return m_y; }
    float yMax() const { return ey(); }

    /// How the rectangle (x0, y0, x1, y1) lies against this one.
    State check(const Vec4& rect) const {
        if (xMax() < rect.x || rect.z < xMin() || yMax() < rect.y || rect.w < yMin()) return State::Outside;
        const bool inside = rect.x >= xMin() && rect.z <= xMax() && rect.y >= yMin() && rect.w <= yMax();
        return inside ? State::Inside : State::Clipped;
    }
    State check(const Vec3& pos, Vec2 size) const { return check(Vec4(pos.x, pos.y, pos.x + size.x, pos.y + size.y)); }
    /// The edges count as inside.
    bool check(Vec2 point) const {
        return xMin() <= point.x && point.x <= xMax() && yMin() <= point.y && point.y <= yMax();
    }

    /// Narrows this rectangle to what it shares with `other`; nothing shared leaves it empty.
    void intersect(const ClipRect* other) {
        if (!other) return;
        const float right = std::min(xMax(), other->xMax());
        const float bottom = std::min(yMax(), other->yMax());
        m_x = std::max(m_x, other->m_x);
        m_y = std::max(m_y, other->m_y);
        setEx(std::max(right, m_x));
        setEy(std::max(bottom, m_y));
    }

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
};

}  // namespace brisel
