#pragma once

#include <memory>

#include "core/prelude.h"

namespace engine {
class Material;
}

namespace brisel {

/// Lets the "_Color0" of a magic circle swing between two colours.
class CMagicSquareEffect final : public Component {
public:
    void readValues(const engine::Values& values) override;
    void created() override;
    void tick() override;

    Color color0;
    Color color1;
    float speed = 0.0f;  ///< pulses per second

private:
    std::shared_ptr<engine::Material> m_material;
    int m_angAnim = 0;
};

}  // namespace brisel
