/*
 * Builds a walled hall as map data, loads it into the running game and fills it with monsters,
 * spawn groups and skills. Records made here are encoded and read back through the game's own
 * loaders, so they take the same form as loaded data. The constructor has to register the hall
 * before it can warp there.
 */
#include "support/stages/arena.h"

#include "characters/task/char_mgr.h"
#include "combat/skill_mgr.h"
#include "core/maths/angle.h"
#include "core/records/uid.h"
#include "map/area/area.h"
#include "map/map.h"

namespace brisel::test {
namespace {

constexpr MulId HALL{255, 50, 200};
constexpr MulId HALL_LOOKS_LIKE{255, 49, 2};

// With 17 cells a side, LAST is 16 and HALF is 8. A wall given as (0, 3) therefore becomes the
// cell (8, 11), and the outermost ring is wall whatever the list says.
t_Room makeHall(const std::vector<Grid>& walls) {
    constexpr int LAST = Arena::CELLS - 1;
    constexpr int HALF = LAST / 2;
    t_Room hall;
    hall.m_mId = HALL;
    hall.m_width = hall.m_height = Arena::CELLS;
    hall.m_grid.resize(Arena::CELLS * Arena::CELLS);
    for (int y = 0; y <= LAST; ++y) {
        for (int x = 0; x <= LAST; ++x) {
            const bool isWall =
                x % LAST == 0 || y % LAST == 0 || std::ranges::count(walls, Grid(x - HALF, y - HALF)) > 0;
            t_GridData& cell = hall.cell(x, y);
            cell.type = isWall ? CellCodes::GRID_TYPE_WALL0 : CellCodes::GRID_TYPE_FLOOR;
            cell.floor = CellCodes::FLOOR_TYPE_NORMAL;
            cell.height = t_Grid::baseheight;
        }
    }
    // These special cells are set after the loop, so they replace a wall that was asked for in the
    // same place.
    hall.cell(HALF, 0).type = CellCodes::GRID_TYPE_ENTRANCE;
    hall.cell(HALF, HALF + 3).type = CellCodes::GRID_TYPE_EVENT_POS;
    hall.cell(HALF, HALF + 3).param = {1};
    hall.cell(1, LAST - 1).type = CellCodes::GRID_TYPE_ANCHOR;
    return hall;
}

template <class Table, class File>
void addTo(Table& table, const File& file) {
    CWriteVariable writer;
    if (!file.write(writer) || !table.load(writer.copybuffer())) throw Stuck("a test's own records do not load");
}

}  // namespace

Arena::Arena(Driver& game, const std::vector<Grid>& walls) : m_game(game) {
    game.newGame();
    t_FloorHeader file;
    file.m_aRoom.push_back(makeHall(walls));
    // The hall borrows an existing floor's data, and only the identifier is changed.
    file.m_aFloorData.push_back(*CMap::Instance()->getFloorData(HALL_LOOKS_LIKE));
    file.m_aFloorData.back().m_mId = HALL;
    addTo(*CMap::Instance(), file);
    game.warp(HALL);
    place(Driver::hero(), Vec3(0.0f));
    game.step(Driver::SECOND);
}

void Arena::place(CChar& chr, Vec3 fromMiddle, int angle) {
    chr.setForcePosition(MIDDLE.x + fromMiddle.x, MIDDLE.z + fromMiddle.z);
    chr.setAngle(angle);
}

// Kind 0 matches every kind. The cast drops characters that are not a CNpc.
std::vector<CNpc*> Arena::monsters(uint32_t kind) {
    std::vector<CNpc*> living;
    for (CNpcBase* npc : CCharMgr::Instance()->findNpcs()) {
        auto* monster = dynamic_cast<CNpc*>(npc);
        if (monster && !monster->isDead() && (kind == 0 || monster->npcId() == kind)) living.push_back(monster);
    }
    return living;
}

// The AI wakes only after dummy has waited for the model, so the monster doesn't act during that
// wait.
CNpc& Arena::monster(uint32_t kind, Vec3 fromMiddle, uint16_t level) {
    CNpc& npc = dummy(kind, fromMiddle, level);
    npc.change(e_AIMode::Stand);
    return npc;
}

CNpc& Arena::dummy(uint32_t kind, Vec3 fromMiddle, uint16_t level) {
    return dummyAt(m_game, kind, MIDDLE + fromMiddle, level);
}

CNpc& Arena::dummyAt(Driver& game, uint32_t kind, Vec3 place, uint16_t level) {
    CNpcStatus sheet;
    sheet.initialize(kind, level);
    auto& npc = dynamic_cast<CNpc&>(*CCharMgr::Instance()->create(e_ObjectType::Npc, UID::create(), place, 0, kind));
    npc.initialize(sheet);
    npc.change(e_AIMode::Sleep);
    npc.setAngle(Angle::PI);
    // The hit bounds are empty at first, and callers may rely on them once this returns.
    game.runUntil([&] { return !npc.hitbounds().empty(); });
    game.step();
    return npc;
}

// Present characters from findNpcs are terminated first, so that only the new groups fill the
// hall.
std::shared_ptr<t_FloorSaveData> Arena::spawn(std::vector<t_NpcPops> groups, std::shared_ptr<t_FloorSaveData> save) {
    for (CNpcBase* npc : CCharMgr::Instance()->findNpcs()) npc->terminate();
    // The area receives this element's address. A deque keeps earlier elements in place when
    // another is added, so older sets stay valid.
    t_PopData& set = m_spawnSets.emplace_back();
    set.m_aPops = std::move(groups);
    if (!save) save = CMap::createSaveData(HALL, set);
    CArea& area = *CMap::Instance()->getArea();
    area.setTime(0.0f);
    area.setPopData(&set, save);
    m_game.step();
    return save;
}

// The caller's identifier and play speed are overwritten. The first skill gets MulId(200, 0, 0),
// the next one a number higher.
uint32_t Arena::define(t_SkillSrcData skill) {
    skill.m_id = m_nextSkill;
    skill.m_playSpeed = 1.0f;
    t_SkillSrcDataHeader file;
    file.m_aData.push_back(std::move(skill));
    addTo(*CSkillMgr::Instance(), file);
    return m_nextSkill++;
}

// There is no attacker, and the target's own position serves for both places.
void Arena::hurt(CChar& target, float amount, int part) {
    t_SkillHitData hit;
    hit.m_eDamageType = e_DamageType::Trap;
    hit.m_fAtkF = amount;
    target.damaged(nullptr, part, hit, target.position(), target.position());
}

}  // namespace brisel::test
