// Room templates, and the dungeon floors that are made of them.
#include <algorithm>
#include <sstream>

#include "core/maths/dir.h"
#include "map/cell.h"
#include "map/generator/map_generator.h"
#include "pack/maps/maps.h"

namespace pack::maps {
namespace {

using brisel::CMapGenerator;
using brisel::Dir;
using brisel::t_Floor;

// Applies to rooms that a layout places; readRoom itself sets no such limit.
constexpr int LEAST_ROOM_SIDE = 5;
constexpr int LEAST_RANDOM_FLOOR_SIDE = 10;
/// The shortest road between two rooms.
constexpr int ROAD_CELLS = 2;
/// What the save file has visit marks for.
constexpr size_t MOST_AREAS = 32;
/// No monster appears within this many cells of a passage, where the hero comes in and the game saves: out of the
/// reach of its blows when he lands. A small room leaves its monsters little more than its middle.
constexpr int QUIET_ROOM_RADIUS = 3;

// The y axis points north, so row 0 is the south wall. Corners count as West or East because x is
// tested first: in a room 10 by 8, (0, 0) gives West, (4, 0) gives South and (4, 4) gives nothing.
std::optional<int> sideOfRing(const t_Room& room, int x, int y) {
    if (x == 0 || x == room.m_width - 1) return x == 0 ? Dir::West : Dir::East;
    if (y == 0 || y == room.m_height - 1) return y == 0 ? Dir::South : Dir::North;
    return std::nullopt;
}

/// A passage in the picture becomes the door of its side, and the cell itself a wall until a road ends there.
void takeDoor(t_Room& room, int x, int y, const Source& source) {
    const auto side = sideOfRing(room, x, y);
    // An inner cell has no side. The empty optional equals neither direction, so alongX is false,
    // and the test below turns the cell down before *side is read.
    const bool alongX = side == Dir::North || side == Dir::South;
    const auto along = static_cast<uint8_t>(alongX ? x : y);
    // sideOfRing gives corners to West or East, so a corner shows itself by its y: in a room 8
    // high, along is 0 or 7 there.
    if (!side || along == 0 || along == (alongX ? room.m_width : room.m_height) - 1) {
        source.fail("a passage must lie in a wall, and not in a corner");
    }
    brisel::t_GridData& cell = room.cell(x, y);
    if (cell.type == t_Room::GRID_TYPE_CHANGE_AREA_DOOR && cell.param.empty()) source.fail("a door needs its number");
    brisel::t_RoomDoor& door = room.m_aDoors[*side];
    // readRoom visits the cells by rising y and x, so the first passage of a side sets the lower
    // end and later ones move the upper end: passages at x 3, 4 and 5 give 3 to 5. This test has
    // to come before m_type is set below. Type and number end up as those of the last cell.
    if (door.m_type == t_Room::GRID_TYPE_NONE) door.m_min = along;
    door.m_max = along;
    door.m_type = std::exchange(cell.type, t_Room::GRID_TYPE_WALL0);
    door.m_param = std::exchange(cell.param, {});
    cell.flag = 0;
}

// Distances are compared as squares, so the quiet area is a disc: a cell 2 across and 2 up from a
// passage (8) is within the 9 allowed, one 3 across and 1 up (10) is not. Only plain floor
// changes; other types stay as drawn.
void quietAround(t_Room& room, const std::vector<Grid>& passages) {
    for (int y = 0; y < room.m_height; ++y) {
        for (int x = 0; x < room.m_width; ++x) {
            uint8_t& type = room.cell(x, y).type;
            const auto isNear = [&](Grid at) {
                return (at.x - x) * (at.x - x) + (at.y - y) * (at.y - y) <= QUIET_ROOM_RADIUS * QUIET_ROOM_RADIUS;
            };
            if (type == t_Room::GRID_TYPE_FLOOR && std::ranges::any_of(passages, isNear))
                type = t_Room::GRID_TYPE_CANNOT_POP;
        }
    }
}

t_Room readRoom(Atlas& atlas, const Source& key, const Source& source) {
    const Plan plan = Plan::read(source, atlas.legends, t_Room::FLOOR_TYPE_NORMAL);
    // The rectangle names its first and last cells, both included, hence the minus one.
    t_Room room =
        plan.cut(atlas.packer.declare("room", key), {0, 0, plan.width() - 1, plan.height() - 1}, 0, source.where());
    std::vector<Grid> passages;
    for (int y = 0; y < room.m_height; ++y) {
        for (int x = 0; x < room.m_width; ++x) {
            atlas.referFrom(plan.symbol({x, y}));
            brisel::t_GridData& cell = room.cell(x, y);
            const auto side = sideOfRing(room, x, y);
            if (cell.type >= t_Room::GRID_TYPE_CHANGE_AREA_TOP && cell.type <= t_Room::GRID_TYPE_CHANGE_AREA_LAST) {
                takeDoor(room, x, y, source);
                // takeDoor has just made the cell a wall, so the place must be noted here; the
                // room no longer tells it from other walls.
                passages.emplace_back(x, y);
            } else if (side && cell.type == t_Room::GRID_TYPE_ENTRANCE) {
                // An entrance in the ring looks into the room: one in the south wall gets North.
                // An entrance drawn further in keeps its flag and makes no quiet area.
                cell.flag = static_cast<uint8_t>(Dir::reverse[*side]);
                passages.emplace_back(x, y);
            }
        }
    }
    // Has to wait for the whole picture, since a passage in the north wall also quiets floor in
    // rows that were read before it.
    quietAround(room, passages);
    return room;
}

// Called when a layout places a room, so a template that no layout uses is not held to these
// rules.
void checkDungeonRoom(const t_Room& room, const Source& source) {
    if (std::min(room.m_width, room.m_height) < LEAST_ROOM_SIDE)
        source.fail("is smaller than {0} by {0}", LEAST_ROOM_SIDE);
    for (int y = 0; y < room.m_height; ++y) {
        for (int x = 0; x < room.m_width; ++x) {
            brisel::t_Grid cell;
            cell.set(room.cell(x, y), -1);
            const bool closesRing =
                cell.m_type >= t_Room::GRID_TYPE_CANNOT_ENTER || cell.m_type == t_Room::GRID_TYPE_ENTRANCE;
            if (sideOfRing(room, x, y) && !closesRing) source.fail("lacks a full ring of walls");
            if (cell.isWater() && cell.height() != -1) source.fail("has water that is not at level -1");
        }
    }
}

/// Lays the rooms of a fixed floor out on a coarse grid, each centred in its column and row.
class Layout {
public:
    Layout(Atlas& atlas, const Source& source) : m_atlas(atlas), m_source(source) {
        std::istringstream text(source.require("layout").text());
        // The text has its northern line first. Putting each new line in front makes y grow
        // northwards, as it does inside the rooms.
        for (std::string line; std::getline(text, line);) m_lines.insert(m_lines.begin(), line);
    }

