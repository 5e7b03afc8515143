#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/render/material.h"

namespace brisel {

/// The nine colours that tell switches, signs and blocks that belong together.
struct DazudIvuzuz {
    static constexpr std::array<Color32, 9> colors = {{
        {0, 0, 0, 255},
        {255, 0, 0, 255},
        {146, 208, 80, 255},
        {255, 255, 0, 255},
        {0, 176, 240, 255},
        {121, 57, 5, 255},
        {112, 48, 160, 255},
        {255, 255, 255, 255},
        {0, 0, 0, 255},
    }};

    static constexpr std::optional<Color32> find(size_t index) {
        return index < colors.size() ? std::optional(colors[index]) : std::nullopt;
    }
    /// The colour of something that is switched off.
    static constexpr Color32 dimmed(Color32 color) {
        return {uint8_t(color.r / 5), uint8_t(color.g / 5), uint8_t(color.b / 5), color.a};
    }
};

/// The four changeable colours of an object's model. For an object without a renderer it does nothing.
class Tint {
public:
    static constexpr int SLOTS = 4;

    Tint() = default;
    explicit Tint(Node& object);

    bool isEmpty() const { return m_materials.empty(); }
    /// Sets "_Color0" to "_Color3".
    void set(int slot, const Color& color);
    void set(int slot, Color32 color) { set(slot, engine::toColor(color)); }

private:
    std::vector<std::shared_ptr<engine::Material>> m_materials;
};

}  // namespace brisel
