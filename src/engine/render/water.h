#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class WaterMode { Simple, Reflective, Refractive };

/// Chooses how the "Custom/Water" materials of its node's renderer draw.
class Water : public Component {
public:
    WaterMode mode() const { return m_mode; }
    void setMode(WaterMode mode);

    void started() override { setMode(m_mode); }
    void copyFrom(const Component& source, const NodeMap&) override {
        m_mode = static_cast<const Water&>(source).m_mode;
    }

private:
    WaterMode m_mode = WaterMode::Simple;
};

}  // namespace engine
