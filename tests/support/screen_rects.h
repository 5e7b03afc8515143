#pragma once

#include "engine/maths/shapes.h"
#include "ui/ctrl_base.h"

namespace brisel::test {

/// Where a control lies on the screen, y down.
inline Rect screenRect(const CWinCtrlBase& ctrl) {
    const Vec2 corner = ctrl.screenPosition();
    return {corner.x, -corner.y, ctrl.size().x, ctrl.size().y};
}

/// Rectangles that only touch do not overlap.
inline bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

inline bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
}

}  // namespace brisel::test
