/*
 * Searches a route over grid cells by A*, ranking each open cell by steps taken plus an estimate
 * of the steps left. getPath takes the best open cell, opens its neighbours and repeats until the
 * goal is chosen, no cell is left or the count runs out. Nodes live in the pool, and the open list
 * and parent links point into it, which works because an unordered_map does not move its elements
 * when it grows. A cell opens once per search and keeps its first parent and cost.
 */
#include "map/path_finder.h"

#include "characters/actor/collide_protocol.h"
#include "map/map.h"

#include <algorithm>

namespace brisel::AStar {
namespace {

constexpr int WORST_SCORE = 9999;

}  // namespace

void ANode::calcHeuristic(bool allowdiag, Grid grGoal) {
    const int dx = std::abs(grGoal.x - m_x);
    const int dy = std::abs(grGoal.y - m_y);
    // A diagonal step costs 1 like a straight one, so the longer side is the fewest steps: 3
    // across and 5 up gives 5 with diagonals, 8 without.
    m_heuristic = allowdiag ? std::max(dx, dy) : dx + dy;
}

void ANode::Open(const ANode* parent, int cost) {
    m_parent = parent;
    m_status = eStatus::Open;
    m_cost = cost;
}

void ANode::GetPath(std::vector<Grid>& path) const {
    for (const ANode* node = this; node; node = node->m_parent) {
        path.emplace_back(node->m_x, node->m_y);
    }
}

void ANodeMgr::clear() {
    m_lstOpen.clear();
    m_pool.clear();
}

std::vector<Grid> ANodeMgr::getPath(IHaveEnter& iHaveEnter, Grid grStart, Grid grGoal) {
    m_map = CMap::Instance();
    if (!m_map) {
        return {};
    }
    clear();
    m_grGoal = grGoal;
    m_iHaveEnter = &iHaveEnter;

    // Passing the start's own height lets it pass the climb test, so only isEnter can refuse it
    // here.
    ANode* node = openNode(grStart, 0, nullptr, m_map->getGrid(grStart).height());
    if (!node) {
        return {};
    }
    // Listed twice, the start is chosen once more, which is how a start that is also the goal is found.
    addOpenList(node);

    std::vector<Grid> path;
    for (int count = 0; count < m_maxCnt; ++count) {
        removeOpenList(node);
        openAround(*node);
        node = searchMinScoreNodeFromOpenList();
        if (!node) {
            break;
        }
        if (node->x() == grGoal.x && node->y() == grGoal.y) {
            removeOpenList(node);
            node->GetPath(path);
            break;
        }
    }
    return path;
}

ANode& ANodeMgr::getNode(Grid gr) {
    // The mask keeps the sign bits of a negative y out of x's half: x 2 and y -1 give 0x0002FFFF.
    const uint32_t key = (static_cast<uint32_t>(gr.x) << 16) | (static_cast<uint32_t>(gr.y) & 0xFFFFu);
    const auto [entry, isNew] = m_pool.try_emplace(key, gr);
    if (isNew) {
        entry->second.calcHeuristic(m_allowdiag, m_grGoal);
    }
    return entry->second;
}

ANode* ANodeMgr::openNode(Grid gr, int cost, const ANode* parent, int height) {
    if (!m_iHaveEnter->isEnter(gr, 0.0f)) {
        return nullptr;
    }
    const t_Grid cell = m_map->getGrid(gr);
    // Only a rise is refused, so the route may drop to a lower cell of any type.
    if (height < cell.height() && cell.m_type != CellCodes::GRID_TYPE_SLOPE) {
        return nullptr;
    }
    ANode& node = getNode(gr);
    if (!node.IsNone()) {
        return nullptr;
    }
    node.Open(parent, cost);
    addOpenList(&node);
    return &node;
}

void ANodeMgr::openAround(const ANode& node) {
    const int x = node.x();
    const int y = node.y();
    const int height = m_map->getGrid(Grid(x, y)).height();
    if (m_allowdiag) {
        for (int around = 0; around < 9; ++around) {
            // The remainder picks the column and the quotient the row. Number 4 is the cell
            // itself, which is refused because it is no longer None.
            openNode(Grid(x - 1 + around % 3, y - 1 + around / 3), node.cost() + 1, &node, height);
        }
    } else {
        for (const Grid next : {Grid(x - 1, y), Grid(x, y - 1), Grid(x + 1, y), Grid(x, y + 1)}) {
            openNode(next, node.cost() + 1, &node, height);
        }
    }
}

void ANodeMgr::removeOpenList(const ANode* node) {
    if (const auto found = std::ranges::find(m_lstOpen, node); found != m_lstOpen.end()) {
        m_lstOpen.erase(found);
    }
}

ANode* ANodeMgr::searchMinScoreNodeFromOpenList() const {
    ANode* best = nullptr;
    std::pair lowest(WORST_SCORE, WORST_SCORE);
    for (ANode* node : m_lstOpen) {
        // Equal scores go to the lower cost, and equal pairs to the earlier entry in the list. A
        // node scoring above WORST_SCORE is never chosen.
        if (const std::pair rank(node->score(), node->cost()); rank < lowest) {
            best = node;
            lowest = rank;
        }
    }
    return best;
}

}  // namespace brisel::AStar
