// Monsters, town people and their shapes; see docs/content/monsters.md.

#include "characters/char_types.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "core/maths/angle.h"
#include "pack/frame/packer.h"

namespace pack {
namespace {

using brisel::t_NpcSrcDataOne;

// Converts in place, so it must run exactly once for each table and only after the import has
// filled it; a second pass would convert angles that are already converted.
void turnLimitsFromDegrees(std::vector<brisel::t_AiUseSkills>& tables) {
    for (auto& table : tables) {
        for (auto& entry : table.m_aUseSkill) {
            for (auto& skill : entry.m_aSkill) skill.m_angCorrect = brisel::Angle::Deg2Ang(skill.m_angCorrect);
        }
    }
}

/// The speeds that the monster's way of moving divides by.
void checkSpeeds(const t_NpcSrcDataOne& monster, const Source& source) {
    using enum brisel::e_MoveType;
    // Zero counts as missing, as do negative values: the speeds are divided by, so an entry left
    // at 0 has to be refused here.
    const auto need = [&](std::initializer_list<brisel::e_MoveType> entries) {
        for (const auto entry : entries) {
            const auto index = static_cast<size_t>(entry);
            if (monster.m_aSpeed[index] <= 0.0f) source.fail("needs entry {} of aSpeed", index);
        }
    };
    const int moveKind = monster.m_flag & brisel::t_NpcFlag::MoveKind_Mask;
    // Both tests may apply. Inertia needs Walk and Run as well as its own three entries, five in
    // all, while EvilEye needs none.
    if (moveKind != brisel::t_NpcFlag::MoveKind_EvilEye) need({Walk, Run});
    if (moveKind == brisel::t_NpcFlag::MoveKind_Inertia) need({InertiaWalkAccel, InertiaRunAccel, InertiaR});
}

t_NpcSrcDataOne importMonster(Packer& packer, const Source::Entry& entry) {
    t_NpcSrcDataOne monster;
    // One id serves as monster, name and shape until the entry says otherwise. It must be set
    // before importInto, which would else have its values overwritten.
    monster.m_mId = monster.m_mName = monster.m_mShapeId = packer.declare("monster", entry.key);
    packer.importInto(monster, entry.value,
                      {{"mId", "skill"}, {"mBreakaway", "skill"}, {"mDmgHdSkill", "skill"}, {"mDownSkill", "skill"}});
    // Waits for the import, because only then is it settled whether the shape is the entry's own
    // choice or the default id.
    packer.refer("shape", monster.m_mShapeId, entry.key.where());
    checkSpeeds(monster, entry.key);
    turnLimitsFromDegrees(monster.m_aLandSkill);
    turnLimitsFromDegrees(monster.m_aFlySkill);
    return monster;
}

const Kind NPCS("npcs", [](Packer& packer) {
    brisel::t_NpcSrcDataHeader file;
    for (const Source::Entry& entry : packer.loadEntries("npcs", "monsters")) {
        // The record is added only once importMonster has returned, so a monster that fails midway
        // leaves no half-filled record in the file.
        packer.attempt([&] { file.m_aData.push_back(importMonster(packer, entry)); });
    }
    file.m_aTown = packer.importTable("npcs", "people", &brisel::t_NpcTown::m_mId, "person", {{"mShapeId", "shape"}});
    file.m_aShape = packer.importTable(
        "npcs", "shapes", &brisel::t_NpcShape::m_mId, "shape",
        {{"mHierarchy", "package"}, {"mAlive", "package"}, {"mDestruct", "package"}, {"mId", "package"}});
    packer.package(brisel::CNpcStatusSrcMgr::PACKAGE).addRecord("npcs", file);
});

}  // namespace
}  // namespace pack
