#pragma once

#include <string>
#include <vector>

#include "support/driver.h"

namespace brisel::test {

/// The side of a cell where one may stand, toward a lower cell, a hole or water: where a walk leaves the ground.
struct Edge {
    Vec3 middle;   ///< of the cell one stands on
    Vec3 outward;  ///< across the side, one cell long
    int area;      ///< of the cell, or -1 in the world
};

/// Every edge of the current map's cells, but for those near a way out or a scene; in the world those of the block
/// that the hero is in.
std::vector<Edge> edgesOfTheMap();

/// One run off an edge: from where, which way, and whether the stick is held far enough out to run.
struct LedgeRun {
    Vec3 start;
    Vec3 heading;
    bool runs;
};

/// A fan of runs off an edge, walking and running: from the cell's middle and from either side of it, straight out
/// and at slants of up to 60 degrees.
std::vector<LedgeRun> fanOff(const Edge& edge);

/// How a run off an edge ended.
struct Fall {
    bool leftTheEdge = false;
    /// Still falling when the watch ended: an object or the ground holds him in the air.
    bool isHeld = false;
    int framesInTheAir = 0;
    Vec3 end;
};

/// Runs the hero off from a place of the current area by the stick, and watches him come down: a fall from the highest
/// ledge is over, and the hero back on firm ground, well before the watch ends. A start where he may not stand is no
/// run.
Fall runOff(Driver& game, const LedgeRun& run);

/// Says where a run went, for a failure.
std::string describe(const LedgeRun& run, const Fall& fall);

}  // namespace brisel::test
