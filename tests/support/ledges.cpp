#include "support/ledges.h"

#include "characters/player/player.h"
#include "characters/player/player_operation.h"
#include "characters/task/char_mgr.h"
#include "core/maths/dir.h"
#include "engine/platform/screen.h"
#include "map/map.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

constexpr float RUN_REACH = 110.0f;
/// The most that a run or a walk takes to reach the edge from the far side of its cell.
constexpr int LONGEST_APPROACH_FRAMES = 2 * Driver::SECOND;
/// A fall from the highest ledge, and the way back from a pit, are over well before this.
constexpr int LONGEST_FALL_FRAMES = 3 * Driver::SECOND;
constexpr float BESIDE_THE_MIDDLE = 0.6f;
/// How far a run off an edge goes at most before it comes down.
constexpr float RUN_OUT = 3.0f * Grid::SIZE;
constexpr float SLANTS[] = {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f};

/// The stick's thresholds are squared lengths in half millimetres; the driver moves the finger in layout pixels.
float stickPixels(float lengthSquared) {
    constexpr float MM_PER_INCH = 25.4f;
    return std::sqrt(lengthSquared) * 0.5f * engine::screen::dpi() / MM_PER_INCH;
}

/// Midway between the thresholds for walking and for running.
float walkingReach() {
    return 0.5f * (stickPixels(CPlayerOperation::lnsqStickWalk) + stickPixels(CPlayerOperation::lnsqStickMove));
}

bool isStandable(const t_Grid& cell) {
    const bool isPlain = cell.m_type == t_Room::GRID_TYPE_FLOOR || cell.m_type == t_Room::GRID_TYPE_CANNOT_POP;
    return isPlain && !cell.isDrop() && !cell.isMapJoint();
}

/// Lower by a level or more, or a hole or water, and not a wall or a cell that nobody may enter.
bool isBelow(const t_Grid& cell, const t_Grid& beside) {
    if (beside.m_type >= t_Room::GRID_TYPE_CANNOT_ENTER || beside.isMapJoint()) return false;
    return beside.height() < cell.height() || beside.isDrop();
}

/// A way out of the map or a place that starts a scene lies within a run's reach: a run from there ends elsewhere.
bool isNearAWayOut(const CMap& map, int x, int y) {
    constexpr int REACH = 3;
    for (int dy = -REACH; dy <= REACH; ++dy) {
        for (int dx = -REACH; dx <= REACH; ++dx) {
            const uint8_t type = map.Item(x + dx, y + dy).m_type;
            if ((type >= t_Room::GRID_TYPE_WARP_TOP && type <= t_Room::GRID_TYPE_DOWNSTAIRS) ||
                type == t_Room::GRID_TYPE_EVENT_POS)
                return true;
        }
    }
    return false;
}

Vec3 turned(const Vec3& way, float degrees) {
    const float angle = degrees * engine::DEG_TO_RAD;
    return {way.x * std::cos(angle) + way.z * std::sin(angle), 0.0f, way.z * std::cos(angle) - way.x * std::sin(angle)};
}

}  // namespace

std::vector<Edge> edgesOfTheMap() {
    const CMap& map = *CMap::Instance();
    const bool isWorld = map.mapState() == e_MapState::WorldMap;
    const Grid block(Grid(Driver::hero().position()).x / t_Room::BLOCK_CELLS,
                     Grid(Driver::hero().position()).y / t_Room::BLOCK_CELLS);
    std::vector<Edge> edges;
    for (int y = map.originy(); y < map.originy() + map.height(); ++y) {
        for (int x = map.originx(); x < map.originx() + map.width(); ++x) {
            if (isWorld && (x / t_Room::BLOCK_CELLS != block.x || y / t_Room::BLOCK_CELLS != block.y)) continue;
            const t_Grid cell = map.Item(x, y);
            if (!isStandable(cell) || isNearAWayOut(map, x, y)) continue;
            for (int side = 0; side < Dir::Num; ++side) {
                if (!isBelow(cell, map.Item(x + Dir::dx[side], y + Dir::dy[side]))) continue;
                edges.push_back({Grid(x, y).position(), Dir::delta[side] * Grid::SIZE,
                                 isWorld ? -1 : static_cast<int>(cell.getArea(0))});
            }
        }
    }
    return edges;
}

