#include "characters/player/player.h"
#include "core/save/own_data.h"
#include "map/map.h"
#include "mapobjects/warps/warp.h"
#include "support/ledges.h"
#include "support/play.h"

namespace brisel::test {
namespace falls {

constexpr uint32_t CELLARS_1 = MulId::Id(1, 0, CWarp::UPSTAIRS);
constexpr int BRIDGE_ROOM = 2;
constexpr MulId LAKE{250, 7, 3};
constexpr MulId HILLS{250, 7, 4};
constexpr MulId WOOD{250, 6, 4};
const Vec3 NORTH{0.0f, 0.0f, 1.0f};
const Vec3 WEST{-1.0f, 0.0f, 0.0f};
constexpr int LAKE_HEART = 9;
constexpr int HAS_BOTTLE = 44;
constexpr int HAT_FOUND = 261;

/// A run off an edge that an object beside it held in the air for good, with the flag of a find made before, if any:
/// random play found the first, and the sweep of every edge the others.
struct HeldFall {
    const char* what;
    const char* shot;
    uint32_t map;
    int area;  ///< of a dungeon floor, or -1 in the world
    LedgeRun run;
    int found = -1;
};

const HeldFall HELD_FALLS[] = {
    {"beside the lowered bridge",
     "fallen_beside_the_bridge",
     CELLARS_1,
     BRIDGE_ROOM,
     {{25.4f, 0.0f, 32.0f}, {0.87f, 0.0f, 0.5f}, true}},
    {"beside the lake's peg",
     "fallen_beside_the_peg",
     LAKE,
     -1,
     {{249.0f, 0.0f, 123.6f}, {-0.87f, 0.0f, -0.5f}, false}},
    {"beside the hills' bomb rock",
     "fallen_beside_the_rock",
     HILLS,
     -1,
     {{249.0f, 0.0f, 153.6f}, {0.87f, 0.0f, -0.5f}, true}},
    {"beside the lake's open chest",
     "fallen_beside_the_lakes_chest",
     LAKE,
     -1,
     {{255.0f, 0.0f, 117.0f}, WEST, true},
     HAS_BOTTLE},
    {"beside the islet's open chest",
     "fallen_beside_the_islets_chest",
     LAKE,
     -1,
     {{244.4f, 0.0f, 97.0f}, NORTH, true},
     LAKE_HEART},
    {"beside the wood's open chest",
     "fallen_beside_the_woods_chest",
     WOOD,
     -1,
     {{223.0f, 0.0f, 147.0f}, WEST, true},
     HAT_FOUND},
};

// Each of these runs left the hero hanging in the air for good, beside an object that refused his fall; now he comes
// down past it, and is back on firm ground before long.
TEST_F(Play, ARunOffAnEdgeBesideAnObjectComesDown) {
    newGame();
    for (const HeldFall& held : HELD_FALLS) {
        if (held.found >= 0) COwnData::Instance()->setFlag(held.found);
        if (held.area < 0) {
            warpInWorld(held.run.start);
        } else {
            if (CMap::Instance()->id().Upper() != MulId(held.map).Upper()) warp(held.map);
            CMap::Instance()->warp(hero(), held.run.start, held.area);
            runUntil([] { return !hero().blockInput() && !CMap::Instance()->isChangeArea(); });
        }
        strikeMonsters(nullptr, true);
        const Fall fall = runOff(*this, held.run);
        EXPECT_TRUE(fall.leftTheEdge) << held.what << ": " << describe(held.run, fall);
        EXPECT_FALSE(fall.isHeld) << held.what << ": " << describe(held.run, fall);
        screenshot(held.shot);
    }
}

}  // namespace falls
}  // namespace brisel::test
