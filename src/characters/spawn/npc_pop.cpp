#include "characters/spawn/npc_pop.h"

#include <algorithm>

#include "characters/monster/npc.h"
#include "characters/player/player.h"
#include "characters/spawn/npc_pop_ctrl.h"
#include "characters/task/char_mgr.h"
#include "core/maths/angle.h"
#include "core/records/uid.h"
#include "core/save/floor_save_data.h"
#include "engine/maths/random.h"
#include "items/catalogue/item_src_mgr.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr int SPAWN_TRIES = 1024;
constexpr int SPIRAL_LEGS = 513;
/// Of a close blow, the hero's and the monster's bodies included; a shot reaches farther, and is kept off only where
/// the area has room out of its sight.
constexpr float REACH_OF_BLOWS = 2.0f * Grid::SIZE;

/// A random column or row that keeps clear of the area's edges.
int randomInside(int low, int size) {
    constexpr int MARGIN = 2;
    if (size >= 2 * MARGIN) return low + MARGIN + engine::randomRange(0, size - 2 * MARGIN + 1);
    log::error("rect is too narrow.");
    return low + engine::randomRange(0, std::max(size, 0));
}

t_Grid cellAt(Grid grid) {
    return CMap::Instance()->Item(grid.x, grid.y);
}

bool isPlainFloor(const t_Grid& cell) {
    return cell.m_type == CellCodes::GRID_TYPE_FLOOR && !cell.isDrop();
}

Vec3 centerOf(Grid grid) {
    return grid.getPosition(static_cast<float>(cellAt(grid).height()) * Grid::SIZE);
}

bool hasRoomAt(CNpc& npc, Grid grid) {
    Vec3 center = centerOf(grid);
    return npc.canStandAt(center);
}

bool isValidGround(CNpc& npc, Grid grid) {
    const t_Grid cell = cellAt(grid);
    return cell.m_type >= CellCodes::GRID_TYPE_FLOOR && cell.m_type <= CellCodes::GRID_TYPE_SLOPE && !cell.isDrop() &&
           cell.isArea(static_cast<uint8_t>(CMap::Instance()->area())) && hasRoomAt(npc, grid);
}

/// The first valid cell on a square spiral around the monster.
std::optional<Grid> findValidGround(CNpc& npc) {
    static constexpr Grid STEPS[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    Grid grid(npc.position());
    if (isValidGround(npc, grid)) return grid;
    for (int leg = 0; leg < SPIRAL_LEGS; ++leg) {
        for (int left = leg / 2 + 1; left > 0; --left) {
            grid = {grid.x + STEPS[leg % 4].x, grid.y + STEPS[leg % 4].y};
            if (isValidGround(npc, grid)) return grid;
        }
    }
    return std::nullopt;
}

}  // namespace

CNpcPop::CNpcPop(const t_NpcPop& entry, CNpcPopCtrl& ctrl, std::shared_ptr<t_PopSaveData> save, size_t index)
    : m_cCtrl(&ctrl), m_area(ctrl.area()), m_tSaveData(std::move(save)), m_idx(index) {
    m_hasStatus = initialize(entry.m_mId, entry.m_level);
    if (entry.m_num == 0) {
        m_maxPop = 1;
        m_noPopPos = entry.m_repop;
    } else if (entry.m_repop != 0) {
        m_maxPop = entry.m_num;
        m_tmRepop = entry.m_repop;
    } else {
        m_maxPop = entry.m_num - m_tSaveData->m_aNpcKilledNum[m_idx];
    }
    if (const CItemSrcMgr* items = CItemSrcMgr::Instance()) m_drop = items->findDrop(entry.m_mDrop);
}

bool CNpcPop::initialize(uint32_t mNpcId, uint16_t level) {
    if (m_cStatus.initialize(mNpcId, level) != 0) return false;
    m_rect = m_area->areamesh()->gridRect();
    return true;
}

int CNpcPop::pop(bool first) {
    if (isFull()) return 0;
    int heading = engine::randomRange(0, Angle::PI2 - 1);
    if (!m_hasStatus) return NO_RECORD;

    CPlayer* player = currentPlayer();
    const uint64_t uid = UID::create();
    const std::optional<Vec3> fixed = fixedPosition();
    if (fixed && player) heading = Angle::Atan(player->position() - *fixed);
    const Grid middle((m_rect.m_lx + m_rect.m_hx) / 2, (m_rect.m_ly + m_rect.m_hy) / 2);

    auto* npc = dynamic_cast<CNpc*>(CCharMgr::Instance()->create(
        e_ObjectType::Npc, uid, fixed.value_or(middle.position()), m_area->no(), m_cStatus.id()));
    if (!npc || npc->initialize(shared_from_this(), m_cStatus) != 0) return SET_UP_FAILED;
    const Vec3 place = fixed ? *fixed : randomPosition(*npc);
    npc->initialize(m_area->no(), e_Relation::Enemy, uid, place.x, place.z, heading);
    // Mend: its set-up looks for the hero from the middle of the area, where it was made; it looks again from where it
    // stands, or a monster set down out of his sight would come for him at once.
    if (!fixed) npc->change(e_AIMode::Stand);
    m_dicNpc.push_back(npc);

    if (!first) npc->repop();
    if (npc->isLockable() && player && player->targetUID() == 0) player->ai().searchLockableEnemy(true);
    return 1;
}

std::optional<Vec3> CNpcPop::fixedPosition() const {
    t_RegistPosition found;
    if (m_noPopPos == 0 || !CMap::Instance()->tryGetPosition(CellCodes::GRID_TYPE_EVENT_POS, m_noPopPos, found)) {
        return std::nullopt;
    }
    return found.position;
}