    void fill(t_Floor& floor) {
        // Every room must be in before a position is asked for, because startOf depends on the
        // largest room of each column and row.
        for (const Grid at : roomsInListedOrder()) addRoom(floor, at);
        // INT16_MAX stands for a place past the last column, so startOf adds them all up: columns
        // 7 and 9 wide give 7 + 2 + 9 + 2 + 1 = 21 cells.
        floor.m_width = static_cast<uint16_t>(startOf(m_columns, INT16_MAX) + 1);
        floor.m_height = static_cast<uint16_t>(startOf(m_rows, INT16_MAX) + 1);
        // addRect casts the corners of its rectangles to a byte, so neither side may go past 255.
        if (std::max(floor.m_width, floor.m_height) > UINT8_MAX) m_source.fail("is too large");
        for (const Placed& placed : m_rooms) {
            addRect(floor, placed);
            // Looking only north and east finds each road once, from the room at its southern or
            // western end.
            addRoad(floor, placed, Dir::North);
            addRoad(floor, placed, Dir::East);
        }
        if (floor.m_aRect.size() + floor.m_aCouple.size() > MOST_AREAS)
            m_source.fail("has more than {} rooms and roads", MOST_AREAS);
        floor.m_enterId = static_cast<int8_t>(named(m_source.require("enter")).id);
        if (m_source["exit"]) floor.m_exitId = static_cast<int8_t>(named(m_source["exit"]).id);
    }

private:
    struct Placed {
        uint8_t id;
        Grid at;
        const t_Room* room;
    };
    /// The largest room of each column or row.
    using Extents = std::map<int, int>;

