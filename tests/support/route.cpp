#include "support/route.h"

#include <queue>

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/config/layers.h"
#include "core/maths/dir.h"
#include "core/util/brisel_utility.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "map/map.h"
#include "mapobjects/props/obj_flag_and_message.h"
#include "mapobjects/warps/warp_gate.h"

namespace brisel::test {
namespace {

/// What entering a cell costs on top of the distance. Objects and people may give way, so they are only avoided.
constexpr int SEAM_COST = 3;
constexpr int OBSTACLE_COST = 40;
constexpr int EXIT_COST = 200;

class RouteSearch {
public:
    explicit RouteSearch(Grid goal) : m_goal(goal) {}

    /// The cell after `start` on the cheapest way. It searches backwards from the goal.
    std::optional<Grid> firstStep(Grid start) const {
        using Visit = std::tuple<int, int, int, int, int>;  // cost, cell, the cell after it
        std::priority_queue<Visit, std::vector<Visit>, std::greater<>> open;
        std::set<std::pair<int, int>> done;
        open.emplace(0, m_goal.x, m_goal.y, m_goal.x, m_goal.y);
        while (!open.empty()) {
            const auto [cost, x, y, nextX, nextY] = open.top();
            open.pop();
            const Grid cell(x, y);
            if (!done.emplace(x, y).second) continue;
            if (cell == start) return Grid(nextX, nextY);
            const int price = cost + 1 + extraCost(cell);
            for (const Grid before : {Grid(x + 1, y), Grid(x - 1, y), Grid(x, y + 1), Grid(x, y - 1)}) {
                if (done.contains({before.x, before.y}) || (before != start && !isWalkable(before))) continue;
                if (cell == m_goal ? entersGoalFrom(before) : isLevelWith(before, cell))
                    open.emplace(price, before.x, before.y, x, y);
            }
        }
        return std::nullopt;
    }

private:
    t_Grid at(Grid cell) const { return m_map.Item(cell.x, cell.y); }

    std::optional<float> groundOf(Grid cell) const {
        float height = 0.0f;
        return m_map.getHeight(height, cell.position()) ? std::optional(height) : std::nullopt;
    }

    /// Stairs are taken from the floor that they face: their back is a wall, though a road may run behind it.
    bool entersGoalFrom(Grid before) const {
        const t_Grid goal = at(m_goal);
        if (goal.m_type != CellCodes::GRID_TYPE_UPSTAIRS && goal.m_type != CellCodes::GRID_TYPE_DOWNSTAIRS) return true;
        return before == Grid(m_goal.x + Dir::dx[goal.dir()], m_goal.y + Dir::dy[goal.dir()]);
    }

    bool isWalkable(Grid cell) const {
        const t_Grid grid = at(cell);
        if (grid.m_type == CellCodes::GRID_TYPE_NONE) return false;
        if (grid.m_type >= CellCodes::GRID_TYPE_CANNOT_ENTER) return false;
        const std::optional<float> ground = groundOf(cell);
        // Over water and holes, only a bridge.
        return ground && (!grid.isDrop() || *ground > Grid::SIZE * static_cast<float>(grid.height()) + 1.0f);
    }

    /// The two grounds meet at the edge between the cells.
    bool isLevelWith(Grid from, Grid to) const {
        float near = 0.0f;
        float far = 0.0f;
        return m_map.getHeight(near, engine::lerp(from.position(), to.position(), 0.4f)) &&
               m_map.getHeight(far, engine::lerp(from.position(), to.position(), 0.6f)) && std::abs(near - far) < 0.6f;
    }

    /// A warp gate opens at a touch from any side, and a walk past its front often brushes it. Its cell keeps no
    /// type of its own, so the gates are found as objects.
    bool isBesideGate(Grid cell) const {
        return std::ranges::any_of(
            m_gates, [&](Grid gate) { return std::abs(gate.x - cell.x) + std::abs(gate.y - cell.y) <= 1; });
    }

    static std::vector<Grid> gates() {
        std::vector<Grid> found;
        for (const CWarpGate* gate : BriselUtility::getGameComponents<CWarpGate>())
            found.emplace_back(gate->node().position());
        return found;
    }

    int extraCost(Grid cell) const {
        if (cell == m_goal) return 0;
        const t_Grid grid = at(cell);
        const bool leadsOut = grid.m_type >= CellCodes::GRID_TYPE_WARP_TOP &&
                              grid.m_type <= CellCodes::GRID_TYPE_DOWNSTAIRS &&
                              grid.m_type != CellCodes::GRID_TYPE_WARPOUT;
        if (leadsOut) return EXIT_COST;
        const Vec3 body = cell.getPosition(groundOf(cell).value_or(0.0f) + 0.7f);
        const auto talks = [](engine::Collider* found) { return found->node().component<CObjFlagAndMessage>(); };
        const bool isTaken =
            isBesideGate(cell) || engine::physics::checkSphere(body, 0.6f, e_Layer::Object) ||
            std::ranges::any_of(engine::physics::overlapSphere(body, 0.6f, e_Layer::EnterableObject), talks) ||
            std::ranges::any_of(CCharMgr::Instance()->chars(), [&](const auto& entry) {
                return entry.second->type() == e_ObjectType::Town && Grid(entry.second->position()) == cell;
            });
        return (isTaken ? OBSTACLE_COST : 0) + (grid.isMapJoint() ? SEAM_COST : 0);
    }

    const CMap& m_map = *CMap::Instance();
    Grid m_goal;
    std::vector<Grid> m_gates = gates();
};

}  // namespace

Vec3 nextWaypoint(CPlayer& hero, const Vec3& goal) {
    const std::optional<Grid> next = RouteSearch(Grid(goal)).firstStep(Grid(hero.position()));
    return next && *next != Grid(goal) ? next->position() : goal;
}

}  // namespace brisel::test
