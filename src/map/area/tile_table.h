#pragma once

#include <array>
#include <string_view>

#include "core/prelude.h"

namespace brisel {

class CTextureResource;

inline constexpr int FLOOR_TYPES = 16;
inline constexpr int TILE_VARIANTS = 16;
inline constexpr int TEXTURE_SETS = 3;

/// The texture coordinates of a cell's four corners, by floor type and variant. A variant has one bit for each
/// direction in which the tile shows an edge.
using TileTable = std::array<std::array<std::array<Vec2, 4>, TILE_VARIANTS>, FLOOR_TYPES>;

/// The tile names of a texture set, by floor type. A name of up to three characters is the prefix of six tiles with
/// different edges; an empty one stands for the place's own floor texture.
using TilePrefixes = std::array<std::string_view, FLOOR_TYPES>;

/// An unknown set is logged and gives the first.
const TilePrefixes& tilePrefixes(int texset);

/// Tiles that the texture lacks are logged and keep coordinates of zero.
TileTable createMapTileTable(const TilePrefixes& aPrefix, CTextureResource& tr, uint32_t fcFloorTex);

}  // namespace brisel
