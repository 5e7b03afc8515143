#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "pack/frame/packer.h"

namespace pack {

/// One named part of a sprite sheet, before it has its place there.
struct Sprite {
    brisel::FiveCC name;
    Location where;
    engine::Image image;
    /// The pixels that do not stretch: left, top, right, bottom.
    std::array<int, 4> caps{};
    brisel::WinColor color{128, 128, 128, 255};
};

/// The whole drawing, at the size that it states.
engine::Image renderSvg(const Packer& packer, const std::string& path);
/// The nested `<svg id=...>` elements of a drawing.
std::vector<Sprite> spritesOfSvg(const Packer& packer, const std::string& path);

/// Rows of characters, top first, coloured by the map `key`; "." is clear. `scale` enlarges without smoothing.
engine::Image drawGrid(const Source& rows, const Source& key, int scale);
/// The `parts` of a YAML file of pixel grids.
std::vector<Sprite> spritesOfGrids(const Source& file);

/// Gives clear pixels the colour of a neighbour, so that smoothing leaves no dark fringe.
void bleedIntoClearPixels(engine::Image& image);

}  // namespace pack
