#include "mapobjects/floors/bridges.h"
#include "mapobjects/floors/move_floor.h"
#include "mapobjects/object_test.h"
#include "support/ledges.h"

namespace brisel::test {
namespace {

/// The chasm room of the cellars' second floor: two rows of holes across it, with floor north of them.
constexpr int CHASM = 2;
constexpr int EDGE_ROW = 7;
constexpr int HOLE_ROW = 8;

/// An object that may stand where the hero falls, as the cells set it down, and the flags that it starts with.
struct Beside {
    const char* what;
    const char* name;
    Params param;
    bool flag;
    void (*add)(Node& copy);
    uint8_t type = 0;
};

template <class T>
void withComponent(Node& copy) {
    if (!copy.componentInTree<T>()) copy.addComponent<T>();
}

constexpr uint16_t FLAG = t_Flag::Kind_Gimmick | 501;

const Beside BESIDE[] = {
    {"a raised bridge", "brdg1", {1, 2, FLAG}, true, withComponent<CFloatBridge>},
    {"a lowered bridge", "brdg1", {1, 2, FLAG}, false, withComponent<CFloatBridge>},
    {"a sink bridge", "brdg2", {2, 2, 1, 2}, false, withComponent<CSinkBridge>},
    {"a moving floor", "brdg3", {3, 2, 12}, false, withComponent<CMoveFloor>},
    {"a bridge that appears", "blck12", {12, FLAG}, true, nullptr},
    {"a block that sinks", "blck10", {10, FLAG}, false, nullptr},
    {"a tinted block", "blck11", {11, 3, FLAG}, false, nullptr},
    {"a gate", "dor0", {0, FLAG}, false, nullptr},
    {"bars", "dor1", {1, FLAG}, false, nullptr},
    {"a locked door", "dor2", {2, FLAG}, false, nullptr},
    {"a closed chest", "trbx0", {0, 32, FLAG}, false, nullptr},
    {"an open chest", "trbx0", {0, 32, FLAG}, true, nullptr},
    {"a reward chest", "rwbx0", {0, 255 << 8, 0, FLAG}, false, nullptr},
    {"a bomb rock", "rock10", {10, FLAG}, false, nullptr},
    {"a peg", "rock11", {11, FLAG}, false, nullptr},
    {"a dry bush", "wood10", {10, FLAG}, false, nullptr},
    {"a candlestick", "cdsk0", {0, FLAG}, false, nullptr},
    {"a crystal", "swth6", {6, FLAG}, false, nullptr},
    {"a door jamb", "stat12", {12, 0}, false, nullptr},
    {"an anchor", "ancr0", {0}, false, nullptr},
    {"a belt", "mvwk0", {0, 16}, false, nullptr},
};

class FallBeside : public Objects {
protected:
    void SetUp() override {
        Objects::SetUp();
        CMap::Instance()->warp(hero(), roomCell(CHASM, 3, EDGE_ROW - 2), CHASM);
        runUntil([] { return !hero().blockInput() && !CMap::Instance()->isChangeArea(); });
    }
};

}  // namespace

// Whatever stands in the gap beside an edge, at the floor's height or up from the bottom of the gap, a walk or a run
// off the edge ends on firm ground: no object holds the hero in the air.
TEST_F(FallBeside, NoObjectBesideAnEdgeHoldsAFallerInTheAir) {
    constexpr float DEPTHS[] = {0.0f, -2.0f * Grid::SIZE};
    const Vec3 south = Dir::delta[Dir::South] * Grid::SIZE;
    int falls = 0;
    for (const Beside& beside : BESIDE) {
        for (const float depth : DEPTHS) {
            set(FLAG, beside.flag);
            Node& copy = copyOf(beside.name, roomCell(CHASM, 3, HOLE_ROW) + Vec3(0.0f, depth, 0.0f));
            if (beside.add) beside.add(copy);
            if (IMapObject* object = copy.componentInTree<IMapObject>())
                object->initialize(CMap::Instance()->id(), beside.type, Dir::South, beside.param);
            step();
            for (const int column : {2, 3, 4}) {
                for (const LedgeRun& run : fanOff({roomCell(CHASM, column, EDGE_ROW), south, CHASM})) {
                    const Fall fall = runOff(*this, run);
                    falls += fall.leftTheEdge ? 1 : 0;
                    EXPECT_FALSE(fall.isHeld) << beside.what << " at depth " << depth << ": " << describe(run, fall);
                }
            }
            copy.destroyNow();
        }
    }
    EXPECT_GT(falls, 0);
}

}  // namespace brisel::test
