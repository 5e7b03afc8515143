#pragma once

#include <memory>
#include <vector>

#include "core/maths/grid.h"
#include "map/cell.h"

namespace engine {
class Texture;
}

namespace brisel {

class CMap;

/// Paints the pictures of the map windows, one pixel to a cell.
class CMiniMap {
public:
    static constexpr int blkWidth = 16;
    static constexpr int blkHeight = 16;
    static constexpr int nBlkH = 12;
    static constexpr int nBlkV = 12;

    explicit CMiniMap(const CMap& map);
    CMiniMap(const CMiniMap&) = delete;
    CMiniMap& operator=(const CMiniMap&) = delete;
    ~CMiniMap();
    static CMiniMap* Instance() { return m_instance; }

    /// Within a block the rows run north, but the blocks lie in the opposite order: the northernmost comes first.
    const std::shared_ptr<engine::Texture>& worldMap() const { return m_texWorld; }
    /// Repaints the one dungeon texture with a floor, and finds the rectangles of its areas.
    const std::shared_ptr<engine::Texture>& createDungeon(uint32_t mId, const CellArray& grids, int nArea);
    /// The inclusive bounds of each area of the floor painted last.
    const std::vector<GridRect>& rects() const { return m_rects; }
    /// The floor painted last.
    uint32_t dungeonId() const { return m_mDungeon; }

    static Color32 getColor(const t_GridData& g);
    static Color32 getColor(const t_Grid& g);

private:
    void createWorldMap(const CMap& map);

    std::shared_ptr<engine::Texture> m_texWorld;
    std::shared_ptr<engine::Texture> m_texDungeon;
    uint32_t m_mDungeon = 0;
    std::vector<GridRect> m_rects;
    static inline CMiniMap* m_instance = nullptr;
};

}  // namespace brisel
