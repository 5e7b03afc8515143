#pragma once

#include <algorithm>
#include <string>

#include "core/prelude.h"

namespace brisel {

/// One map cell on the ground plane. Its `y` runs along world z.
struct Grid {
    static constexpr float SIZE = 2.0f;
    static constexpr float HALFSIZE = 1.0f;
    static constexpr float SIZE_INV = 0.5f;
    static constexpr float COLLIDE_HEIGHT = 0.2f;

    int x = 0;
    int y = 0;

    constexpr Grid() = default;
    constexpr Grid(int gx, int gy) : x(gx), y(gy) {}
    /// The cell under a world position.
    explicit Grid(const Vec3& pos);

    bool operator==(const Grid&) const = default;

    static Grid pos2grid(const Vec3& pos) { return Grid(pos); }
    /// The centre of the cell, at height 0.
    static Vec3 grid2pos(int gx, int gy) { return Grid(gx, gy).position(); }
    /// The centre of the cell under `pos`, at the height of `pos`.
    static Vec3 getGridCeterPosition(const Vec3& pos) { return Grid(pos).getPosition(pos.y); }

    Vec3 position() const { return getPosition(0.0f); }
    Vec3 getPosition(float height) const {
        return {static_cast<float>(x) * SIZE + HALFSIZE, height, static_cast<float>(y) * SIZE + HALFSIZE};
    }

    /// Whether a circle on the ground touches the cell.
    bool collide(const Vec2& pos, float r) const;
    bool collide(const Vec3& pos, float r) const { return collide(Vec2(pos.x, pos.z), r); }

    std::string ToString() const;
};

/// A rectangle of cells by its low and high corner.
struct GridRect {
    int m_lx = 0;
    int m_ly = 0;
    int m_hx = 0;
    int m_hy = 0;

    constexpr int width() const { return m_hx - m_lx; }
    constexpr int height() const { return m_hy - m_ly; }
    /// Grows so that both corners, taken as inclusive, hold the cell.
    constexpr void include(int x, int y) {
        *this = {std::min(m_lx, x), std::min(m_ly, y), std::max(m_hx, x), std::max(m_hy, y)};
    }

    bool operator==(const GridRect&) const = default;
};

}  // namespace brisel
