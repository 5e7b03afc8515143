#include <set>

#include "core/maths/dir.h"
#include "map/map.h"
#include "map/mini_map.h"
#include "pack/maps/maps.h"

namespace pack::maps {
namespace {

using brisel::MulId;

constexpr int BLOCK = t_Room::BLOCK_CELLS;
constexpr int WORLD_BLOCKS = brisel::CMiniMap::nBlkH;
constexpr int WORLD_CELLS = WORLD_BLOCKS * BLOCK;
/// No monster appears this near, in cells, to where the hero comes into a block and the game saves, a seam or an exit:
/// beyond the sight of most of them, so that nobody comes into a fight or continues in one.
constexpr int QUIET_ARRIVAL_RADIUS = 6;
/// The same for the places where he stops and the game saves, a chest or the stage of a scene: beyond their blows.
constexpr int QUIET_STOP_RADIUS = 3;

MulId blockOf(Grid cell) {
    return MulId(brisel::CMap::WORLD, cell.x / BLOCK, cell.y / BLOCK);
}

/// Joins the drawn blocks and the filler into one picture, and cuts that into templates.
class World {
public:
    explicit World(Atlas& atlas) : m_atlas(atlas) {}

    void build(const Source& filler, const Source& beyond) {
        const Plan fillerPlan = readBlock(filler);
        for (int i = 0; i < WORLD_BLOCKS * WORLD_BLOCKS; ++i) m_plan.paste(fillerPlan, cornerOf(i));
        for (const auto& [key, source] : m_atlas.section("blocks")) {
            m_atlas.packer.attempt([&] { addBlock(key, source); });
        }
        fenceTheDrawnBlocks();
        m_atlas.packer.attempt([this] { walk(); });
        quietLandings();
        if (beyond) fillOutOfSight(readBlock(beyond));
        for (int i = 0; i < WORLD_BLOCKS * WORLD_BLOCKS; ++i) {
            const auto drawn = m_drawn.find(blockOf(cornerOf(i)));
            cutBlock(cornerOf(i), drawn != m_drawn.end() ? drawn->second : filler.where());
        }
    }

private:
    static Grid cornerOf(int block) { return {block % WORLD_BLOCKS * BLOCK, block / WORLD_BLOCKS * BLOCK}; }
    static size_t indexOf(Grid cell) { return static_cast<size_t>(cell.y) * WORLD_CELLS + static_cast<size_t>(cell.x); }

    Plan readBlock(const Source& source) const {
        Plan plan = Plan::read(source, m_atlas.legends, t_Room::FLOOR_TYPE_GRASS);
        if (plan.width() != BLOCK || plan.height() != BLOCK) source.fail("a block has {0} by {0} cells", BLOCK);
        return plan;
    }

    void addBlock(const Source& key, const Source& source) {
        const MulId id = m_atlas.packer.declare("room", key);
        const auto isInner = [](uint32_t place) { return place >= 1 && place < WORLD_BLOCKS - 1; };
        if (!brisel::CMap::isWorldBlock(id) || id.Middle() >= WORLD_BLOCKS || id.Lower() >= WORLD_BLOCKS) {
            key.fail("a block is 250.x.y with x and y below {}", WORLD_BLOCKS);
        }
        const Grid corner(static_cast<int>(id.Middle()) * BLOCK, static_cast<int>(id.Lower()) * BLOCK);
        m_plan.paste(readBlock(source), corner);
        m_drawn[id] = source.where();
        if (isInner(id.Middle()) && isInner(id.Lower())) m_enterable.insert(id);
        if (!m_atlas.hasSpawns(id)) m_atlas.file.m_aPopData.push_back(Atlas::fixedSpawns(id));
        for (int i = 0; i < BLOCK * BLOCK; ++i) noteCell({corner.x + i % BLOCK, corner.y + i / BLOCK});
    }

