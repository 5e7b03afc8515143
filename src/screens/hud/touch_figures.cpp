/*
 * Builds a ring, or a ring drawn out to a tip, as a list of quad corners, four to a quad. Both
 * figures share one arc builder; the drop adds two quads that join the open ends of its arc to the
 * tip. Corners are appended, so several figures can gather in one list.
 */
#include "screens/hud/touch_figures.h"

#include <algorithm>

#include "core/maths/saturate.h"

namespace brisel {
namespace {

constexpr float FULL_TURN = 2.0f * engine::PI;

struct RingBand {
    Vec2 centre;
    float outerRadius;
    float innerRadius;

    Vec2 outer(float angle) const { return centre + outerRadius * Vec2(std::cos(angle), std::sin(angle)); }
    Vec2 inner(float angle) const { return centre + innerRadius * Vec2(std::cos(angle), std::sin(angle)); }

    void addArc(std::vector<Vec2>& corners, float from, float to, int segments) const {
        // Angles come from the index, not from a running sum, so a segment ends exactly where the
        // next one starts.
        const auto angleAt = [&](int i) { return from + (to - from) * static_cast<float>(i) / segments; };
        for (int i = 0; i < segments; ++i) {
            const float start = angleAt(i);
            const float end = angleAt(i + 1);
            corners.insert(corners.end(), {outer(start), outer(end), inner(start), inner(end)});
        }
    }
};

}  // namespace

void addRing(std::vector<Vec2>& corners, Vec2 centre, float outerRadius, float innerRadius) {
    RingBand{centre, outerRadius, innerRadius}.addArc(corners, 0.0f, FULL_TURN, divStick);
}

void addStick(std::vector<Vec2>& corners, Vec2 centre, Vec2 tip, float radius, float width) {
    const Vec2 d = tip - centre;
    const float outside = engine::lengthSquared(d) - radius * radius;
    if (outside <= 0.0f) return addRing(corners, centre, radius, radius - width);

    // The arc runs the long way round between the points where the lines to the tip touch the ring.
    const float tangent = std::sqrt(outside);
    // With the tip at twice the radius to the right, the two angles are -60 and 60 degrees.
    const float first = std::atan2(radius * d.y - tangent * d.x, radius * d.x + tangent * d.y);
    const float second = std::atan2(radius * d.y + tangent * d.x, radius * d.x - tangent * d.y);
    const auto [low, high] = std::minmax(first, second);
    // The touch points are less than half a turn apart on the tip's side, and that short arc must
    // stay open: -60 and 60 become an arc from 60 to 300 degrees. A larger gap already is the long
    // way round.
    const bool wraps = high - low < engine::PI;
    const float from = wraps ? high : low;
    const float to = wraps ? low + FULL_TURN : high;

    const RingBand band{centre, radius, radius - width};
    // The number of segments follows the sweep: 240 degrees take about 16 of the 24.
    band.addArc(corners, from, to, std::clamp(saturate((to - from) * divStick / FULL_TURN), 1, divStick));
    const Vec2 innerTip = tip - width * engine::normalized(d);
    for (const float angle : {from, to})
        corners.insert(corners.end(), {band.outer(angle), tip, band.inner(angle), innerTip});
}

}  // namespace brisel
