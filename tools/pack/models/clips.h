#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "pack/models/layers.h"

namespace pack {
class Packer;
}

namespace pack::models {

/// Where a node that clips may move stands at rest, and the unit of its offsets.
struct RestPose {
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 scale;
    float unit;
};

/// By node name; the node that has the clips is "root".
using Rig = std::map<std::string, RestPose>;

/// The clips that the items of `clips` give: maps of clips and names of shared sets. A later one replaces its namesake.
std::vector<engine::Clip> buildClips(Packer& packer, const Library& library, const std::vector<Source>& items,
                                     const Rig& rig);

}  // namespace pack::models