// Mend: a slot fills as the hero comes into its area, and a monster set down anywhere on the floor could stand beside
// him, at the stairs or the door he came by, and strike before he has seen it. A cell of the area's own in its sight
// of him (as far as it notices him or can strike him from) is taken only when there is no other, and then one out of
// the reach of a close blow, or else the one farthest from him.
Vec3 CNpcPop::randomPosition(const CNpc& npc) const {
    const CPlayer* player = currentPlayer();
    const bool isHeroHere = player && player->area() == m_area->no();
    const float noticed = std::max(npc.hateRange(), npc.rangeMax());
    Grid grid;
    std::optional<Grid> onFloor, outOfReach;
    for (int attempt = 0; attempt < SPAWN_TRIES; ++attempt) {
        grid.x = randomInside(m_rect.m_lx, m_rect.width());
        grid.y = randomInside(m_rect.m_ly, m_rect.height());
        if (!isPlainFloor(cellAt(grid))) continue;
        if (!isHeroHere) return grid.position();
        onFloor = grid;
        // A road's rectangle may take in a room beside it, where the hero cannot reach.
        if (!cellAt(grid).isArea(static_cast<uint8_t>(m_area->no()))) continue;
        if (awayFrom(*player, grid) > noticed) return grid.position();
        if (!outOfReach && awayFrom(*player, grid) >= REACH_OF_BLOWS) outOfReach = grid;
    }
    if (outOfReach) return outOfReach->position();
    if (onFloor) return farthestFrom(*player, &npc).value_or(*onFloor).position();
    log::error("can't pop npc:area = {}:npc id = {}:rect({},{})-({},{})", m_area->node().name(), MulId(m_cStatus.id()),
               m_rect.m_lx, m_rect.m_ly, m_rect.m_hx, m_rect.m_hy);
    return grid.position();
}

float CNpcPop::awayFrom(const CChar& chr, Grid grid) {
    return length(engine::flattened(grid.position() - chr.position()));
}

/// The free floor cell of the area's own farthest from the hero, anywhere in its rectangle: the middle that the random
/// tries keep to may be all a short road has beside him. A monster that is being placed leaves its own cell free.
std::optional<Grid> CNpcPop::farthestFrom(const CChar& hero, const CChar* placed) const {
    std::vector<Grid> taken;
    for (CNpcBase* other : CCharMgr::Instance()->findNpcs()) {
        if (other != placed && other->area() == m_area->no()) taken.emplace_back(other->position());
    }
    std::optional<Grid> farthest;
    for (int y = m_rect.m_ly; y <= m_rect.m_hy; ++y) {
        for (int x = m_rect.m_lx; x <= m_rect.m_hx; ++x) {
            const Grid grid(x, y);
            const t_Grid cell = cellAt(grid);
            if (!isPlainFloor(cell) || !cell.isArea(static_cast<uint8_t>(m_area->no()))) continue;
            if (std::ranges::find(taken, grid) != taken.end()) continue;
            if (!farthest || awayFrom(hero, grid) > awayFrom(hero, *farthest)) farthest = grid;
        }
    }
    return farthest;
}

void CNpcPop::update(float dt) {
    if (m_tmCountdown == 0.0f) return;
    m_tmCountdown -= dt;
    if (m_tmCountdown > 0.0f) return;
    pop(false);
    m_tmCountdown = isFull() ? 0.0f : m_tmRepop;
}

int CNpcPop::remove(CNpc* npc) {
    if (!npc) {
        log::error("can't remove npc");
        return -1;
    }
    if (std::erase(m_dicNpc, npc) == 0) {
        log::error("can't remove npc then can't find:{}", npc->uid());
        return -1;
    }
    if (!isRepop()) {
        ++m_tSaveData->m_aNpcKilledNum[m_idx];
    } else if (m_tmCountdown == 0.0f) {
        m_tmCountdown = m_tmRepop;
    }
    return 0;
}

Vec3 CNpcPop::getRectRandomPos(const GridRect& rect, CNpc& npc, float rmin, float rmax) {
    for (int attempt = 0; attempt < SPAWN_TRIES; ++attempt) {
        const float reach = engine::randomRange(rmin, rmax);
        const float turn = engine::randomRange(0.0f, 2.0f * engine::PI);
        const Grid grid(npc.position() + Vec3(std::cos(turn), 0.0f, std::sin(turn)) * reach);
        const bool inside = grid.x > rect.m_lx && grid.x < rect.m_hx && grid.y > rect.m_ly && grid.y < rect.m_hy;
        if (inside && isPlainFloor(cellAt(grid)) && hasRoomAt(npc, grid)) return centerOf(grid);
    }
    return npc.position();
}

void CNpcPop::optimize() {
    for (CNpc* npc : m_dicNpc) {
        if (!npc) continue;
        if (const auto grid = findValidGround(*npc)) {
            npc->setForcePosition(grid->position().x, grid->position().z);
        } else {
            log::error("can't find npc position!!");
        }
    }
}

void CNpcPop::destruct() {
    // A copy: each monster takes itself off the list as it dies.
    for (CNpc* npc : std::vector(m_dicNpc)) {
        if (npc) npc->destruct();
    }
}

void CNpcPop::release() {
    for (CNpc* npc : m_dicNpc) {
        if (npc) npc->terminate();
    }
}

CArea* CNpcPop::area() const {
    return m_area;
}

CNpcPopCtrl* CNpcPop::ctrl() const {
    return m_cCtrl;
}

}  // namespace brisel
