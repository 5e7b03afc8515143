// What walkers, skills and windows ask about cells, ground and places.
#include "characters/actor/collide_protocol.h"
#include "engine/physics/queries.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/map.h"
#include "mapobjects/map_object.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

/// How much higher than a body a cell may lie.
constexpr float _height_gap = 0.5f;
/// The greatest step up, and the greatest step down that is no fall.
constexpr float GROUND_STEP = 1.0f;
// The plain height query casts from this far above the point to as far below it, 512 units in all.
constexpr float LINE_CAST_REACH = 256.0f;
constexpr float LEAST_CAST_RADIUS = 0.5f;
/// Of several grounds the one nearest to this far above the body counts.
constexpr float GROUND_PREFERENCE = 0.2f;
constexpr float FARTHEST_GROUND = 65536.0f;
// Hits after the first 32 are not compared, so a nearer ground among them would be missed.
constexpr size_t MOST_GROUND_HITS = 32;
constexpr float WALK_TEST_STEP = 0.1f;

/// Whether `accepts` holds for every cell that a circle touches; they are asked row by row.
template <class Accepts>
bool allTouchedCells(const Vec3& pos, float r, Accepts accepts) {
    // These corners span the square of cells around the circle. A corner cell may lie in the
    // square without being touched, so collide decides below, and accepts is asked only about
    // cells that pass it.
    const Grid low(pos - Vec3(r, 0.0f, r));
    const Grid high(pos + Vec3(r, 0.0f, r));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (Grid(x, y).collide(pos, r) && !accepts(Grid(x, y))) return false;
        }
    }
    return true;
}

// Registered positions and the warp places in the floor data are both looked up under this key, so
// writers and readers must build it here to meet.
constexpr MulId placeId(uint8_t type, uint32_t number) {
    return MulId::Id(CMap::ONE_ROOM, type, number);
}

}  // namespace

// Takes world cells and subtracts the map's offset for the bounds test. A cell outside is only
// logged; the result is still whatever Item gives for it. Without a map the width is 0 and the
// grid is not asked.
t_Grid CMap::getGrid(Grid g) const {
    if (width() > 0 && !m_grids->contains(g.x - m_oftGx, g.y - m_oftGy)) log::error("grid error!");
    return Item(g.x, g.y);
}

t_Grid CMap::getGrid(const Vec3& pos) const {
    // Truncated toward zero, unlike `Grid(pos)`.
    return getGrid(Grid(saturate<int16_t>(pos.x * Grid::SIZE_INV), saturate<int16_t>(pos.z * Grid::SIZE_INV)));
}

// Walks the array without its outermost ring and keys each chosen cell by row * 256 + column, so
// row 2, column 5 becomes 517. These are array indices, without the map's offset. The key splits
// back into row and column only while columns stay below 256.
std::map<uint32_t, t_Grid> CMap::enumrateGrids(const DlSelectGrid& select) const {
    std::map<uint32_t, t_Grid> chosen;
    for (int row = 1; row < height() - 1; ++row) {
        for (int column = 1; column < width() - 1; ++column) {
            if (select(m_grids->at(column, row))) chosen[row * 256 + column] = m_grids->at(column, row);
        }
    }
    return chosen;
}

std::vector<Grid> CMap::getPath(IHaveEnter& mover, Grid start, Grid goal) {
    return m_astarNodeMgr.getPath(mover, start, goal);
}

bool CMap::getHeight(float& h, const Vec3& pos) const {
    const Vec3 reach(0.0f, LINE_CAST_REACH, 0.0f);
    const auto hit = engine::physics::lineCast(pos + reach, pos - reach, e_Layer::GroundCollision);
    // On a miss the caller still gets a usable height, its own, and must read the return value to
    // tell the cases apart.
    h = hit ? hit->point.y : pos.y;
    return hit.has_value();
}

