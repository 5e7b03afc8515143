// How a monster picks what to do once the player is within reach.

#include "characters/monster/npc.h"
#include "characters/monster/npc_data.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "core/maths/angle.h"
#include "engine/maths/random.h"

namespace brisel {
namespace {

/// A target this near, squared, stands on the monster and lies in every direction.
constexpr float UNDERFOOT_SQ = 0.001f;
// Stands in for both ends of the range until `selectUseSkills` has picked a table.
constexpr float RANGE_WITHOUT_TABLE = 2.0f;

}  // namespace

// The result has at least one table even for a monster without skills, so `selectUseSkills` finds
// a front one. Its entries point into `tables`, which therefore has to outlive them and stay where
// it is.
std::vector<CNpc::t_SkillInfo> CNpc::makeSkillTables(const std::vector<t_AiUseSkills>& tables) const {
    std::vector<t_SkillInfo> infos;
    for (const t_AiUseSkills& table : tables) infos.push_back(setSkillInfo(table));
    if (infos.empty()) infos.push_back(setSkillInfo({}));
    return infos;
}

// The range spans the whole table, from the smallest minimum to the largest maximum, scaled with
// the monster. Entries of 1 to 3 and 2 to 8 at scale 2 give 2 to 16. It can cover gaps that no
// single entry reaches, so `testReach` checks each entry by itself. Without entries both ends are
// twice the radius.
CNpc::t_SkillInfo CNpc::setSkillInfo(const t_AiUseSkills& table) const {
    const auto& entries = table.m_aUseSkill;
    if (entries.empty()) return {m_radius * 2.0f, m_radius * 2.0f, {}};

    t_SkillInfo info;
    info.min = std::ranges::min_element(entries, {}, &t_AiUseSkill::m_rangeMin)->m_rangeMin * m_scale;
    info.max = std::ranges::max_element(entries, {}, &t_AiUseSkill::m_rangeMax)->m_rangeMax * m_scale;
    for (const t_AiUseSkill& entry : entries) info.aUseSkills.push_back({&entry});
    return info;
}

float CNpc::rangeMin() const {
    if (!m_CurrentSkillInfo) log::error("logic error!!");
    return m_CurrentSkillInfo ? m_CurrentSkillInfo->min : RANGE_WITHOUT_TABLE;
}

float CNpc::rangeMax() const {
    if (!m_CurrentSkillInfo) log::error("logic error!!");
    return m_CurrentSkillInfo ? m_CurrentSkillInfo->max : RANGE_WITHOUT_TABLE;
}

// Waiting times stop at 0, the value from which `isAttackable` considers an entry again.
void CNpc::updateSkillInterval(std::vector<t_SkillInfo>& tables, float dt) {
    for (t_SkillInfo& table : tables) {
        for (t_UseSkills& entry : table.aUseSkills) entry.interval = std::max(entry.interval - dt, 0.0f);
    }
}

// Besides answering the entries this sets `m_CurrentSkillInfo`, from which `rangeMin` and
// `rangeMax` read. The pointer leads into the member vector, so refilling that vector calls for a
// new selection.
std::span<CNpc::t_UseSkills> CNpc::selectUseSkills() {
    auto& tables = isFly() ? m_aFlySkillInfo : m_aLandSkillInfo;
    if (tables.empty()) return {};
    m_CurrentSkillInfo = &tables.front();
    return m_CurrentSkillInfo->aUseSkills;
}

/// Refills the two lists of entries in reach; true when one can be used without a turn.
bool CNpc::isAttackable() {
    m_lstReachSkill.clear();
    m_lstReachSkillNoAng.clear();
    for (t_UseSkills& entry : selectUseSkills()) {
        if (entry.interval <= 0.0f && holds(*entry.useSkill)) testReach(entry);
    }
    // This is about weight, not about the number of candidates: entries in reach whose rates are
    // all 0 leave the list filled and the answer false.
    return totalWeight(m_lstReachSkill) > 0.0f;
}

// The two hit point conditions meet without gap or overlap: with a parameter of 500, exactly 500
// fails `HP_Lower` and passes `HP_Greater`. Both counts include the parameter itself. An unknown
// condition is logged and counts as met.
bool CNpc::holds(const t_AiUseSkill& entry) const {
    const int param = entry.m_conditionParam;
    switch (entry.m_eCondition) {
    case e_AiSkillCondition::Always: return true;
    case e_AiSkillCondition::HP_Lower: return hp() < static_cast<float>(param);
    case e_AiSkillCondition::HP_Greater: return hp() >= static_cast<float>(param);
    case e_AiSkillCondition::Destruct: return isBroken(param);
    case e_AiSkillCondition::Alive: return !isBroken(param);
    case e_AiSkillCondition::EnemyNum: return CCharMgr::Instance()->count(e_ObjectType::Npc) <= param;
    case e_AiSkillCondition::ChildNum: return CCharMgr::Instance()->countChild(this) <= param;
    default: log::error("this ai skill condition is illegal:{}", nameOf(entry.m_eCondition)); return true;
    }
}

// The first hated character within the entry's distance settles it, even if the monster would have
// to turn and a later one stands in front. An entry thus lands in one list at most, with one
// target.
void CNpc::testReach(t_UseSkills& entry) {
    const t_AiUseSkill& rule = *entry.useSkill;
    const float nearest = rule.m_rangeMin * m_scale;
    const float furthest = rule.m_rangeMax * m_scale;
    for (const CChar* enemy : m_lstHateChars) {
        const Vec3 toEnemy = engine::flattened(enemy->position() - m_posNow);
        const float gapSq = engine::lengthSquared(toEnemy);
        if (gapSq < nearest * nearest || gapSq > furthest * furthest) continue;

        // The entry's sweep may be centred away from the facing. With a centre 30 degrees off and
        // an enemy at 90, the body has to turn to 60, which is why the offset is subtracted again
        // for the second list.
        const int sweepOffset = Angle::Deg2Ang(static_cast<int>(rule.m_angle));
        const float ahead = dot(Angle::LookVector(angle() + sweepOffset), toEnemy);
        // `ahead` is the distance times the cosine of the angle off the sweep's centre, so
        // comparing it with `m_cosSweep` times the distance needs no division. At a distance of 5
        // and a cosine of 0.5 it must be 2.5 or more, which means within 60 degrees.
        if (gapSq < UNDERFOOT_SQ || ahead >= rule.m_cosSweep * std::sqrt(gapSq)) {
            m_lstReachSkill.push_back({&entry, enemy->uid(), 0});
        } else {
            m_lstReachSkillNoAng.push_back({&entry, enemy->uid(), Angle::Atan(toEnemy) - sweepOffset});
        }
        return;
    }
}

float CNpc::totalWeight(const std::vector<t_ReachSkillTarget>& candidates) {
    float sum = 0.0f;
    for (const t_ReachSkillTarget& candidate : candidates) sum += candidate.tUS->useSkill->m_rate;
    return sum;
}

// A draw weighted by rate. With rates 1 and 3 and a random value of 0.5, `left` starts at 2, drops
// to 1 and then to -2, so the second is chosen. An empty list gives no choice, and callers must
// expect that.
std::optional<CNpc::t_ReachSkillTarget> CNpc::choose(const std::vector<t_ReachSkillTarget>& candidates) {
    float left = engine::randomValue() * totalWeight(candidates);
    for (const t_ReachSkillTarget& candidate : candidates) {
        left -= candidate.tUS->useSkill->m_rate;
        if (left <= 0.0f) return candidate;
    }
    return std::nullopt;
}

// Also runs at the end of each glide, from `move`. Entries usable at once come first, then those
// that need a turn, and with neither the monster gives chase. Using a skill at once leaves the
// mode as it is.
void CNpc::aiAttackLateExec() {
    if (battle().isActive()) return;
    getHateChars();
    if (m_lstHateChars.empty()) {
        change(e_AIMode::Stand);
        return;
    }

    isAttackable();
    if (!m_lstReachSkill.empty()) {
        if (const auto chosen = choose(m_lstReachSkill)) useEntry(*chosen->tUS, chosen->uidTarget);
    } else if (m_lstReachSkillNoAng.empty()) {
        change(e_AIMode::Chase);
    } else if (const auto chosen = walks() ? choose(m_lstReachSkillNoAng) : std::nullopt) {
        // The reservation outlives this call and is picked up by `aiTurnAndAttackExec` after the
        // turn. It points into the skill tables, so they must not be rebuilt in between.
        m_cReserveUseSkills = chosen->tUS;
        moveTo(e_MoveType::Stop, m_posNow, chosen->ang);
        change(e_AIMode::TurnAndAttack);
    }
}

void CNpc::aiTurnAndAttackExec() {
    if (!m_cReserveUseSkills) {
        change(e_AIMode::Chase);
        return;
    }
    if (isTurn()) return;
    if (const CPlayer* player = currentPlayer()) useEntry(*m_cReserveUseSkills, player->uid());
    // Cleared so that one turn leads to one use.
    m_cReserveUseSkills = nullptr;
    change(e_AIMode::Attack);
}

// The waiting time starts over whether or not a skill of the entry comes about.
void CNpc::useEntry(t_UseSkills& entry, uint64_t uidTarget) {
    entry.interval = entry.useSkill->m_interval;
    useSkills(entry.useSkill->m_aSkill, uidTarget);
}

// Each skill is drawn on its own, so an entry may set off several or none. The draws are finished
// before the first skill starts.
void CNpc::useSkills(const std::vector<t_AiSkill>& skills, uint64_t uidTarget) {
    std::vector<const t_AiSkill*> taken;
    for (const t_AiSkill& skill : skills) {
        if (skill.m_rate == 1.0f || skill.m_rate >= engine::randomValue()) taken.push_back(&skill);
    }
    for (const t_AiSkill* skill : taken) useSkill(skill->m_mId, uidTarget, skill->m_angCorrect);
    // Drops the momentum of a glide; `moveInertia` builds it up again from rest.
    m_vInertia = Vec3(0.0f);
}

bool CNpc::useSkill(uint32_t mSkill, uint64_t uidTarget, int angCorrect) {
    return battle().useSkill(mSkill, uidTarget, angCorrect, 1.0f);
}

}  // namespace brisel
