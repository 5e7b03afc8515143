#include "support/ledges.h"
#include "characters/player/player.h"
#include "core/maths/dir.h"
#include "items/field/pop_disp.h"
#include "map/map.h"
#include "mapobjects/warps/warp.h"
#include "soak/soak.h"

namespace brisel::test {
namespace {

struct Place {
    const char* name;
    uint32_t map;
    bool isWorld;
};

constexpr Place PLACES[] = {
    {"the village", MulId::Id(250, 5, 3), true},
    {"the meadow", MulId::Id(250, 6, 3), true},
    {"the lake", MulId::Id(250, 7, 3), true},
    {"the wood", MulId::Id(250, 6, 4), true},
    {"the hills", MulId::Id(250, 7, 4), true},
    {"the peak", MulId::Id(250, 7, 5), true},
    {"the cellars' first floor", MulId::Id(1, 0, CWarp::UPSTAIRS), false},
    {"the cellars' second floor", MulId::Id(1, 1, CWarp::UPSTAIRS), false},
    {"the Hollow's last floor", MulId::Id(2, 2, CWarp::UPSTAIRS), false},
};

/// The short run tries one edge in this many.
constexpr size_t SHORT_RUN_STRIDE = 4;

bool isOnFloor(uint32_t floor) {
    const MulId now = CMap::Instance()->id();
    return now.Upper() == MulId(floor).Upper() && now.Middle() == MulId(floor).Middle();
}

}  // namespace

// A walk or a run off any ledge or edge of the world's blocks and of the dungeons' rooms ends on firm ground: on the
// ground below, or back where he left it after a pit or water. Nothing holds the hero in the air, whatever stands
// beside the edge.
TEST_P(Soak, NoLedgeOrEdgeHoldsAFallerInTheAir) {
    newGame();
    int edges = 0;
    int runs = 0;
    int falls = 0;
    int held = 0;
    int longest = 0;
    size_t index = 0;
    for (const Place& place : PLACES) {
        if (place.isWorld) {
            warpInWorld(blockCell(place.map, 8, 8));
        } else {
            warp(place.map);
        }
        for (const Edge& edge : edgesOfTheMap()) {
            const size_t number = index++;
            if (number % SOAK_SHARES != static_cast<size_t>(GetParam())) continue;
            if (!isFullSoak() && number / SOAK_SHARES % SHORT_RUN_STRIDE != 0) continue;
            ++edges;
            for (const LedgeRun& run : fanOff(edge)) {
                if (place.isWorld && CMap::Instance()->id() != MulId(place.map)) warpInWorld(edge.middle);
                if (!place.isWorld && !isOnFloor(place.map)) warp(place.map);
                if (!place.isWorld && CMap::Instance()->area() != edge.area) {
                    CMap::Instance()->warp(hero(), edge.middle, edge.area);
                    runUntil([] { return !hero().blockInput() && !CMap::Instance()->isChangeArea(); });
                }
                strikeMonsters(nullptr, true);
                CPopDisp::Instance()->clear();
                const Fall fall = runOff(*this, run);
                ++runs;
                falls += fall.leftTheEdge ? 1 : 0;
                longest = std::max(longest, fall.framesInTheAir);
                if (fall.isHeld) {
                    ++held;
                    ADD_FAILURE() << place.name << ", held in the air: " << describe(run, fall);
                }
            }
        }
    }
    // The monsters struck down where no chest fits lose their drops. A run off the peak's or the hills' high ground
    // may end in the wild land beyond, where no monsters are set.
    log.take("can't create drop treasure");
    log.take("can't find pop data");
    log.take("can't pop npc");
    log.take("chaging scene now....");
    fmt::print(stderr, "{} edges, {} runs, {} left an edge, {} held, longest fall {} frames\n", edges, runs, falls,
               held, longest);
    RecordProperty("edges", edges);
    RecordProperty("falls", falls);
    RecordProperty("held", held);
    EXPECT_GT(falls, 0);
}

}  // namespace brisel::test
