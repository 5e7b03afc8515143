#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/maths/angle.h"
#include "engine/render/material.h"

namespace brisel {

/// Scrolls and wobbles the texture of a model, and pulses its colour.
class CMaterialAnimation final : public Component {
public:
    /// Only materials with both properties take part.
    static constexpr engine::PropertyId m_sPropertyNameUV{"_UV"};
    static constexpr engine::PropertyId m_sPropertyNameColor{"_ColorMag"};

    void readValues(const engine::Values& values) override;
    void started() override;
    void tick() override;

    Vec2 m_velocity;         ///< texture units per second
    Vec2 m_radius;           ///< of the wobble
    Vec2 m_angularVelocity;  ///< degrees per second, like `m_colorVelocity`
    Vec4 m_colorVelocity;
    Vec4 m_colorMax;
    Vec4 m_colorMin;

private:
    std::vector<std::shared_ptr<engine::Material>> m_aMaterial;
    Vec2 m_offset;
    std::array<int, 2> m_angUV{Angle::halfPI, 0};
    std::array<int, 4> m_angColor{};
};

}  // namespace brisel
