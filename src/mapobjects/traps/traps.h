#pragma once

#include <string_view>

#include "mapobjects/traps/damage_object.h"

namespace brisel {

/// A trap that moves about one of its axes and sounds once in each period.
/// Parameters: template, the two halves of the skill, axis, period in hundredths of a second, one of the kind's own,
/// flags that make it appear.
class CPeriodicTrap : public CDamageObject {
public:
    void created() override;

protected:
    static constexpr size_t OWN_PARAM = 5;

    /// `kind` is the word for the trap in messages.
    bool setUp(std::string_view kind, uint32_t mMap, ObjectParams param);
    /// Degrees from the starting angle, at a time of the period.
    virtual float angleAt(float time) const = 0;

    float m_cycle = 0.0f;  ///< seconds; at 0 the trap stands still

private:
    void update() override;

    int m_axis = 0;
    Vec3 m_euler;  ///< as the template has it
    float m_time = 0.0f;
};

/// Turns round once in each period. Its own parameter is the level of its parent node, plus 2.
class CTrapRotate final : public CPeriodicTrap {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;

private:
    float angleAt(float time) const override { return m_degreesPerCycle / m_cycle * time; }

    float m_degreesPerCycle = 360.0f;
};

/// Swings to and fro. Its own parameter is the amplitude in degrees.
class CTrapSwing final : public CPeriodicTrap {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;

private:
    float angleAt(float time) const override;

    float m_maxdeg = 0.0f;
};

}  // namespace brisel
