// The town people that the cells of an area ask for.
#include "characters/monster/npc_status_src_mgr.h"
#include "core/save/own_data.h"
#include "map/area/area_mesh.h"

namespace brisel {
namespace {

constexpr FiveCC SITTING_MOTION{"sit"};
/// How many parameters describe a person; those after them are flags that must all hold.
constexpr size_t PERSON_PARAMS = 4;
constexpr size_t SEAT_PARAMS = 3;

// A list that ends before `first` has no conditions and holds. With conditions but no save data
// the answer is false.
bool flagsHoldFrom(std::span<const uint16_t> param, size_t first) {
    return param.size() <= first ||
           (COwnData::Instance() && COwnData::Instance()->checkFlags(param, static_cast<int>(first)));
}

}  // namespace

bool CAreaMesh::registTownNpc(int dir, const Vec3& posObj, CellParams param, e_RegistTownNpc kind) {
    // Unmet flags are a normal case and pass without a log. A list that is too short has no flags,
    // so it gets through to the length check.
    if (!flagsHoldFrom(param, PERSON_PARAMS)) return false;
    // The 0 only serves the log line below; such a short list is refused there.
    const MulId id = param.size() >= 2 ? MulId::Id(param[0], param[1]) : 0;
    if (param.size() < PERSON_PARAMS) {
        log::error("Npc param is too short!:{}({})", id, param.size());
        return false;
    }
    t_PopTownNpc person{posObj, dir};
    if (kind == e_RegistTownNpc::Region) {
        person.m_rx = param[2];
        person.m_ry = param[3];
    } else {
        person.m_fcMotion = MulId::Id(param[2], param[3]);
    }
    return registPerson(id, person);
}

// createObject passes the object's whole list, so param[0] is its template number, the person's
// identifier follows, and flags start at index 3.
bool CAreaMesh::registSittingNpc(int dir, const Vec3& posObj, CellParams param) {
    if (!flagsHoldFrom(param, SEAT_PARAMS)) return false;
    if (param.size() < SEAT_PARAMS) {
        log::error("Sitting Npc param is too short!:{}", param.size());
        return false;
    }
    return registPerson(MulId::Id(param[1], param[2]), {posObj, dir, nullptr, SITTING_MOTION});
}

bool CAreaMesh::registPerson(MulId id, t_PopTownNpc person) {
    person.m_npcTown = CNpcStatusSrcMgr::Instance() ? CNpcStatusSrcMgr::Instance()->findTown(id) : nullptr;
    if (!person.m_npcTown) {
        log::error("can't find npc town id:{}", id);
        return false;
    }
    // These are the person's own flags, on top of the cell's. True is returned even when they keep
    // the person off the list.
    if (flagsHoldFrom(person.m_npcTown->m_idxFlags, 0)) m_lstPTN.push_back(person);
    return true;
}

}  // namespace brisel
