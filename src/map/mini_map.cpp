/*
 * Paints the maps that the player sees, one pixel per cell. The world texture is built once, in
 * the constructor, from the rooms of the world blocks, while the dungeon texture is created blank
 * there and refilled by each createDungeon call. Both go through the same colour choice, in which
 * what stands on a cell hides its ground. createDungeon also records for each area the rectangle
 * of pixels it covers.
 */
#include "map/mini_map.h"

#include "engine/render/texture.h"
#include "map/map.h"

namespace brisel {
namespace {

// Both ends of the range belong to it. A search takes the first row that fits, so an earlier row
// would win over a later one that overlaps it.
struct CodeColor {
    uint8_t first;
    uint8_t last;
    Color32 color;
};

constexpr Color32 WAY_OUT_COLOR{128, 128, 255, 255};
constexpr Color32 STONEWORK_COLOR{198, 198, 198, 255};

// A type missing here does not hide the ground: the cell is then painted by its floor.
constexpr CodeColor m_mapGrid[] = {
    {t_Room::GRID_TYPE_DUNGEON, t_Room::GRID_TYPE_BUILDING, {64, 64, 64, 255}},
    {t_Room::GRID_TYPE_WARP, t_Room::GRID_TYPE_WARP, WAY_OUT_COLOR},
    {t_Room::GRID_TYPE_EXIT_DUNGEON, t_Room::GRID_TYPE_WARP_GATE, WAY_OUT_COLOR},
    {t_Room::GRID_TYPE_ENTRANCE, t_Room::GRID_TYPE_DOWNSTAIRS, WAY_OUT_COLOR},
    {t_Room::GRID_TYPE_BRIDGE, t_Room::GRID_TYPE_BRIDGE, {210, 130, 63, 255}},
    {t_Room::GRID_TYPE_WALL0, t_Room::GRID_TYPE_WALL6, STONEWORK_COLOR},
    {t_Room::GRID_TYPE_STATUE0, t_Room::GRID_TYPE_STATUE3, STONEWORK_COLOR},
    {t_Room::GRID_TYPE_ROCK0, t_Room::GRID_TYPE_ROCK3, STONEWORK_COLOR},
    {t_Room::GRID_TYPE_BLOCK, t_Room::GRID_TYPE_BLOCK, STONEWORK_COLOR},
    {t_Room::GRID_TYPE_TREE0, t_Room::GRID_TYPE_TREE2, {0, 186, 0, 255}},
    {t_Room::GRID_TYPE_TREE3, t_Room::GRID_TYPE_TREE3, {186, 0, 0, 255}},
};

// No floor is fully transparent, whereas a hole is opaque black.
constexpr CodeColor m_mapFloor[] = {
    {t_Room::FLOOR_TYPE_NONE, t_Room::FLOOR_TYPE_NONE, {0, 0, 0, 0}},
    {t_Room::FLOOR_TYPE_NORMAL, t_Room::FLOOR_TYPE_NORMAL, {128, 128, 128, 255}},
    {t_Room::FLOOR_TYPE_GRAVEL, t_Room::FLOOR_TYPE_GRAVEL, {174, 144, 110, 255}},
    {t_Room::FLOOR_TYPE_GRASS, t_Room::FLOOR_TYPE_GRASS, {148, 177, 98, 255}},
    {t_Room::FLOOR_TYPE_STONE, t_Room::FLOOR_TYPE_STONE, {189, 189, 189, 255}},
    {t_Room::FLOOR_TYPE_SOUKOBAN, t_Room::FLOOR_TYPE_SOUKOBAN, {60, 60, 120, 255}},
    {t_Room::FLOOR_TYPE_HOLE, t_Room::FLOOR_TYPE_HOLE, {0, 0, 0, 255}},
    {t_Room::FLOOR_TYPE_BLOCK_CANNOT_ENTER, t_Room::FLOOR_TYPE_BLOCK_CANNOT_ENTER, {30, 30, 80, 255}},
    {t_Room::FLOOR_TYPE_WATER, t_Room::FLOOR_TYPE_SEA, {64, 64, 255, 255}},
};

const Color32* findCodeColor(std::span<const CodeColor> table, int code) {
    const auto found =
        std::ranges::find_if(table, [code](const CodeColor& row) { return code >= row.first && code <= row.last; });
    return found == table.end() ? nullptr : &found->color;
}

/// Ground is painted the brighter the higher it lies.
Color32 cellColor(int type, int floor, int level) {
    // Colours from the type table are returned as they are; only ground is lit by height. A floor
    // without a row shows up white.
    if (const Color32* color = findCodeColor(m_mapGrid, type)) return *color;
    const Color32* ground = findCodeColor(m_mapFloor, floor);
    if (!ground) return {255, 255, 255, 255};
    // Each level adds 0.09375: level 4 gives 1.375 and turns a channel of 128 into 176. At level 7
    // a channel of 189 would reach 313, so the result is saturated to fit the byte.
    const float brightness = static_cast<float>(level) * 0.125f * 0.75f + 1.0f;
    const auto lit = [brightness](uint8_t channel) { return saturate<uint8_t>(channel * brightness); };
    return {lit(ground->r), lit(ground->g), lit(ground->b), ground->a};
}

std::shared_ptr<engine::Texture> createMapTexture(engine::Image image, engine::PixelFormat format) {
    auto texture = std::make_shared<engine::Texture>(std::move(image), format);
    // Point filtering keeps cells as sharp squares when the map is enlarged.
    texture->filter = engine::Filter::Point;
    texture->wrap = engine::Wrap::Clamp;
    return texture;
}

}  // namespace

// A second map is reported but still takes over as the instance.
CMiniMap::CMiniMap(const CMap& map) {
    if (m_instance) log::error("already exist minimap.");
    m_instance = this;
    m_texDungeon = createMapTexture(engine::Image(blkWidth, blkHeight), engine::PixelFormat::Rgba8);
    createWorldMap(map);
}

CMiniMap::~CMiniMap() {
    // Destroying an older map must not unregister a newer one that has taken its place.
    if (m_instance == this) m_instance = nullptr;
}

// Only the low four bits of the floor and the low three of the height count: a floor of 35 reads
// as 3, a height of 12 as 4.
Color32 CMiniMap::getColor(const t_GridData& g) {
    // The stored level with its bias, so that the world is brighter than a dungeon.
    return cellColor(g.type, g.floor & 15, g.height & 7);
}

Color32 CMiniMap::getColor(const t_Grid& g) {
    return cellColor(g.m_type, g.floor(), g.height());
}

void CMiniMap::createWorldMap(const CMap& map) {
    engine::Image image(nBlkH * blkWidth, nBlkV * blkHeight);
    for (int row = 0; row < nBlkV; ++row) {
        for (int bx = 0; bx < nBlkH; ++bx) {
            // Block rows are taken in reverse, so image row 0 shows block row nBlkV - 1. Cells
            // within a block keep their order.
            const t_Room* block = map.tryFindRoom(MulId(CMap::WORLD, bx, nBlkV - 1 - row));
            // Such blocks keep the blank pixels of the new image; the size test also guards the
            // cell indices below.
            if (!block || !block->isBlockSized()) continue;
            for (int y = 0; y < blkHeight; ++y) {
                for (int x = 0; x < blkWidth; ++x) {
                    // The shift by one skips the ring of border cells around the block.
                    image.at(bx * blkWidth + x, row * blkHeight + y) = getColor(block->cell(x + 1, y + 1));
                }
            }
        }
    }
    // This format has no alpha, so the transparency of missing floor is lost here, unlike in the
    // dungeon texture.
    m_texWorld = createMapTexture(std::move(image), engine::PixelFormat::Rgb565);
}

const std::shared_ptr<engine::Texture>& CMiniMap::createDungeon(uint32_t mId, const CellArray& grids, int nArea) {
    m_mDungeon = mId;
    // The rectangles start inside out, so that the first included cell sets all sides. An area
    // that gets no cell stays that way.
    m_rects.assign(std::max(nArea, 0), {65535, 65535, -65535, -65535});
    engine::Image image(grids.width(), grids.height());
    for (int y = 0; y < grids.height(); ++y) {
        for (int x = 0; x < grids.width(); ++x) {
            const t_Grid& cell = grids.at(x, y);
            image.at(x, y) = getColor(cell);

            // A cell shared by areas counts for the lowest one only: with 4 areas, a cell in 3 and
            // 1 widens rectangle 1. The start value nArea stands for no area and also shuts out
            // numbers beyond the list.
            int lowest = nArea;
            for (int i = 0; i < cell.m_nArea; ++i) lowest = std::min<int>(lowest, cell.getArea(i));
            if (lowest < nArea) m_rects[lowest].include(x, y);
        }
    }
    // The image is swapped inside the same texture, so whoever already holds the texture sees the
    // new dungeon.
    m_texDungeon->setImage(std::move(image));
    return m_texDungeon;
}

}  // namespace brisel
