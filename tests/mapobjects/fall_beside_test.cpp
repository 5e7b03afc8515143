#include "map/area/area_mesh.h"
#include "mapobjects/floors/bridges.h"
#include "mapobjects/floors/move_floor.h"
#include "mapobjects/object_test.h"
#include "support/ledges.h"

namespace brisel::test {
namespace {

/// Two places of the lake where an object stands on low ground hard by a raised cell's edge: the peg, in a lane between
/// two raised cells, and the bottle's chest, in a notch between a bush and a raised cell to its east. A hero who runs
/// off a raised cell there comes down between the object and a wall.
constexpr MulId LAKE{250, 7, 3};
struct Spot {
    Vec3 place;
    std::vector<int> sides;  ///< the ways out of the raised cells beside it, toward it
};
const Spot SPOTS[] = {{Driver::blockCell(LAKE, 11, 2), {Dir::East, Dir::West}},
                      {Driver::blockCell(LAKE, 14, 5), {Dir::West}}};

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
        newGame();
        warpInWorld(SPOTS[0].place - Dir::delta[Dir::East] * Grid::SIZE);
        strikeMonsters();
        for (IMapObject* object : CMap::Instance()->getArea()->areamesh()->mapObjects()) {
            for (const Spot& spot : SPOTS)
                if (Grid(object->position()) == Grid(spot.place)) object->gameObject().setActive(false);
        }
    }
};

}  // namespace

// Whatever stands in the place of the lake's peg or chest, a walk or a run off the raised cells beside it ends on firm
// ground: no object holds the hero in the air.
TEST_F(FallBeside, NoObjectBesideAnEdgeHoldsAFallerInTheAir) {
    int falls = 0;
    for (const Spot& spot : SPOTS) {
        for (const Beside& beside : BESIDE) {
            set(FLAG, beside.flag);
            Node& copy = copyOf(beside.name, spot.place);
            if (beside.add) beside.add(copy);
            if (IMapObject* object = copy.componentInTree<IMapObject>())
                object->initialize(CMap::Instance()->id(), beside.type, Dir::South, beside.param);
            step();
            for (const int side : spot.sides) {
                const Vec3 out = Dir::delta[side] * Grid::SIZE;
                for (const LedgeRun& run : fanOff({spot.place - out, out, -1})) {
                    const Fall fall = runOff(*this, run);
                    falls += fall.leftTheEdge ? 1 : 0;
                    EXPECT_FALSE(fall.isHeld) << beside.what << ": " << describe(run, fall);
                }
            }
            copy.destroyNow();
        }
    }
    EXPECT_GT(falls, 0);
}

}  // namespace brisel::test
