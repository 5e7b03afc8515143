#pragma once

#include "engine/assets/model_data.h"
#include "pack/models/layers.h"

namespace pack {
class Packer;
}

namespace pack::models {

/// The model that a root node describes. A mistake in one of the root's children is reported and leaves that child
/// out, so that one bad template does not take a whole package with it.
engine::ModelData buildModel(Packer& packer, const Library& library, const std::string& name, const Layers& root);

}  // namespace pack::models
