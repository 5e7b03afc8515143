// The skill table and the attack chains; see docs/content/skills.md.

#include <algorithm>

#include "combat/combination_attack.h"
#include "combat/skill/battle_skill.h"
#include "combat/skill_mgr.h"
#include "core/maths/angle.h"
#include "pack/frame/packer.h"

namespace pack {
namespace {

using brisel::e_HitBoundType;
using brisel::t_SkillHitData;
using brisel::t_SkillSrcData;

/// As a hit effect this stands for the struck character's own.
constexpr uint32_t OWN_HIT_EFFECT = 1;

bool isAnyOf(e_HitBoundType kind, std::initializer_list<e_HitBoundType> kinds) {
    return std::ranges::count(kinds, kind) > 0;
}

void checkParameters(const t_SkillHitData& hit, const Source& source) {
    using enum e_HitBoundType;
    const brisel::t_HitBound& bound = hit.m_tHitBound;
    const e_HitBoundType kind = bound.m_eType;
    // A trap leaves before every check below, the one for missileEffectId included.
    if (kind == Trap) return;

    // Zero is a valid minimum, so a missing one is marked by -1 instead. MissileHorming must have
    // one parameter more than minimumParams asks for: where that says 3, 4 are needed.
    const int least = brisel::CBattleSkill::minimumParams(kind).value_or(-1) + (kind == MissileHorming ? 1 : 0);
    if (least < 0) source.fail("has no such kind of hit bound");
    if (std::ssize(bound.m_aParam) < least) source.fail("{} needs at least {} parameters", nameOf(kind), least);
    if (kind == Collision && !bound.hasParam(1)) source.fail("Collision strikes nothing without a list of body parts");
    // Parameters are counted from 0, so hasParam(3) asks for a fourth one.
    if (isAnyOf(kind, {DamageHard, Down, Dead}) && bound.hasParam(3)) source.fail("a reaction takes 3 parameters");
    if (isAnyOf(kind, {Missile, MissileHorizon, MissileHorming, Bomb, Summons}) && hit.m_missileEffectId == 0) {
        source.fail("{} needs a missileEffectId", nameOf(kind));
    }
}

void finishHit(Packer& packer, t_SkillHitData& hit, const Source& source) {
    checkParameters(hit, source);
    brisel::t_HitBound& bound = hit.m_tHitBound;
    // The angle comes in degrees and is replaced by its converted value, so a hit may pass through
    // here only once.
    bound.m_angle = static_cast<int16_t>(brisel::Angle::Deg2Ang(static_cast<int>(bound.m_angle)));
    // The marker 1 is no effect of the content, so it must not be looked up as one.
    if (hit.m_mHitEffect != OWN_HIT_EFFECT) packer.refer("effect", hit.m_mHitEffect, source.where());
    // One field serves two purposes: for Summons it holds the monster to call, for the other kinds
    // an effect.
    packer.refer(bound.m_eType == e_HitBoundType::Summons ? "monster" : "effect", hit.m_missileEffectId,
                 source.where());
}

t_SkillSrcData importSkill(Packer& packer, const Source::Entry& entry) {
    t_SkillSrcData skill;
    skill.m_id = packer.declare("skill", entry.key);
    // Set before the import so that an entry without a play speed gets 1, while one that gives it
    // still wins.
    skill.m_playSpeed = 1.0f;
    packer.importInto(skill, entry.value,
                      {{"mSkillLinkId", "skill"}, {"mEffect", "effect"}, {"mAbnormalEffectId", "abnormal state"}});
    skill.m_angLast = static_cast<uint16_t>(brisel::Angle::Deg2Ang(static_cast<int>(skill.m_angLast)));

    // The rows run parallel to m_aHitData and let finishHit name the very hit that is wrong,
    // rather than the whole skill.
    const std::vector<Source> rows = entry.value["aHitData"].items();
    for (size_t i = 0; i < skill.m_aHitData.size(); ++i) finishHit(packer, skill.m_aHitData[i], rows.at(i));
    // Equal timings are allowed: 0.1, 0.1, 0.3 passes, but 0.3, 0.1 does not.
    if (!std::ranges::is_sorted(skill.m_aHitData, {}, &t_SkillHitData::m_timing) ||
        !std::ranges::is_sorted(skill.m_aEffectData, {}, &brisel::t_EffectData::m_timing)) {
        entry.key.fail("hits and effects must be listed in the order of their timing");
    }
    return skill;
}

/// Whether hits that fire in a link skill's first frame lead back to a skill of `path`: that frame would never end.
bool linksInCircle(const std::vector<t_SkillSrcData>& table, std::vector<uint32_t> path) {
    const auto skill = std::ranges::find(table, brisel::MulId(path.back()), &t_SkillSrcData::m_id);
    // A skill that is not imported yet ends the search. No circle is missed by this, since it is
    // found when the last of its skills joins the table.
    if (skill == table.end()) return false;
    return std::ranges::any_of(skill->m_aHitData, [&](const t_SkillHitData& hit) {
        // A link that fires after the first frame lets time pass, so it cannot keep that frame
        // from ending.
        if (hit.m_mSkillLinkId == 0 || hit.m_timing > brisel::deltaTime()) return false;
        std::vector<uint32_t> longer = path;
        longer.push_back(hit.m_mSkillLinkId);
        // If A links to B and B back to A, the path grows from {A} to {A, B}, and then A is found
        // in it. The search ends because no id enters a path twice and each must be in the table.
        return std::ranges::count(path, longer.back()) > 0 || linksInCircle(table, longer);
    });
}

const Kind SKILLS("skills", [](Packer& packer) {
    brisel::t_SkillSrcDataHeader skills;
    for (const Source::Entry& entry : packer.loadEntries("skills", "skills")) {
        packer.attempt([&] {
            skills.m_aData.push_back(importSkill(packer, entry));
            // The skill has to be in the table already, because linksInCircle looks up even the
            // first id of the path there.
            if (linksInCircle(skills.m_aData, {skills.m_aData.back().m_id}))
                entry.key.fail("links back to itself at once");
        });
    }
    packer.package(brisel::CSkillMgr::PACKAGE).addRecord("skills", skills);

    brisel::t_CombinationAttackHeader chains;
    chains.m_aData = packer.importTable("skills", "chains", &brisel::t_CombinationAttack::m_mId, "chain",
                                        {{"aCombination", "skill"}});
    packer.package(brisel::CCombinationAttackMgr::PACKAGE).addRecord("chains", chains);
});

}  // namespace
}  // namespace pack