    void noteCell(Grid at) {
        const Symbol& symbol = m_plan.symbol(at);
        const uint8_t type = symbol.type;
        const size_t count = symbol.params.size();
        m_atlas.referFrom(symbol);
        if (type >= t_Room::GRID_TYPE_CHANGE_AREA_TOP && type <= t_Room::GRID_TYPE_CHANGE_AREA_LAST) {
            throw ContentError(symbol.where, "the world has no passages");
        }
        if (type == t_Room::GRID_TYPE_EVENT_POS && count > 0 && !m_positions.insert(symbol.params[0]).second) {
            throw ContentError(symbol.where, fmt::format("position {} is in the world twice", symbol.params[0]));
        }

        const int dir = m_plan.dir(at);
        if (type == t_Room::GRID_TYPE_TREASURE || type == t_Room::GRID_TYPE_TREASURE_REWARD ||
            type == t_Room::GRID_TYPE_EVENT_POS) {
            m_stops.push_back(at);
        }
        if (symbol.arrival != 0) setExit(symbol.arrival, at, dir);
        if ((type == t_Room::GRID_TYPE_DUNGEON || type == t_Room::GRID_TYPE_BUILDING) && count == 4) {
            setExit(MulId(255, type, symbol.params[3]), stepFrom(at, dir), dir);
        } else if (type == t_Room::GRID_TYPE_WARP_GATE && count >= 2) {
            setExit(MulId(255, type, symbol.params[1]), stepFrom(at, dir), dir);
        }
    }

    void setExit(MulId id, Grid at, int dir) {
        auto& places = m_atlas.file.m_aFloorData;
        const auto known = std::ranges::find_if(places, [id](const auto& place) { return place.m_mId == id; });
        brisel::t_FloorData& place = known != places.end() ? *known : places.emplace_back();
        place.m_mId = id;
        place.m_x = static_cast<uint16_t>(at.x);
        place.m_y = static_cast<uint16_t>(at.y);
        place.m_dir = static_cast<uint8_t>(dir);
        m_arrivals.push_back(at);
    }

    /// The filler rises a level above every drawn cell beside it, so that its cliffs fence a block all round: a run
    /// off a block's high rim, where nobody walks, comes down inside the block and never in the filler.
    void fenceTheDrawnBlocks() {
        constexpr int HIGHEST_LEVEL = 4;
        for (int i = 0; i < WORLD_CELLS * WORLD_CELLS; ++i) {
            const Grid at(i % WORLD_CELLS, i / WORLD_CELLS);
            if (m_drawn.contains(blockOf(at))) continue;
            int level = m_plan.cell(at).level;
            for (int around = 0; around < 9; ++around) {
                const Grid near(at.x + around % 3 - 1, at.y + around / 3 - 1);
                if (m_plan.contains(near) && m_drawn.contains(blockOf(near))) {
                    level = std::max(level, std::min(m_plan.cell(near).level + 1, HIGHEST_LEVEL));
                }
            }
            m_plan.setLevel(at, level);
        }
    }

    /// Scenery that acts can be burnt or broken, and water can be crossed where something lies on it.
    bool canStandOn(Grid at) const {
        const Symbol& symbol = m_plan.symbol(at);
        if (symbol.type >= t_Room::GRID_TYPE_CANNOT_ENTER && symbol.type < t_Room::GRID_TYPE_POSITION_TOP) {
            return symbol.params.size() >= 2;
        }
        return symbol.type != t_Room::GRID_TYPE_FLOOR || !(symbol.isWater() || symbol.floor == t_Room::FLOOR_TYPE_HOLE);
    }

    /// The highest level that can be reached from a cell in one direction.
    int reachFrom(Grid at, int dir) const {
        const Symbol& symbol = m_plan.symbol(at);
        const bool leadsUp = symbol.type == t_Room::GRID_TYPE_SLOPE && m_plan.dir(at) == brisel::Dir::reverse[dir];
        return m_plan.cell(at).level + (leadsUp || symbol.isWater() ? 1 : 0);
    }

    void walk() {
        std::vector<Grid> open = m_arrivals;
        while (!open.empty()) {
            const Grid at = open.back();
            open.pop_back();
            for (int dir = 0; dir < brisel::Dir::Num; ++dir) {
                const Grid next = stepFrom(at, dir);
                if (!m_plan.contains(next) || m_reached[indexOf(next)] || !canStandOn(next)) continue;
                if (m_plan.cell(next).level > reachFrom(at, dir)) continue;
                if (!m_enterable.contains(blockOf(next))) {
                    throw ContentError(m_drawn[blockOf(at)],
                                       fmt::format("one can walk out of the world (row {}, column {})",
                                                   BLOCK - at.y % BLOCK, at.x % BLOCK + 1));
                }
                m_reached[indexOf(next)] = true;
                open.push_back(next);
            }
        }
    }

