#pragma once

#include <vector>

#include "map/floor_data.h"

namespace pack {

class Packer;

/// The sets of spawn groups in `spawns/`, for the floor data. Each is declared as a "spawn".
std::vector<brisel::t_PopData> importSpawns(Packer& packer);

}  // namespace pack
