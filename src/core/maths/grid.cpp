/*
 * Turns world positions into cells and tests circles against them.
 */
#include "core/maths/grid.h"

#include <algorithm>
#include <cmath>

#include "core/maths/saturate.h"

namespace brisel {

// Floor, not truncation, for negative positions: x = -0.5 scales to -0.25 and lands in cell -1.
Grid::Grid(const Vec3& pos) : x(saturate(std::floor(pos.x * SIZE_INV))), y(saturate(std::floor(pos.z * SIZE_INV))) {}

bool Grid::collide(const Vec2& pos, float r) const {
    const float left = static_cast<float>(x) * SIZE;
    const float bottom = static_cast<float>(y) * SIZE;
    // The offset is measured from the cell's nearest point, so it is 0 inside.
    const float dx = pos.x - std::clamp(pos.x, left, left + SIZE);
    const float dy = pos.y - std::clamp(pos.y, bottom, bottom + SIZE);
    return dx * dx + dy * dy <= r * r;
}

std::string Grid::ToString() const {
    return fmt::format("g({},{})", x, y);
}

}  // namespace brisel
