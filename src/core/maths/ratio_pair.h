#pragma once

#include "core/prelude.h"

namespace brisel {

/// A layout value. Each axis is (pixels, share of the parent's width, share of the parent's height).
struct RatioPair {
    Vec3 x{0.0f};
    Vec3 y{0.0f};

    /// Makes both axes absolute.
    void set(float absoluteX, float absoluteY) {
        x = {absoluteX, 0.0f, 0.0f};
        y = {absoluteY, 0.0f, 0.0f};
    }
    void set(Vec2 absolute) { set(absolute.x, absolute.y); }

    Vec2 evaluate(Vec2 parent) const {
        return {x.x + x.y * parent.x + x.z * parent.y, y.x + y.y * parent.x + y.z * parent.y};
    }
};

}  // namespace brisel