    char mark(Grid at) const {
        // Lines may differ in length, so a place past the end of its line or above the top one
        // reads as blank. Negative places are not tested: callers start from a room and step only
        // north or east.
        return at.y < std::ssize(m_lines) && at.x < std::ssize(m_lines[at.y]) ? m_lines[at.y][at.x] : ' ';
    }

    /// The order gives the rooms their area numbers, which must not change when the layout does.
    std::vector<Grid> roomsInListedOrder() const {
        // Even columns of even lines hold rooms, and the places between them hold roads: in "A-B"
        // the rooms are at x 0 and 2.
        std::vector<Grid> places;
        for (int y = 0; y < std::ssize(m_lines); y += 2) {
            for (int x = 0; x < std::ssize(m_lines[y]); x += 2) {
                if (mark({x, y}) != ' ') places.emplace_back(x, y);
            }
        }
        std::string listed;
        // Keys listed as B, A give "BA", so B sorts as 0 and A as 1. A mark that is not listed
        // yields npos and goes last. Equal marks keep their order, south to north and then west to
        // east.
        for (const Source::Entry& room : m_source["rooms"].entries()) listed += room.key.text();
        std::ranges::stable_sort(places, {}, [&](Grid at) { return listed.find(mark(at)); });
        return places;
    }

    static int startOf(const Extents& extents, int place) {
        int start = 0;
        for (const auto& [other, extent] : extents) start += other < place ? extent + ROAD_CELLS : 0;
        return start;
    }

    const Placed& named(const Source& name) const {
        const auto found = std::ranges::find_if(
            m_rooms, [&](const Placed& placed) { return std::string(1, mark(placed.at)) == name.text(); });
        if (found == m_rooms.end()) name.fail("the layout has no room {}", name.text());
        return *found;
    }

    void addRoom(t_Floor& floor, Grid at) {
        const Source entry = m_source.require("rooms").require(std::string(1, mark(at)));
        if (entry.isMap()) entry.allowKeys({"room", "spawns"});
        brisel::t_RoomData& data = floor.m_aRoomData.emplace_back();
        // The id is the room's index in m_rooms, so it must be taken before the push_back below.
        // The rectangle and the roads of the room use the same id.
        data.m_idRect = static_cast<uint8_t>(m_rooms.size());
        data.m_mRoom = (entry.isMap() ? entry.require("room") : entry).id();
        // Spawns named in the entry win, then those the template has under its own id, then the
        // default.
        data.m_mPop = entry.isMap() && entry["spawns"]  ? m_atlas.packer.refer("spawn", entry["spawns"])
                      : m_atlas.hasSpawns(data.m_mRoom) ? data.m_mRoom
                                                        : brisel::t_PopData::DEFAULT_ID;

        // Only templates already in the file are found, so addRooms has to run before addFloors.
        // Placed keeps a pointer into m_aRoom, which therefore must not grow until fill is done.
        const auto room =
            std::ranges::find_if(m_atlas.file.m_aRoom, [&](const t_Room& r) { return r.m_mId == data.m_mRoom; });
        if (room == m_atlas.file.m_aRoom.end()) entry.fail("there is no room {}", idText(data.m_mRoom));
        checkDungeonRoom(*room, entry);
        m_rooms.push_back({data.m_idRect, at, &*room});
        m_columns[at.x] = std::max<int>(m_columns[at.x], room->m_width);
        m_rows[at.y] = std::max<int>(m_rows[at.y], room->m_height);
    }