bool CMap::getHeight(float& h, const Vec3& pos, float radius, float yoffset) const {
    const float wanted = pos.y + GROUND_PREFERENCE;
    radius = std::max(radius, LEAST_CAST_RADIUS);
    engine::physics::sphereCastAll(Vec3(pos.x, pos.y + radius + yoffset, pos.z), radius, engine::VEC3_DOWN,
                                   engine::physics::UNLIMITED, e_Layer::GroundCollision, rhs);
    h = pos.y;
    float nearest = FARTHEST_GROUND;
    for (const auto& hit : std::span(rhs).first(std::min(rhs.size(), MOST_GROUND_HITS))) {
        if (const float distance = std::abs(hit.point.y - wanted); distance < nearest) {
            nearest = distance;
            h = hit.point.y;
        }
    }
    return !rhs.empty();
}

bool CMap::getHeight(Vec3& pos, float radius, float yoffset) const {
    // The copy keeps the input steady while the result is written into pos.y.
    return getHeight(pos.y, Vec3(pos), radius, yoffset);
}

// For a walker at height 5, ground from 4 to 6 gives True with h on the ground, lower ground gives
// Drop with h back at 5, and higher ground gives False. A flier gets the higher of ground and own
// height and never drops. The cast starts one step up so that a ledge within reach can be found.
e_CheckGround CMap::checkGround(float& h, IHaveEnter& obj, const Vec3& pos, float r) const {
    const Vec3 at = pos;  // `h` may be the caller's `pos.y`.
    const bool flies = obj.isAir();
    const bool hasGround = getHeight(h, at, r, GROUND_STEP);
    e_CheckGround result = e_CheckGround::True;
    if (flies) {
        h = std::max(h, at.y);
    } else if (!hasGround) {
        // Leaves before the cells are asked, so a hole is reported even where they would refuse
        // the body.
        return e_CheckGround::DropHole;
    } else if (h < at.y - GROUND_STEP) {
        h = at.y;
        result = e_CheckGround::Drop;
    } else if (h > at.y + GROUND_STEP) {
        return e_CheckGround::False;
    }
    // The cells have the last word: a refusal turns both True and Drop into False.
    return checkGrid(obj, at, r) ? result : e_CheckGround::False;
}

bool CMap::checkGrid(IHaveEnter& obj, const Vec3& pos, float r) const {
    return width() > 0 && allTouchedCells(pos, r, [&](Grid g) {
               return obj.isEnter(g, pos.y) && Grid::SIZE * getGrid(g).height() <= pos.y + _height_gap;
           });
}

// Tests the straight way in steps of 0.1 until the target is within range. With 0.35 to go and a
// range of 0.1, it tests at about 0.35, 0.25, 0.15 and 0.05 from the target. A mover already in
// range passes untested. Drop does not stop the walk, and the ground heights found are discarded.
bool CMap::checkGrid(IHaveEnter& obj, const Vec3& posTo, Vec3 pos, float radius, float range) const {
    float left = length(posTo - pos);
    if (left < range) return true;
    const Vec3 step = left > 0.0f ? (posTo - pos) / left * WALK_TEST_STEP : Vec3();
    while (true) {
        float h = 0.0f;
        const e_CheckGround ground = checkGround(h, obj, pos, radius);
        if (ground == e_CheckGround::False || ground == e_CheckGround::DropHole) return false;
        // Written as a negation so that a distance that is not a number ends the loop too.
        if (!(left >= range)) return true;
        pos += step;
        left -= WALK_TEST_STEP;
    }
}

