#pragma once

#include "combat/battle.h"
#include "combat/skill/battle_skill.h"
#include "core/maths/angle.h"
#include "support/play.h"
#include "support/stages/arena.h"

namespace brisel::test {

/// The running game with the hero in a corner of the arena, which has one wall four cells east of its middle.
class Fight : public Play {
protected:
    Fight() { Arena::place(hero(), {-12.0f, 0.0f, -12.0f}); }

    static t_SkillHitData row(e_HitBoundType kind, std::vector<float> params, float timing = 0.0f) {
        t_SkillHitData hit;
        hit.m_timing = timing;
        hit.m_eTargetType = e_TargetType::Enemy;
        hit.m_tHitBound.m_eType = kind;
        hit.m_tHitBound.m_aParam = std::move(params);
        return hit;
    }

    /// A row at chest height that takes `fAtkF` = 1 hit point from a monster that the hero strikes with it.
    static t_SkillHitData blow(e_HitBoundType kind, std::vector<float> params) {
        t_SkillHitData hit = row(kind, std::move(params));
        hit.m_eDamageType = e_DamageType::Hammer;
        hit.m_missileEffectId = MulId(5, 2, 0);
        hit.m_tHitBound.m_offset.y = 0.8f;
        hit.m_tHitBound.m_thickness = 1.0f;
        return hit;
    }

    static t_SkillSrcData skillOf(std::vector<t_SkillHitData> rows, float length = 0.0f) {
        t_SkillSrcData skill;
        skill.m_aHitData = std::move(rows);
        skill.m_length = length;
        return skill;
    }

    /// Uses a skill on a point given from the arena's middle.
    void use(CChar& user, const t_SkillSrcData& skill, Vec3 target = {0.0f, 0.0f, 3.0f}) {
        ASSERT_TRUE(user.battle().useSkill(arena.define(skill), Arena::MIDDLE + target, 1.0f));
    }

    /// Answers how many seconds the character's skills went on.
    float runOut(const CChar& user) {
        const float began = engine::gameTime();
        runUntil([&] { return !user.battle().isActive(); });
        return engine::gameTime() - began;
    }

    Arena arena{*this, {{4, 0}}};
};

}  // namespace brisel::test
