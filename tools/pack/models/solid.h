#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"

namespace pack::models {

/// A box of one colour. The alpha of the colour says how it is tinted, as in a vertex.
struct Brick {
    engine::Vec3 min;
    engine::Vec3 max;
    std::optional<engine::Color32> color;  ///< none cuts a hole
    bool onlyPaints = false;               ///< it recolours what is there and adds nothing

    /// Its mirror image along an axis.
    Brick mirrored(int axis) const;
};

/// Which sides to leave out: west, east, down, up, south, north.
using SkippedSides = std::array<bool, 6>;

/// The outer surface of the bricks, later ones replacing earlier ones, with flat faces of one colour joined.
engine::MeshData meshBricks(const std::vector<Brick>& bricks, float unit, const SkippedSides& skipped);

}  // namespace pack::models
