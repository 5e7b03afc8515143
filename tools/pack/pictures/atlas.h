#pragma once

#include "pack/pictures/picture.h"
#include "resources/sprites/sprite_data.h"

namespace pack {

/// Sprites side by side in one picture.
struct Atlas {
    engine::Image image;
    /// In the order of the sprites.
    std::vector<brisel::t_SpriteDataOne> parts;
};

/// Each sprite's edge pixels are repeated around it, so that smoothing never reaches a neighbour.
Atlas buildAtlas(const std::vector<Sprite>& sprites, const Location& where);

}  // namespace pack
