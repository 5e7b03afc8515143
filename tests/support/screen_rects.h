#pragma once

#include <algorithm>

#include "engine/maths/shapes.h"
#include "engine/platform/screen.h"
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

/// Where a point of the world map, in cells from its north-west corner, is drawn by a map canvas that shows the whole
/// world fitted into it; counted from the screen's bottom left, as pictures are.
inline Vec2 onWorldMap(const CWinCtrlBase& canvas, Vec2 cell) {
    constexpr float WORLD_CELLS = 192.0f;
    const Vec2 screen(engine::screen::width(), engine::screen::height());
    const Vec2 size = canvas.size();
    const float side = std::min(size.x, size.y);
    const Vec2 northWest = screen * 0.5f + canvas.screenPosition() + Vec2(size.x - side, side - size.y) * 0.5f;
    return northWest + Vec2(cell.x, -cell.y) * (side / WORLD_CELLS);
}

inline bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
}

}  // namespace brisel::test
