#pragma once

#include <algorithm>

#include "core/maths/angle.h"
#include "core/maths/win_color.h"

namespace brisel {

/// The throbbing that draws the eye to the focus frame and the next button.
class CTutorialPulse {
public:
    void advance() { m_angle = Angle::Normalize(m_angle + Angle::Deg2Ang(DEGREES_PER_SECOND * deltaTime())); }
    /// From -1 to 1.
    float sine() const { return Angle::Sin(m_angle); }
    /// From the picture's own brightness to twice that.
    WinColor color() const {
        const auto grey = saturate<uint8_t>((sine() + 3.0f) * 64.0f);
        return {grey, grey, grey, 255};
    }

private:
    static constexpr float DEGREES_PER_SECOND = 500.0f;

    int m_angle = 0;
};

}  // namespace brisel