    /// A rectangle one cell larger all round leaves the generator no choice of where the room lies.
    void addRect(t_Floor& floor, const Placed& placed) {
        brisel::t_RoomRect& rect = floor.m_aRect.emplace_back();
        rect.m_id = placed.id;
        // In a column that starts at 0 and is 9 wide, a room 5 wide gets m_lx = (9 - 5) / 2 = 2
        // and m_hx = 2 + 5 + 1 = 8, and fills 3 to 7. If the difference is odd, the spare cell is
        // left on the east or north side.
        rect.m_lx =
            static_cast<uint8_t>(startOf(m_columns, placed.at.x) + (m_columns[placed.at.x] - placed.room->m_width) / 2);
        rect.m_ly =
            static_cast<uint8_t>(startOf(m_rows, placed.at.y) + (m_rows[placed.at.y] - placed.room->m_height) / 2);
        rect.m_hx = static_cast<uint8_t>(rect.m_lx + placed.room->m_width + 1);
        rect.m_hy = static_cast<uint8_t>(rect.m_ly + placed.room->m_height + 1);
    }

    void addRoad(t_Floor& floor, const Placed& from, int dir) {
        const Grid between = stepFrom(from.at, dir);
        // Each direction has its own mark, so a '-' north of a room joins nothing.
        if (mark(between) != (dir == Dir::North ? '|' : '-')) return;
        const auto to = std::ranges::find(m_rooms, stepFrom(between, dir), &Placed::at);
        if (to == m_rooms.end()) m_source["layout"].fail("a road from {} leads nowhere", mark(from.at));
        // The passages must face each other: "A-B" needs one in the east wall of A and one in the
        // west wall of B.
        if (from.room->m_aDoors[dir].m_type == 0 || to->room->m_aDoors[Dir::reverse[dir]].m_type == 0) {
            m_source["layout"].fail("the road between {} and {} needs a passage in both rooms", mark(from.at),
                                    mark(to->at));
        }
        brisel::t_RoomCouple& couple = floor.m_aCouple.emplace_back();
        couple.m_v_or_h = dir == Dir::North ? CMapGenerator::COUPLE_VERTICAL : CMapGenerator::COUPLE_HORIZONAL;
        couple.m_idRect0 = from.id;
        couple.m_idRect1 = to->id;
    }

    Atlas& m_atlas;
    Source m_source;
    std::vector<std::string> m_lines;  ///< The southernmost first.
    std::vector<Placed> m_rooms;
    Extents m_columns;
    Extents m_rows;
};

t_Floor readFloor(Atlas& atlas, const Source& key, const Source& source) {
    t_Floor floor;
    floor.m_mId = atlas.packer.declare("floor", key);
    floor.m_bAuto = source.has("random");
    floor.m_seed = source.get<uint32_t>("seed", floor.m_bAuto ? 0 : 1);
    if (floor.m_bAuto) {
        // A random floor takes just its size and seed from the source; its lists of rooms and
        // roads stay as t_Floor starts them.
        source.allowKeys({"random", "seed"});
        const auto size = source["random"].items(2);
        floor.m_width = static_cast<uint16_t>(size[0].integerIn(LEAST_RANDOM_FLOOR_SIDE, UINT8_MAX));
        floor.m_height = static_cast<uint16_t>(size[1].integerIn(LEAST_RANDOM_FLOOR_SIDE, UINT8_MAX));
    } else {
        source.allowKeys({"layout", "rooms", "enter", "exit", "roadSpawns", "seed"});
        if (source["roadSpawns"]) floor.m_mPop = atlas.packer.refer("spawn", source["roadSpawns"]);
        Layout(atlas, source).fill(floor);
    }
    return floor;
}

}  // namespace

void addRooms(Atlas& atlas) {
    for (const auto& [key, source] : atlas.section("rooms")) {
        // The room is added once it is read in full, so one that throws leaves nothing in m_aRoom.
        atlas.packer.attempt([&] { atlas.file.m_aRoom.push_back(readRoom(atlas, key, source)); });
    }
}

void addFloors(Atlas& atlas) {
    for (const auto& [key, source] : atlas.section("floors")) {
        atlas.packer.attempt([&] { atlas.file.m_aFloor.push_back(readFloor(atlas, key, source)); });
    }
}

}  // namespace pack::maps
