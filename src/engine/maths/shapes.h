#pragma once

#include "engine/maths/maths.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool contains(const Vec2& p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds around(const Vec3& center, const Vec3& halfSize) { return {center - halfSize, center + halfSize}; }

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Bounds grown(float margin) const { return {min - margin, max + margin}; }
    void include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The smallest box that holds this one after a transform.
    Bounds transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;
constexpr LayerMask layerBit(int layer) {
    return LayerMask{1} << layer;
}

}  // namespace engine
