#include "characters/player/player.h"
#include "map/map.h"
#include "mapobjects/warps/warp.h"
#include "support/ledges.h"
#include "support/play.h"

namespace brisel::test {
namespace {

/// A run off an edge that an object beside it once held in the air for good.
struct HeldFall {
    const char* what;
    uint32_t map;
    int area;  ///< of a dungeon floor, or -1 in the world
    LedgeRun run;
};

const HeldFall HELD_FALLS[] = {
    {"beside the lowered bridge", MulId::Id(1, 0, CWarp::UPSTAIRS), 2, {{24.4f, 0.0f, 31.0f}, {0.87f, 0.0f, 0.5f}, true}},
    {"beside the lake's peg", MulId::Id(250, 7, 3), -1, {{249.0f, 0.0f, 123.6f}, {-0.87f, 0.0f, -0.5f}, false}},
    {"beside the hills' bomb rock", MulId::Id(250, 7, 4), -1, {{249.0f, 0.0f, 153.6f}, {0.87f, 0.0f, -0.5f}, true}},
};

}  // namespace

TEST_F(Play, NoObjectBesideAnEdgeHoldsAFallerInTheAir) {
    newGame();
    for (const HeldFall& held : HELD_FALLS) {
        if (held.area < 0) {
            warpInWorld(held.run.start);
        } else {
            warp(held.map);
            CMap::Instance()->warp(hero(), held.run.start, held.area);
            runUntil([] { return !hero().blockInput() && !CMap::Instance()->isChangeArea(); });
        }
        strikeMonsters(nullptr, true);
        const Fall fall = runOff(*this, held.run);
        EXPECT_TRUE(fall.leftTheEdge) << held.what << ": " << describe(held.run, fall);
        EXPECT_FALSE(fall.isHeld) << held.what << ": " << describe(held.run, fall);
    }
}

}  // namespace brisel::test
