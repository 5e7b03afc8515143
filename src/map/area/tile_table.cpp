/*
 * Works out which tile picture each floor type shows for each combination of edges, and the
 * texture coordinates of the cell's corners. tilePrefixes chooses the names of a texture set, and
 * createMapTileTable looks the pictures up and turns them. Six pictures are enough for sixteen
 * variants because the others are quarter turns of them.
 */
#include "map/area/tile_table.h"

#include "resources/textures/texture_resource.h"

namespace brisel {
namespace {

constexpr std::array<TilePrefixes, TEXTURE_SETS> _aTilePrefix = {{
    {"hole", "grv", "grv", "grs", "grr", "sts", "sts", "str", "grv", "grv", "grv", "souko", "hole", "bkne", "grv",
     "grv"},
    {"hole", "", "grv", "grs", "grr", "sts", "sts", "sts", "grv", "grv", "grv", "souko", "hole", "bkne", "grv", "grv"},
    {"hole", "", "", "", "grr", "sts", "sts", "sts", "grv", "grv", "grv", "souko", "hole", "bkne", "grv", "grv"},
}};

// A longer name, such as "hole", is a complete tile name without edge digits.
constexpr size_t LONGEST_PREFIX = 3;

/// Which of the six tiles shows a variant, and by how many quarters it is turned.
struct t_MeshTable {
    std::string_view m_texname;
    uint8_t m_dir;
};

// Indexed by the edge bits; each quarter turn moves them up one place, the top one wrapping round.
// Variant 6 (0110) is picture "03" (0011) turned once, and variant 9 (1001) is the same turned
// three times.
constexpr std::array<t_MeshTable, TILE_VARIANTS> aMeshTable = {{
    {"00", 0},
    {"01", 0},
    {"01", 1},
    {"03", 0},
    {"01", 2},
    {"05", 0},
    {"03", 1},
    {"07", 0},
    {"01", 3},
    {"03", 3},
    {"05", 3},
    {"07", 3},
    {"03", 2},
    {"07", 2},
    {"07", 1},
    {"15", 0},
}};

std::array<Vec2, 4> turnedCorners(const Vec4& rect, int quarters) {
    // The corners of the picture and of the cell, both clockwise as seen from above.
    const std::array<Vec2, 4> picture = {Vec2(rect.z, rect.w), Vec2(rect.z, rect.y), Vec2(rect.x, rect.y),
                                         Vec2(rect.x, rect.w)};
    constexpr std::array<int, 4> CELL = {0, 2, 3, 1};
    std::array<Vec2, 4> corners;
    // Unturned, corner 0 gets picture[0]. After one quarter picture[0] goes to corner 2, and
    // corner 0 gets picture[3].
    for (int i = 0; i < 4; ++i) corners[CELL[(i + quarters) % 4]] = picture[i];
    return corners;
}

const CSpriteDataOne* findTile(const CTextureResource& tr, const std::string& name) {
    const CSpriteDataOne* part = tr.reference(FiveCC::Id(name));
    if (!part) log::error("can't find map tile texture:{}", name);
    return part;
}

}  // namespace

const TilePrefixes& tilePrefixes(int texset) {
    if (texset >= 0 && texset < TEXTURE_SETS) return _aTilePrefix[texset];
    log::error("texture set is illegal:{}", texset);
    return _aTilePrefix[0];
}

TileTable createMapTileTable(const TilePrefixes& aPrefix, CTextureResource& tr, uint32_t fcFloorTex) {
    TileTable table{};
    for (int floor = 0; floor < FLOOR_TYPES; ++floor) {
        const std::string name = aPrefix[floor].empty() ? FiveCC::ToString(fcFloorTex) : std::string(aPrefix[floor]);
        // An empty prefix never has edges, however short the name of the place's own texture is.
        const bool hasEdges = !aPrefix[floor].empty() && name.size() <= LONGEST_PREFIX;
        // Looked up once for all variants, so a missing picture is logged once and not sixteen
        // times. It is still turned for each variant below.
        const CSpriteDataOne* single = hasEdges ? nullptr : findTile(tr, name);
        for (int variant = 0; variant < TILE_VARIANTS; ++variant) {
            const t_MeshTable& tile = aMeshTable[variant];
            const CSpriteDataOne* part = hasEdges ? findTile(tr, name + std::string(tile.m_texname)) : single;
            if (part) table[floor][variant] = turnedCorners(part->m_uv, tile.m_dir);
        }
    }
    return table;
}

}  // namespace brisel
