#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/maths/win_color.h"
#include "core/records/mul_id.h"
#include "resources/sprites/parts.h"

namespace engine {
class Texture;
}

namespace brisel {

class ClipRect;
class CMapGenerator;
class CWinCtrlCanvas;
class CWindowMesh;
class CWinTextMesh;

struct t_MapMark {
    /// A kind's picture is in the marks canvas's slot of that number plus one.
    enum class e_Kind { Npc, Boss, Target, Num };

    e_Kind kind = e_Kind::Npc;
    Vec2 position;  ///< in cells from the map's north-west corner
    WinColor color;
    int angle = 0;
};

/// Draws the world or a dungeon floor into a window's canvas, and pulsing marks into the canvas `CANVAS_MapMark`.
/// As a minimap it shows the current block or area; otherwise all that have been visited.
class CWinMapRender {
public:
    static constexpr uint32_t CANVAS_MapMark = 1271879;
    /// The cells of a world block.
    static constexpr int WORLD_MAP_WIDTH = 16;
    static constexpr int WORLD_MAP_HEIGHT = 16;

    explicit CWinMapRender(bool isMiniMap) : m_isMiniMap(isMiniMap) {}

    /// A one-room map is shown as the world block that it opens onto.
    bool initialize(uint32_t mapId);
    bool isInitialized() const { return m_initialized; }
    uint32_t mapId() const { return m_mMap; }
    const std::optional<std::string>& name() const { return m_name; }
    /// Of the dungeon floor that was shown last; null before the first.
    const CMapGenerator* generator() const { return m_mg.get(); }

    /// Advances the pulse and forgets the marks; register this frame's afterwards.
    void onUpdate();
    void registMarkPlayer();
    void registMark(t_MapMark::e_Kind eKind, const Vec3& position, int angle, WinColor color);
    /// At the world's x and z.
    void registMark(float x, float y, t_MapMark::e_Kind eKind, int angle, WinColor color);
    /// A target at the shown map's entrance on that side; a value that names no side gives its centre.
    void registMark(uint8_t dir, WinColor color);
    void add(const t_MapMark& mark) { m_aMark.push_back(mark); }
    const std::vector<t_MapMark>& marks() const { return m_aMark; }

    /// Draws the marks into the canvas `CANVAS_MapMark` and the map into any other.
    bool onRender(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor rtcolor,
                  const ClipRect* cr);

    /// Where one enters `mMap` from side `dir`; answers the map that this place lies in.
    MulId getWarpoutPosition(Vec3& pos, MulId mMap, uint8_t dir) const;
    /// One step inside the walkable edge cell nearest to the middle of that side; without one, the block's centre.
    static Vec3 getEntrancePositionAtWorldmap(MulId mMap, uint8_t dir);
    /// Whether the two maps need different pictures.
    static bool isNeedGenerate(MulId src, MulId dst);

private:
    /// A block or an area.
    struct Tile {
        MulId id;
        Vec2 corner;  ///< in cells from the map's north-west corner
        Vec2 size;
        Vec4 uv;  ///< west, south, east, north
    };

    /// How cells become the canvas's pixels.
    struct View {
        Vec3 origin;
        float scale;

        static View fitting(Vec2 corner, Vec2 size, const Vec3& canvasPos, Vec2 canvasSize);
        Vec3 operator()(Vec2 cells) const { return origin + Vec3(cells * scale, 0.0f); }
    };

    void prepareWorld(MulId id);
    bool prepareDungeon(MulId id);
    const Tile* currentTile() const;
    /// The current block or area, as large as the canvas allows.
    bool onRenderMiniMap(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh& mesh, CWinTextMesh* textMesh,
                         WinColor rtcolor, const ClipRect* cr);
    /// The whole map fitted into the canvas, with only the blocks or areas that have been visited.
    bool onRenderMap(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh& mesh, CWinTextMesh* textMesh,
                     WinColor rtcolor, const ClipRect* cr);
    void renderMark(const CWinCtrlCanvas& canvas, CWindowMesh& mesh, const View& view, WinColor color,
                    const ClipRect* cr);
    void drawRect(CWindowMesh& mesh, const Tile& tile, const View& view, WinColor color, const ClipRect* cr) const;

    std::vector<t_MapMark> m_aMark;
    /// The pictures of the kinds of mark, taken from the first marks canvas drawn.
    std::optional<std::array<std::optional<Parts>, static_cast<size_t>(t_MapMark::e_Kind::Num)>> m_aParts;
    MulId m_mMap;
    std::vector<Tile> m_tiles;
    Vec2 m_szMap;
    std::shared_ptr<CMapGenerator> m_mg;
    std::shared_ptr<engine::Texture> m_texture;
    std::optional<std::string> m_name;
    int m_angAnim = 0;
    float m_k = 0.0f;
    bool m_initialized = false;
    bool m_isMiniMap;
};

}  // namespace brisel
