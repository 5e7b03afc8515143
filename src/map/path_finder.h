#pragma once

#include "core/maths/grid.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace brisel {

class CMap;
class IHaveEnter;

namespace AStar {

/// A cell that the search has looked at.
class ANode {
public:
    enum class eStatus : uint8_t { None, Open, Closed };

    explicit ANode(Grid gr) : m_x(gr.x), m_y(gr.y) {}

    int x() const { return m_x; }
    int y() const { return m_y; }
    int cost() const { return m_cost; }
    int score() const { return m_cost + m_heuristic; }

    void calcHeuristic(bool allowdiag, Grid grGoal);
    bool IsNone() const { return m_status == eStatus::None; }
    void Open(const ANode* parent, int cost);
    void Close() { m_status = eStatus::Closed; }
    /// Appends this cell and the way back from it to the start.
    void GetPath(std::vector<Grid>& path) const;

private:
    eStatus m_status = eStatus::None;
    int m_cost = 0;
    int m_heuristic = 0;
    const ANode* m_parent = nullptr;
    int m_x;
    int m_y;
};

/// A* over the cells of the current map, with a limit on its work. It climbs only by slopes.
class ANodeMgr {
public:
    ANodeMgr(int nCnt, bool allowdiag) : m_allowdiag(allowdiag), m_maxCnt(nCnt) {}

    /// The cells from the goal back to the start; empty when no way is found within the limit.
    std::vector<Grid> getPath(IHaveEnter& iHaveEnter, Grid grStart, Grid grGoal);
    void clear();

private:
    ANode& getNode(Grid gr);
    ANode* openNode(Grid gr, int cost, const ANode* parent, int height);
    void openAround(const ANode& node);
    void addOpenList(ANode* node) { m_lstOpen.push_back(node); }
    void removeOpenList(const ANode* node);
    ANode* searchMinScoreNodeFromOpenList() const;

    bool m_allowdiag;
    std::vector<ANode*> m_lstOpen;
    std::unordered_map<uint32_t, ANode> m_pool;
    Grid m_grGoal;
    IHaveEnter* m_iHaveEnter = nullptr;  ///< valid during a search only
    int m_maxCnt;
    const CMap* m_map = nullptr;
};

}  // namespace AStar
}  // namespace brisel
