#pragma once

#include <filesystem>
#include <set>

#include "engine/render/texture.h"
#include "pack/frame/error.h"
#include "ui/text/sprite_font_data.h"

namespace pack {

struct FontRecipe {
    Location where;
    brisel::FiveCC kind;
    std::filesystem::path file;
    int pixelSize = 0;
    int lineHeight = 0;
};

struct BakedFont {
    brisel::t_SpriteFont record;
    engine::Image atlas;  ///< the coverage, in all four channels
};

/// Draws the characters into one atlas. Throws `ContentError`, also for a character that the face lacks.
BakedFont bakeFont(const FontRecipe& recipe, const std::set<char16_t>& characters);

}  // namespace pack