std::vector<LedgeRun> fanOff(const Edge& edge) {
    const Vec3 out = engine::normalized(edge.outward);
    const Vec3 along{out.z, 0.0f, -out.x};
    const auto blockOf = [](const Vec3& place) {
        const Grid cell(place);
        return std::pair(cell.x / t_Room::BLOCK_CELLS, cell.y / t_Room::BLOCK_CELLS);
    };
    std::vector<LedgeRun> runs;
    for (const bool runsOff : {false, true}) {
        for (const float beside : {0.0f, BESIDE_THE_MIDDLE, -BESIDE_THE_MIDDLE}) {
            for (const float slant : SLANTS) {
                const LedgeRun run{edge.middle + along * (beside * Grid::SIZE * 0.5f), turned(out, slant), runsOff};
                // In the world, a run that would reach the next block is one over a seam, or over the fence.
                if (edge.area < 0 && blockOf(run.start + run.heading * RUN_OUT) != blockOf(edge.middle)) continue;
                runs.push_back(run);
            }
        }
    }
    return runs;
}

Fall runOff(Driver& game, const LedgeRun& run) {
    Fall fall;
    // A start by a tree or a wall, where he may not stand, would put him on the nearest spot where he may.
    constexpr float ABOVE_EVERY_LEVEL = 16.0f;
    const CMap& map = *CMap::Instance();
    const float radius = Driver::hero().radius();
    Vec3 feet{run.start.x, ABOVE_EVERY_LEVEL, run.start.z};
    if (!map.getHeight(feet.y, feet, radius, 0.0f)) return fall;
    float height = 0.0f;
    if (map.checkGround(height, Driver::hero(), feet, radius) != e_CheckGround::True) return fall;
    Driver::hero().setHp(Driver::hero().maxhp());
    game.teleport(run.start);
    const float reach = run.runs ? RUN_REACH : walkingReach();
    const auto isFalling = [] { return currentPlayer() && currentPlayer()->isDrop(); };
    game.press(Driver::STICK);
    game.step();
    for (int frame = 0; frame < LONGEST_APPROACH_FRAMES && !fall.leftTheEdge && Driver::isInField(); ++frame) {
        const CPlayer& hero = Driver::hero();
        // A way that leaves no edge goes elsewhere.
        if (length(engine::flattened(hero.position() - run.start)) > RUN_OUT) break;
        const Vec2 axis{dot(run.heading, hero.camera()->right()), dot(run.heading, hero.camera()->up())};
        game.moveTo(Driver::STICK + engine::normalized(axis) * reach);
        game.step();
        fall.leftTheEdge = isFalling();
    }
    game.release();
    for (; fall.leftTheEdge && fall.framesInTheAir < LONGEST_FALL_FRAMES && isFalling(); ++fall.framesInTheAir)
        game.step();
    fall.isHeld = fall.leftTheEdge && isFalling();
    if (currentPlayer()) fall.end = currentPlayer()->position();
    // A chest run into on the way opens, and a warp takes him elsewhere.
    game.step(2);
    while (!(Driver::isInField() && !Driver::hero().blockInput() && !CMap::Instance()->isChangeArea())) {
        if (findWindow<CMessageBox>()) {
            // One message may follow another.
            game.tap<CMessageBox>(CMessageBox::BUTTON_OK);
            game.step(Driver::SECOND / 2);
        } else {
            game.runUntil([] {
                return findWindow<CMessageBox>() ||
                       (Driver::isInField() && !Driver::hero().blockInput() && !CMap::Instance()->isChangeArea());
            });
        }
    }
    return fall;
}

std::string describe(const LedgeRun& run, const Fall& fall) {
    const CMap& map = *CMap::Instance();
    return fmt::format("map {} area {}: {} from ({:.2f}, {:.2f}) toward ({:.2f}, {:.2f}), {} frames in the air, at "
                       "({:.2f}, {:.2f}, {:.2f})",
                       map.id(), map.area(), run.runs ? "a run" : "a walk", run.start.x, run.start.z, run.heading.x,
                       run.heading.z, fall.framesInTheAir, fall.end.x, fall.end.y, fall.end.z);
}

}  // namespace brisel::test
