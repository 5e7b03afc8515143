#pragma once

#include "pack/frame/packer.h"
#include "pack/maps/plan.h"

namespace pack::maps {

/// The floor data while it is put together.
struct Atlas {
    Packer& packer;
    Legends legends;
    brisel::t_FloorHeader file;

    std::vector<Source::Entry> section(const std::string& name) const { return packer.loadEntries("maps", name); }
    bool hasSpawns(brisel::MulId id) const;
    /// A spawn set that random floors do not draw.
    static brisel::t_PopData fixedSpawns(brisel::MulId id);
    /// Records what a cell names elsewhere in the content, to be checked at the end.
    void referFrom(const Symbol& symbol) const;
};

/// All blocks of the world, and the exits of the places that open onto it.
void addWorld(Atlas& atlas);
void addRooms(Atlas& atlas);
/// Needs the rooms and the spawn sets.
void addFloors(Atlas& atlas);

}  // namespace pack::maps
