#pragma once

#include <optional>
#include <vector>

#include "pack/frame/source.h"
#include "pack/models/solid.h"

namespace pack::models {

/// The colour names that hold at one place in a model: the palette's, and those of each `colors` around it.
class Colors {
public:
    Colors inside(const Source& replacements) const;

    /// A vertex colour, whose alpha names its tint slot; none for `none`.
    std::optional<engine::Color32> paint(const Source& name) const { return resolve(name, m_scopes.size(), 0); }
    /// A plain colour, with its alpha.
    engine::Color plain(const Source& name) const;

private:
    std::optional<engine::Color32> resolve(const Source& name, size_t scopeCount, int depth) const;

    std::vector<Source> m_scopes;  ///< outermost first
};

/// The three ranges that a text such as `-4..4 0..8 2` begins with.
engine::Bounds readRanges(const Source& text);

/// Adds a box, a block of voxels, or a map with `boxes` and `voxels`.
void draw(std::vector<Brick>& bricks, const Source& item, const Colors& colors);

}  // namespace pack::models
