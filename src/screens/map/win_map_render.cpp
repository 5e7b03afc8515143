/*
 * Prepares the world map or a dungeon floor as a texture cut into tiles, and draws it with marks
 * on top. Initialization resolves the id, picks the texture and lists the tiles in map cells;
 * drawing scales those cells to the canvas. In a frame the update comes first, as it clears the
 * marks, then marks are registered, then the canvases are rendered. The minimap shows the one tile
 * of the current id, while the full map shows the tiles that the save data has flagged.
 */
#include "screens/map/win_map_render.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "map/generator/map_generator.h"
#include "map/map.h"
#include "map/mini_map.h"
#include "screens/pulse.h"
#include "ui/controls/ctrl_canvas.h"
#include "ui/messages/message.h"
#include "ui/render/window_mesh.h"

namespace brisel {
namespace {

constexpr Vec2 markOffset{-16.0f, -16.0f};
constexpr float MARK_PULSE_DEGREES_PER_SECOND = 360.0f;
constexpr float UNITS_PER_MAP_CELL = 2.0f;
constexpr MulId WORLD_NAME{CMap::WORLD, 0, 0};

bool isOneRoomMap(MulId id) {
    return id.Upper() == CMap::ONE_ROOM;
}

/// Where a one-room map lets the player out; answers that world block.
MulId findRoomExit(Vec3& pos, MulId room) {
    uint8_t dir = 0;
    return CMap::Instance()->getWarpoutPosition(pos, dir, static_cast<uint8_t>(room.Middle()), room.Lower());
}

/// The floor being played, or else one generated anew from its record.
std::shared_ptr<CMapGenerator> generatorOfFloor(MulId id) {
    CMap& map = *CMap::Instance();
    if (!CWinMapRender::isNeedGenerate(map.id(), id)) return map.generator();

    // One random object goes through the floor lookup and then into the generator, so a change in
    // the order or number of draws can give a different floor.
    BrRandom random;
    bool isLastLevel = false;
    const t_FloorData* floorData = nullptr;
    const t_Floor* floor = map.getFloor(isLastLevel, floorData, id, &random);
    if (!floor) return nullptr;
    auto generator = std::make_shared<CMapGenerator>(random, true);
    const int result = floor->m_bAuto ? generator->create(floor->m_width, floor->m_height, isLastLevel)
                                      : generator->create(*floor, isLastLevel);
    return result == CMapGenerator::DONE ? generator : nullptr;
}

/// The cell of a block, counted from its south-west corner, where one enters from that side.
Grid findBlockEntrance(const t_Room* room, uint8_t dir) {
    constexpr int MIDDLE = CWinMapRender::WORLD_MAP_WIDTH / 2;
    constexpr int LAST = CWinMapRender::WORLD_MAP_WIDTH - 1;
    constexpr int REACH = 6;
    constexpr int BORDER = 1;
    // A template not of a block's size has no edges where a block's lie, and its cells would be read past its rows.
    if (!room || !room->isBlockSized() || dir > Dir::West) return {MIDDLE, MIDDLE};

    // Cells count from the south-west, so the north and east edges lie at LAST. One step inward is
    // (along, LAST - 1) for north and (1, along) for west.
    const bool isFarSide = dir == Dir::North || dir == Dir::East;
    const auto cellAt = [&](int along, int inward) {
        const int across = isFarSide ? LAST - inward : inward;
        return dir == Dir::North || dir == Dir::South ? Grid(along, across) : Grid(across, along);
    };
    // Looks for the opening from the middle outward, up to 6 cells to either side, and answers the
    // cell one step inside it. If there is no floor in that range, the middle of the block is
    // used.
    for (int k = 0; k <= REACH; ++k) {
        for (const int along : {MIDDLE + k, MIDDLE - k}) {
            // The template has a border of 1 around the block, so block cell (0, 5) is read at (1,
            // 6).
            const Grid edge = cellAt(along, 0);
            if (room->cell(edge.x + BORDER, edge.y + BORDER).type == t_Room::GRID_TYPE_FLOOR) return cellAt(along, 1);
        }
    }
    return {MIDDLE, MIDDLE};
}

}  // namespace

// Tells whether `dst` needs another map than `src`. World blocks share one map, one-room maps must
// match by their full id, and other ids share a floor when Middle() agrees, so a change of Lower()
// alone needs nothing new.
bool CWinMapRender::isNeedGenerate(MulId src, MulId dst) {
    if (src.Upper() != dst.Upper()) return true;
    if (CMap::isWorldBlock(src)) return false;
    return isOneRoomMap(src) ? src != dst : src.Middle() != dst.Middle();
}

bool CWinMapRender::initialize(uint32_t mapId) {
    // The same id is done at once only while it is ready: after a failure that would answer true and draw nothing.
    if (mapId == m_mMap && m_initialized) return true;
    m_initialized = false;
    if (!COwnData::Instance() || !CMap::Instance() || !CMiniMap::Instance()) return false;

    Vec3 exit;
    // A one-room map is shown as the world block that its exit leads to.
    const MulId id = isOneRoomMap(mapId) ? findRoomExit(exit, mapId) : MulId(mapId);
    if (CMap::isWorldBlock(id)) {
        if (isNeedGenerate(id, m_mMap)) prepareWorld(id);
    } else if (!prepareDungeon(id)) {
        return false;
    }
    // Holds the resolved block, not the room's id. Asking for the same room again runs through
    // here once more but keeps the tiles already built.
    m_mMap = id;
    m_initialized = true;
    return true;
}

void CWinMapRender::prepareWorld(MulId id) {
    m_texture = CMiniMap::Instance()->worldMap();
    m_name = CMessage::floor->tryGetValue(id);
    if (!m_name) m_name = CMessage::floor->find(WORLD_NAME);

    const Vec2 blocks(CMiniMap::nBlkH, CMiniMap::nBlkV);
    const Vec2 blockSize(WORLD_MAP_WIDTH, WORLD_MAP_HEIGHT);
    m_szMap = blocks * blockSize;
    m_tiles.clear();
    for (uint32_t y = 0; y < CMiniMap::nBlkV; ++y) {
        for (uint32_t x = 0; x < CMiniMap::nBlkH; ++x) {
            // Block rows count from the south and picture rows from the top: if there were 8 rows,
            // block row 0 would go to row 7.
            const Vec2 place(x, CMiniMap::nBlkV - 1 - y);
            m_tiles.push_back(
                {{CMap::WORLD, x, y}, place * blockSize, blockSize, Vec4(place / blocks, (place + 1.0f) / blocks)});
        }
    }
}

bool CWinMapRender::prepareDungeon(MulId id) {
    if (const t_FloorData* floorData = CMap::Instance()->getFloorData(id))
        m_name = CMessage::floor->find(floorData->m_mId);
    // Moving between areas of one floor keeps the generator, texture and tiles; only the name
    // above is looked up again.
    if (m_mg && !isNeedGenerate(id, m_mMap)) return true;

    m_mg = generatorOfFloor(id);
    if (!m_mg) return false;
    m_texture = CMiniMap::Instance()->createDungeon(id, m_mg->grids(), m_mg->areaNum());
    m_szMap = Vec2(m_mg->width(), m_mg->height());

    const Vec2 textureSize(m_texture->width(), m_texture->height());
    const float firstRow = textureSize.y - m_szMap.y;
    m_tiles.clear();
    uint32_t area = 0;
    for (const GridRect& rect : CMiniMap::Instance()->rects()) {
        // The number advances before empty areas are skipped, so later areas keep their own ids:
        // with area 1 empty, the next tile is still area 2.
        const MulId areaId(id.Upper(), id.Middle(), area++);
        // An area without cells keeps an empty rectangle and has no tile.
        if (rect.m_hx < rect.m_lx) continue;
        const Vec2 low(rect.m_lx, rect.m_ly);
        // The upper bounds are inclusive, hence the 1: cells 3 to 7 are 5 wide.
        const Vec2 high(rect.m_hx + 1, rect.m_hy + 1);
        const Vec2 shift(0.0f, firstRow);
        m_tiles.push_back({areaId,
                           {low.x, m_szMap.y - high.y},
                           high - low,
                           Vec4((low + shift) / textureSize, (high + shift) / textureSize)});
    }
    return true;
}

void CWinMapRender::onUpdate() {
    // Brings a pulse between -1 and 1 into the range 0 to 1, for blending the marks' colours.
    m_k = (advancePulse(m_angAnim, MARK_PULSE_DEGREES_PER_SECOND) + 1.0f) * 0.5f;
    // Marks last until the next update, so they have to be registered again after this call.
    m_aMark.clear();
}

void CWinMapRender::registMarkPlayer() {
    const CPlayer* player = currentPlayer();
    if (!player) return;

    const MulId played = CMap::Instance()->id();
    // On the map being played the player is marked where they stand. From a one-room map, the
    // world map marks the room's exit instead. Other maps get no mark.
    if (!isNeedGenerate(played, m_mMap)) {
        registMark(t_MapMark::e_Kind::Npc, player->position(), player->angle(), WinColor::blue);
    } else if (CMap::isWorldBlock(m_mMap) && isOneRoomMap(played)) {
        Vec3 exit;
        findRoomExit(exit, played);
        registMark(t_MapMark::e_Kind::Npc, exit, 0, WinColor::blue);
    }
}

void CWinMapRender::registMark(t_MapMark::e_Kind eKind, const Vec3& position, int angle, WinColor color) {
    registMark(position.x, position.z, eKind, angle, color);
}

void CWinMapRender::registMark(float x, float y, t_MapMark::e_Kind eKind, int angle, WinColor color) {
    if (CMap::Instance()->isLoading()) return;
    // Turns world units into cells, with rows counted from the top: z = 10 on a map 40 cells high
    // gives row 35.
    add({eKind, {x / UNITS_PER_MAP_CELL, m_szMap.y - y / UNITS_PER_MAP_CELL}, color, angle});
}

void CWinMapRender::registMark(uint8_t dir, WinColor color) {
    // Before the first map there is no floor whose entrance could be found.
    if (!m_initialized) return;
    Vec3 entrance;
    getWarpoutPosition(entrance, m_mMap, dir);
    registMark(t_MapMark::e_Kind::Target, entrance, 0, color);
}

// Fills `pos` with the entrance on the side `dir` and returns the id of the map it lies on. That
// is `mMap` itself except for a one-room map, which gives its exit and the world block there,
// whatever `dir` says.
MulId CWinMapRender::getWarpoutPosition(Vec3& pos, MulId mMap, uint8_t dir) const {
    if (isOneRoomMap(mMap)) return findRoomExit(pos, mMap);
    if (CMap::isWorldBlock(mMap)) {
        pos = getEntrancePositionAtWorldmap(mMap, dir);
    } else {
        pos = m_mg ? m_mg->getEntrancePosition(static_cast<uint8_t>(mMap.Lower()), dir) : Vec3(0.0f);
    }
    return mMap;
}

Vec3 CWinMapRender::getEntrancePositionAtWorldmap(MulId mMap, uint8_t dir) {
    const Grid cell = findBlockEntrance(CMap::Instance()->findRoom(mMap), dir);
    // Block {WORLD, 3, 1} with cell (5, 2) gives x = 3 * WORLD_MAP_WIDTH + 5 and y =
    // WORLD_MAP_HEIGHT + 2.
    return Grid::grid2pos(static_cast<int>(mMap.Middle()) * WORLD_MAP_WIDTH + cell.x,
                          static_cast<int>(mMap.Lower()) * WORLD_MAP_HEIGHT + cell.y);
}

CWinMapRender::View CWinMapRender::View::fitting(Vec2 corner, Vec2 size, const Vec3& canvasPos, Vec2 canvasSize) {
    // The smaller ratio keeps the whole area inside the canvas. An area of 40 by 20 in a canvas of
    // 200 by 200 gets scale 5 and margins of 50 above and below. Subtracting the scaled corner
    // puts the area's own corner there instead of the map's.
    const float scale = std::min(canvasSize.x / size.x, canvasSize.y / size.y);
    return {canvasPos + Vec3((canvasSize - size * scale) * 0.5f - corner * scale, 0.0f), scale};
}

const CWinMapRender::Tile* CWinMapRender::currentTile() const {
    const auto found = std::ranges::find(m_tiles, m_mMap, &Tile::id);
    return found == m_tiles.end() ? nullptr : &*found;
}

bool CWinMapRender::onRender(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh,
                             WinColor rtcolor, const ClipRect* cr) {
    // A canvas may be drawn without a mesh, and a mesh has no material for the map's texture until it has loaded.
    if (!m_initialized || !mesh || !mesh->isLoaded()) return false;
    return m_isMiniMap ? onRenderMiniMap(canvas, pos, *mesh, textMesh, rtcolor, cr)
                       : onRenderMap(canvas, pos, *mesh, textMesh, rtcolor, cr);
}

bool CWinMapRender::onRenderMiniMap(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh& mesh, CWinTextMesh*,
                                    WinColor rtcolor, const ClipRect* cr) {
    if (CMap::Instance()->isLoading()) return false;
    // An id whose area is past the floor's last one has no tile to draw.
    const Tile* tile = currentTile();
    if (!tile) return false;

    const View view = View::fitting(tile->corner, tile->size, pos, canvas.size());
    const WinColor color = rtcolor * canvas.color();
    if (canvas.id() == CANVAS_MapMark) {
        renderMark(canvas, mesh, view, color, nullptr);
        return true;
    }
    mesh.material()->setMainTexture(m_texture);
    drawRect(mesh, *tile, view, color, cr);
    return true;
}

bool CWinMapRender::onRenderMap(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh& mesh, CWinTextMesh*,
                                WinColor rtcolor, const ClipRect* cr) {
    const View view = View::fitting(Vec2(0.0f), m_szMap, pos, canvas.size());
    const WinColor color = rtcolor * canvas.color();
    if (canvas.id() == CANVAS_MapMark) {
        renderMark(canvas, mesh, view, color, cr);
        return true;
    }
    mesh.material()->setMainTexture(m_texture);
    // Tiles without their map flag are left out, which leaves gaps in the map. The save data was
    // checked in initialize.
    for (const Tile& tile : m_tiles)
        if (COwnData::Instance()->checkMapFlag(tile.id)) drawRect(mesh, tile, view, color, cr);
    return true;
}

void CWinMapRender::drawRect(CWindowMesh& mesh, const Tile& tile, const View& view, WinColor color,
                             const ClipRect* cr) const {
    const Vec4 rect(Vec2(view(tile.corner)), Vec2(view(tile.corner + tile.size)));
    mesh.request(rect, view.origin.z, tile.uv, color, 0, cr);
}

void CWinMapRender::renderMark(const CWinCtrlCanvas& canvas, CWindowMesh& mesh, const View& view, WinColor color,
                               const ClipRect* cr) {
    // Pictures are copied once, from the first canvas that draws marks, and serve from then on.
    // Kind 0 takes slot 1 and kind 1 slot 2; a kind without a picture stays empty, and its marks
    // are skipped below.
    if (!m_aParts) {
        m_aParts.emplace();
        for (size_t kind = 0; kind < m_aParts->size(); ++kind)
            if (const Parts* picture = canvas.getParts(static_cast<int>(kind) + 1)) (*m_aParts)[kind] = *picture;
    }
    for (const t_MapMark& mark : m_aMark) {
        const auto kind = static_cast<size_t>(mark.kind);
        if (kind >= m_aParts->size() || !(*m_aParts)[kind]) continue;
        const Parts& picture = *(*m_aParts)[kind];
        // The blend swings the mark between white and its own colour.
        mesh.request(picture, view(mark.position), Vec2(1.0f), markOffset, mark.angle,
                     color * WinColor::Lerp(WinColor::white, mark.color, m_k), cr);
    }
}

}  // namespace brisel
