#pragma once

#include <string>
#include <vector>

#include "layoutgen/layout_source.h"
#include "pack/frame/names.h"
#include "ui/layout/window_data.h"

namespace pack {

/// A layout as the game reads it, and what it counts on finding in other packages.
struct CompiledLayout {
    struct Picture {
        layout::Value where;
        uint32_t texture;
        uint32_t part;  ///< 0 when only the texture is needed
    };
    struct Caption {
        layout::Value where;
        uint32_t font;
        uint32_t message;  ///< 0 for a literal
        std::string literal;
    };

    std::string name;
    bool isBuiltIn = false;
    brisel::t_WindowData data;
    std::vector<Picture> pictures;
    std::vector<Caption> captions;
};

/// Throws `layout::Error`.
CompiledLayout compileLayout(const layout::Window& window, const Names& names);

}  // namespace pack
