// The layout of a floor: its rectangles, the rooms in them and which of them are joined.
#include "map/generator/map_generator.h"

#include "core/maths/br_random.h"
#include "core/maths/dir.h"
#include "map/floor_data.h"
#include "map/map.h"

namespace brisel {
namespace {

/// One in so many rectangles stays whole, and one in so many cells along a boundary adds a further road.
constexpr int RARE_CHANCE = 64;
/// A template is this much larger than the difference of its floor's inclusive bounds.
constexpr int TEMPLATE_RIM = 3;

}  // namespace

CMapGenerator::CMapGenerator(BrRandom& random, bool bGrid) : m_bGrid(bGrid), m_grids(alloc(0, 0)), m_random(&random) {}

std::shared_ptr<CellArray> CMapGenerator::alloc(int width, int height) {
    return std::make_shared<CellArray>(width, height);
}

void CMapGenerator::clear() {
    // The layout calls append to these lists and count areas on from m_nArea, so a generator that
    // is used again has to be cleared first.
    m_lstRect.clear();
    m_lstRoom.clear();
    m_lstCouple.clear();
    m_dcRoomInfo.clear();
    // Puts a new array in place instead of wiping the old one, so whoever holds sharedGrids()
    // keeps the old cells.
    m_grids = alloc(0, 0);
    m_nArea = 0;
}

/// Refuses a size that only damaged data asks for, before anything of that size is allocated.
bool CMapGenerator::setSize(int width, int height) {
    if (width > LONGEST_SIDE || height > LONGEST_SIDE) {
        log::error("floor is too large:({},{})", width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    return true;
}

int CMapGenerator::create(int width, int height, bool isLastLevel) {
    if (!setSize(width, height)) return BAD_DATA;
    // The bounds are inclusive, so a floor 40 cells wide runs from 0 to 39.
    rectSplit(rectAdd(-1, {0, 0, width - 1, height - 1}));
    makeRooms();
    coupleMore();
    return m_bGrid ? build({.isLastLevel = isLastLevel}) : DONE;
}

int CMapGenerator::create(const t_Floor& tFloor, bool isLastLevel) {
    if (!CMap::Instance()) {
        return NO_MAP;
    }
    if (!layOut(tFloor)) {
        return BAD_DATA;
    }
    // Rectangles for which the record names no room get one of random size here; planRoad
    // dereferences the room index of both its rectangles.
    makeRooms();
    if (!setSize(tFloor.m_width, tFloor.m_height)) return BAD_DATA;
    return m_bGrid ? build({tFloor.m_enterId, tFloor.m_exitId, isLastLevel}) : DONE;
}

// Rectangles go first because couples and rooms find them by id. An unknown rectangle in a couple
// or an unknown template fails the floor, while room data for an unknown rectangle is skipped.
bool CMapGenerator::layOut(const t_Floor& tFloor) {
    for (const t_RoomRect& rect : tFloor.m_aRect) {
        rectAdd(static_cast<int8_t>(rect.m_id), {rect.m_lx, rect.m_ly, rect.m_hx, rect.m_hy});
    }
    for (const t_RoomCouple& couple : tFloor.m_aCouple) {
        const auto rect0 = findRect(couple.m_idRect0);
        const auto rect1 = findRect(couple.m_idRect1);
        if (!rect0 || !rect1) {
            return false;
        }
        coupleAdd(couple.m_v_or_h, *rect0, *rect1);
    }

    const CMap& map = *CMap::Instance();
    for (const t_RoomData& data : tFloor.m_aRoomData) {
        const auto rect = findRect(data.m_idRect);
        if (!rect) {
            continue;
        }
        const t_Room* plan = data.m_mRoom != 0 ? map.findRoom(data.m_mRoom) : nullptr;
        if (data.m_mRoom != 0 && !plan) {
            log::error("can't find room {}", MulId(data.m_mRoom));
            return false;
        }
        // A template 10 cells wide has 8 floor cells between its walls, so its inclusive bounds
        // differ by 7. The reference holds until the next room is appended.
        t_RoomInfo& room = plan
                               ? makeRoom(m_lstRect[*rect], plan->m_width - TEMPLATE_RIM, plan->m_height - TEMPLATE_RIM)
                               : makeRoom(m_lstRect[*rect], 0, 0);
        room.m_room = plan;
        if (data.m_mPop != 0) {
            room.m_popdata = map.findPopData(data.m_mPop);
        }
    }
    return true;
}

// Searches from the back, so among equal ids the rectangle added last is found. Ids are compared
// as int8_t, the way layOut stores them: 200 becomes -56 on both sides and still matches.
std::optional<size_t> CMapGenerator::findRect(uint8_t id) const {
    for (size_t i = m_lstRect.size(); i-- > 0;) {
        if (m_lstRect[i].m_id == static_cast<int8_t>(id)) {
            return i;
        }
    }
    log::error("can't find rect={}", id);
    return std::nullopt;
}

size_t CMapGenerator::rectAdd(int8_t id, const GridRect& bounds) {
    t_Rect rect;
    rect.m_id = id;
    rect.m_rect = bounds;
    m_lstRect.push_back(rect);
    return m_lstRect.size() - 1;
}

void CMapGenerator::coupleAdd(int v_or_h, size_t rect0, size_t rect1) {
    m_lstCouple.push_back({v_or_h, rect0, rect1});
}

// Cuts a rectangle in two, recurses into the low part and loops on the high one. The low part
// keeps its flags while the added one starts with clear flags, so after a cut by column the
// eastern part may be cut by row again. Indexes stay valid throughout because rectangles are only
// appended.
void CMapGenerator::rectSplit(size_t rect) {
    while (true) {
        // Drawn on every pass, even for a rectangle that can't be cut any more; skipping it would
        // shift all later draws.
        const bool staysWhole = m_random->Range(0, RARE_CHANCE) == 0;
        const GridRect bounds = m_lstRect[rect].m_rect;
        m_lstRect[rect].m_done_split_v |= staysWhole || bounds.height() <= 2 * MINIMUM_RECT_SIZE;
        m_lstRect[rect].m_done_split_h |= staysWhole || bounds.width() <= 2 * MINIMUM_RECT_SIZE;
        if (m_lstRect[rect].m_done_split_v && m_lstRect[rect].m_done_split_h) {
            return;
        }

        const size_t added = rectAdd(-1, bounds);
        // Taken after rectAdd, whose push_back may move the whole list.
        t_Rect& low = m_lstRect[rect];
        t_Rect& high = m_lstRect[added];
        if (!low.m_done_split_v) {
            // For rows 0 to 39 this gives 8 to 30, so either part spans at least
            // MINIMUM_RECT_SIZE.
            const int row = m_random->Range(bounds.m_ly + MINIMUM_RECT_SIZE, bounds.m_hy - MINIMUM_RECT_SIZE);
            low.m_rect.m_hy = high.m_rect.m_ly = row;
            // Marking both parts keeps the shared row an edge of these two entries: later cuts of
            // either go by column. The couple therefore stays true, and planRoad can run its road
            // along that row.
            low.m_done_split_v = high.m_done_split_v = true;
            coupleAdd(COUPLE_VERTICAL, rect, added);
        } else {
            const int column = m_random->Range(bounds.m_lx + MINIMUM_RECT_SIZE, bounds.m_hx - MINIMUM_RECT_SIZE);
            low.m_rect.m_hx = high.m_rect.m_lx = column;
            low.m_done_split_h = high.m_done_split_h = true;
            coupleAdd(COUPLE_HORIZONAL, rect, added);
        }
        rectSplit(rect);
        rect = added;
    }
}

void CMapGenerator::makeRooms() {
    for (t_Rect& rect : m_lstRect) {
        if (!rect.m_roominfo) {
            makeRoom(rect, 0, 0);
        }
    }
}

t_RoomInfo& CMapGenerator::makeRoom(t_Rect& rect, int w, int h) {
    const GridRect& bounds = rect.m_rect;
    // A size of zero asks for a random one, which costs two more draws than a given size.
    if (w == 0 || h == 0) {
        w = m_random->Range(MINIMUM_ROOM_SIZE, bounds.width() - 2 * MARGIN_BETWEEN_RECT_ROOM + 1);
        h = m_random->Range(MINIMUM_ROOM_SIZE, bounds.height() - 2 * MARGIN_BETWEEN_RECT_ROOM + 1);
    }
    // With bounds 0 to 20 and w = 10 this gives 2 to 8, so the floor ends at 18 at the latest and
    // its wall at 19. Column 20, where roads run, stays free.
    const int lx = m_random->Range(bounds.m_lx + MARGIN_BETWEEN_RECT_ROOM, bounds.m_hx - w - 1);
    const int ly = m_random->Range(bounds.m_ly + MARGIN_BETWEEN_RECT_ROOM, bounds.m_hy - h - 1);
    return roomAdd(rect, {lx, ly, lx + w, ly + h});
}

t_RoomInfo& CMapGenerator::roomAdd(t_Rect& rect, const GridRect& floor) {
    rect.m_roominfo = m_lstRoom.size();
    t_RoomInfo& room = m_lstRoom.emplace_back();
    room.m_id = rect.m_id;
    room.m_rect = floor;
    return room;
}

// Notes for each cell which rectangle owns it, then looks for neighbours with different owners. A
// long boundary thus has more chances of a further road, and a pair that is already joined may be
// coupled again.
void CMapGenerator::coupleMore() {
    std::vector<uint32_t> owners(static_cast<size_t>(m_width) * m_height);
    const auto owner = [&](int x, int y) -> uint32_t& { return owners[static_cast<size_t>(y) * m_width + x]; };
    for (uint32_t i = 0; i < m_lstRect.size(); ++i) {
        const GridRect& bounds = m_lstRect[i].m_rect;
        // The upper bounds are left out, so a shared row or column belongs to the northern or
        // eastern rectangle.
        for (int y = bounds.m_ly; y < bounds.m_hy; ++y) {
            for (int x = bounds.m_lx; x < bounds.m_hx; ++x) {
                owner(x, y) = i;
            }
        }
    }

    // The last row and column have no owner. At width 40 the owned columns are 0 to 38, so x stops
    // at 37 and x + 1 still has an owner.
    for (int x = 0; x < m_width - 2; ++x) {
        for (int y = 0; y < m_height - 2; ++y) {
            if (owner(x, y) != owner(x, y + 1) && m_random->Range(0, RARE_CHANCE) == 0) {
                coupleAdd(COUPLE_VERTICAL, owner(x, y), owner(x, y + 1));
            }
            if (owner(x, y) != owner(x + 1, y) && m_random->Range(0, RARE_CHANCE) == 0) {
                coupleAdd(COUPLE_HORIZONAL, owner(x, y), owner(x + 1, y));
            }
        }
    }
}

// Looks the room up by area number, so it finds only rooms that buildRoom has entered; an unknown
// number gives the zero vector.
Vec3 CMapGenerator::getEntrancePosition(uint8_t no, uint8_t dir) const {
    const auto found = m_dcRoomInfo.find(no);
    if (found == m_dcRoomInfo.end()) {
        log::error("can't find room:{}", no);
        return Vec3(0.0f);
    }

    const GridRect& room = found->second.m_rect;
    if (dir <= Dir::West) {
        // The floor cells along that side, from its west or south end.
        const GridRect side{dir == Dir::East ? room.m_hx : room.m_lx, dir == Dir::North ? room.m_hy : room.m_ly,
                            dir == Dir::West ? room.m_lx : room.m_hx, dir == Dir::South ? room.m_ly : room.m_hy};
        // One of the two loops runs just once: for the north side of a room with x 5 to 12 and y 3
        // to 9, y is 9 and x goes from 5 to 12.
        for (int y = side.m_ly; y <= side.m_hy; ++y) {
            for (int x = side.m_lx; x <= side.m_hx; ++x) {
                const uint8_t type = m_grids->get(x + Dir::dx[dir], y + Dir::dy[dir]).m_type;
                if (type != t_Room::GRID_TYPE_NONE && !t_Grid::checkWall(type)) {
                    return Grid::grid2pos(x, y);
                }
            }
        }
    }
    return Grid::grid2pos((room.m_lx + room.m_hx) / 2, (room.m_ly + room.m_hy) / 2);
}

}  // namespace brisel