// Asks no mover, only the cells: each must be inside the map, not solid and no higher than the
// starting cell. Lower cells pass. Unlike the other tests, this one compares levels and grants no
// height tolerance.
bool CMap::checkGrid(const Vec3& begin, const Vec3& end, float r) const {
    const auto isInside = [this](Grid g) { return m_grids->contains(g.x - m_oftGx, g.y - m_oftGy); };
    const Grid start(begin);
    if (!isInside(start)) return false;
    const int startLevel = Item(start.x, start.y).height();
    const auto isFree = [&](Grid g) {
        const t_Grid cell = Item(g.x, g.y);
        const bool isSolid =
            cell.m_type >= t_Room::GRID_TYPE_CANNOT_ENTER && cell.m_type <= t_Room::GRID_TYPE_FIXED_LAST;
        return isInside(g) && !isSolid && cell.height() <= startLevel;
    };

    const Vec3 way = engine::flattened(end - begin);
    const float distance = length(way);
    // Circles are set one radius apart from the beginning on: distance 4 and radius 1 give centres
    // at 0, 1, 2 and 3. A radius of zero or less tests the beginning alone.
    const int steps = r > 0.0f ? std::max(1, saturate(distance / r)) : 1;
    const Vec3 step = distance > 0.0f ? way * r / distance : Vec3();
    for (int i = 0; i < steps; ++i) {
        if (!allTouchedCells(begin + static_cast<float>(i) * step, r, isFree)) return false;
    }
    return true;
}

std::vector<CMap::Sighting> CMap::objectsInFront(const Vec3& pos, int bodyAng, float cosSweep, float len) const {
    const CArea* current = getArea();
    if (!current || !current->areamesh()) return {};
    const Vec3 ahead = Angle::LookVector(bodyAng);
    std::vector<Sighting> seen;
    for (IMapObject* object : current->areamesh()->mapObjects()) {
        const Vec3 toObject = engine::flattened(object->position() - pos);
        const float squared = engine::lengthSquared(toObject);
        // Multiplying the cosine by the distance avoids a division by zero: an object exactly at
        // pos passes as 0 >= 0 if len is not zero. The squared distance goes into the result,
        // which is not sorted.
        if (squared < len * len && dot(ahead, toObject) >= std::sqrt(squared) * cosSweep) {
            seen.push_back({object, squared});
        }
    }
    return seen;
}

void CMap::registPosition(uint8_t type, uint16_t posId, const Vec3& position, int dir, int area) {
    // A second registration under the same type and number replaces the first.
    m_dcPosition[placeId(type, posId)] = {position, dir, area};
}

// Leaves found untouched on failure; getPosition relies on this to return a default place at the
// origin.
bool CMap::tryGetPosition(uint8_t type, uint16_t posId, t_RegistPosition& found) const {
    const auto entry = m_dcPosition.find(placeId(type, posId));
    if (entry != m_dcPosition.end()) found = entry->second;
    return entry != m_dcPosition.end();
}

t_RegistPosition CMap::getPosition(uint8_t type, uint16_t posId) const {
    t_RegistPosition found;
    if (!tryGetPosition(type, posId, found)) log::error("can't find positon:{}", placeId(type, posId));
    return found;
}

// The outputs are cleared first, so each failure leaves a zero position and an empty id. Number 0
// means the current dungeon's own place; elsewhere it is looked up as it stands, except in an
// event scene, which returns empty without an error.
MulId CMap::getWarpoutPosition(Vec3& pos, uint8_t& dir, uint8_t type, uint32_t warpId) const {
    pos = {};
    dir = 0;
    if (warpId == 0) {
        if (m_eMapState == e_MapState::Dungeon) {
            warpId = m_noDugeon;
        } else if (CEventScene::Instance()) {
            return {};
        }
    }
    const t_FloorData* place = getFloorData(placeId(type, warpId));
    if (!place) {
        log::error("can't find warp out position:{}", placeId(type, warpId));
        return {};
    }
    pos = Grid::grid2pos(place->m_x, place->m_y);
    dir = place->m_dir % Dir::Num;
    // The place is stored in world cells, so dividing by the block size gives the world block to
    // load.
    return MulId(WORLD, place->m_x / t_Room::BLOCK_CELLS, place->m_y / t_Room::BLOCK_CELLS);
}

}  // namespace brisel