    /// Both sides of every seam that can be walked over are arrivals, as the exits are.
    void quietLandings() {
        std::vector<Grid> arrivals = m_arrivals;
        for (int i = 0; i < WORLD_CELLS * WORLD_CELLS; ++i) {
            const Grid at(i % WORLD_CELLS, i / WORLD_CELLS);
            for (int dir = 0; dir < brisel::Dir::Num && m_reached[i]; ++dir) {
                const Grid next = stepFrom(at, dir);
                if (m_plan.contains(next) && m_reached[indexOf(next)] && blockOf(next) != blockOf(at)) {
                    arrivals.push_back(at);
                    break;
                }
            }
        }
        for (const Grid at : arrivals) quietAround(at, QUIET_ARRIVAL_RADIUS);
        for (const Grid at : m_stops) quietAround(at, QUIET_STOP_RADIUS);
    }

    /// A block's edge cells stay as drawn: no monster appears there anyway, and the map looks there for the openings.
    void quietAround(Grid centre, int radius) {
        const auto isInside = [](int at) { return at % BLOCK != 0 && at % BLOCK != BLOCK - 1; };
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const Grid near(centre.x + dx, centre.y + dy);
                if (dx * dx + dy * dy > radius * radius || !m_plan.contains(near)) continue;
                if (isInside(near.x) && isInside(near.y)) m_quiet[indexOf(near)] = true;
            }
        }
    }

    /// Replaces the filler of the blocks that are never built, since nobody can walk in them or beside them.
    void fillOutOfSight(const Plan& beyond) {
        std::set<uint32_t> inSight;
        for (int i = 0; i < WORLD_CELLS * WORLD_CELLS; ++i) {
            for (int around = 0; around < 9 && m_reached[i]; ++around) {
                inSight.insert(
                    blockOf({i % WORLD_CELLS + (around % 3 - 1) * BLOCK, i / WORLD_CELLS + (around / 3 - 1) * BLOCK}));
            }
        }
        for (int i = 0; i < WORLD_BLOCKS * WORLD_BLOCKS; ++i) {
            const MulId block = blockOf(cornerOf(i));
            if (!inSight.contains(block) && !m_drawn.contains(block)) m_plan.paste(beyond, cornerOf(i));
        }
    }

    void cutBlock(Grid corner, const Location& where) {
        t_Room room =
            m_plan.cut(blockOf(corner), {corner.x - 1, corner.y - 1, corner.x + BLOCK, corner.y + BLOCK}, 1, where);
        for (int y = 0; y < room.m_height; ++y) {
            for (int x = 0; x < room.m_width; ++x) {
                const Grid at(corner.x - 1 + x, corner.y - 1 + y);
                uint8_t& type = room.cell(x, y).type;
                const bool isReached = m_plan.contains(at) && m_reached[indexOf(at)];
                const bool isQuiet = m_plan.contains(at) && m_quiet[indexOf(at)];
                if (type == t_Room::GRID_TYPE_FLOOR && (!isReached || isQuiet)) type = t_Room::GRID_TYPE_CANNOT_POP;
            }
        }
        m_atlas.file.m_aRoom.push_back(std::move(room));
    }

    Atlas& m_atlas;
    Plan m_plan{WORLD_CELLS, WORLD_CELLS};
    std::map<uint32_t, Location> m_drawn;
    std::set<uint32_t> m_enterable;  ///< Drawn, and with all eight neighbours.
    std::set<uint16_t> m_positions;
    std::vector<Grid> m_arrivals;
    std::vector<Grid> m_stops;
    std::vector<bool> m_reached = std::vector<bool>(WORLD_CELLS * WORLD_CELLS);
    std::vector<bool> m_quiet = std::vector<bool>(WORLD_CELLS * WORLD_CELLS);
};

}  // namespace

void addWorld(Atlas& atlas) {
    for (const Source& file : atlas.packer.loadAll("maps")) {
        if (file["filler"]) return World(atlas).build(file["filler"], file["beyond"]);
    }
    if (const auto blocks = atlas.section("blocks"); !blocks.empty())
        blocks.front().key.fail("the world needs a filler");
}

}  // namespace pack::maps
