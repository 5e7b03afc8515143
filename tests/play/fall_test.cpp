#include "characters/player/player.h"
#include "core/maths/dir.h"
#include "core/save/flag.h"
#include "core/save/own_data.h"
#include "map/map.h"
#include "mapobjects/floors/bridges.h"
#include "mapobjects/warps/warp.h"
#include "resources/models/mesh_mgr.h"
#include "support/ledges.h"
#include "support/play.h"

namespace brisel::test {
namespace falls {

constexpr uint32_t CELLARS_2 = MulId::Id(1, 1, CWarp::UPSTAIRS);
constexpr int CHASM = 2;
constexpr MulId LAKE{250, 7, 3};
constexpr MulId HILLS{250, 7, 4};
constexpr MulId WOOD{250, 6, 4};
const Vec3 NORTH{0.0f, 0.0f, 1.0f};
const Vec3 WEST{-1.0f, 0.0f, 0.0f};
constexpr int LAKE_HEART = 9;
constexpr int HAS_BOTTLE = 44;
constexpr int HAT_FOUND = 261;
constexpr int LONGEST_FALL_FRAMES = 2 * Driver::SECOND;

/// The cellars' first bridge room as it was, where random play found the hold: a lowered bridge of two cells across
/// the middle of the chasm's two rows of holes, with a hole on either side of it.
void lowerABridgeAcrossTheChasm() {
    constexpr uint16_t NEVER = t_Flag::Kind_Gimmick | 501;
    constexpr uint16_t PARAM[] = {1, 2, NEVER};
    for (const float z : {31.0f, 33.0f}) {
        Node& copy = CMeshMgr::Instance()->reference(MulId(10, 1, 0), false)->reference("brdg1", true)->instantiate();
        copy.setPosition({31.0f, 0.0f, z});
        copy.addComponent<CFloatBridge>().initialize(CMap::Instance()->id(), t_Room::GRID_TYPE_BRIDGE, Dir::South,
                                                     PARAM);
    }
}

/// A run off an edge that an object beside it held in the air for good, with the flag of a find made before, if any:
/// random play found the first, and the sweep of every edge the others.
struct HeldFall {
    const char* what;
    const char* shot;
    uint32_t map;
    int area;  ///< of a dungeon floor, or -1 in the world
    LedgeRun run;
    int found = -1;
    void (*prepare)() = nullptr;
};

const HeldFall HELD_FALLS[] = {
    // From the cell two east of the bridge's foot, about 50 degrees west of north.
    {"beside the lowered bridge",
     "fallen_beside_the_bridge",
     CELLARS_2,
     CHASM,
     {{35.0f, 0.0f, 29.0f}, {-0.77f, 0.0f, 0.64f}, true},
     -1,
     lowerABridgeAcrossTheChasm},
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
        if (held.prepare) held.prepare();
        step();
        const Fall fall = runOff(*this, held.run);
        EXPECT_TRUE(fall.leftTheEdge) << held.what << ": " << describe(held.run, fall);
        // As off any ledge, he is down, or back from the pit, well within two seconds.
        EXPECT_LT(fall.framesInTheAir, LONGEST_FALL_FRAMES) << held.what << ": " << describe(held.run, fall);
        screenshot(held.shot);
    }
}

}  // namespace falls
}  // namespace brisel::test
